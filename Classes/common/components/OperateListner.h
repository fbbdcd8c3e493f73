#pragma once
// One subscription to a component's events: the event name it hears, the callback, whether it is on, and the
// payload of the last event with one that reached it.

#include "components/DynAny.h"

#include "core/Object.h"

#include <functional>
#include <string>

class ZRComponent;
class OperateListner;

using ComponentCallback = std::function<void(ZRComponent*, OperateListner*)>;

class OperateListner : public qe::Object
{
public:
    static OperateListner* create() { return qe::create<OperateListner>(); }
    bool init() { return true; }

    const std::string& getKey() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }
    const ComponentCallback& getCallBack() const { return callBack_; }
    void setCallBack(ComponentCallback callBack) { callBack_ = std::move(callBack); }
    // A disabled subscription is skipped.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }

    // The payload of the last event with one; kept until the next.
    DynAny data;

    OperateListner() = default;

private:
    std::string key_;
    ComponentCallback callBack_;
    bool enable_ = true;
};
