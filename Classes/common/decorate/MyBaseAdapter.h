#pragma once
// The data of a scroll list: picture paths, one item picture per path, and what a tap on an item does.

#include "core/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace PVN {

class EventSprite;
class MyScollView;

class MyBaseAdapter : public qe::Object
{
public:
    using ItemClick = std::function<void(EventSprite*, size_t index, MyScollView*)>;

    static MyBaseAdapter* create(std::vector<std::string> paths) { return qe::create<MyBaseAdapter>(std::move(paths)); }
    bool init(std::vector<std::string> files)
    {
        paths = std::move(files);
        return true;
    }

    // A new picture of path `index`, or null when it cannot be loaded.
    virtual EventSprite* getItem(size_t index);
    virtual size_t getCount() { return paths.size(); }
    virtual void setItemClick(ItemClick callback) { itemClick = std::move(callback); }
    virtual const ItemClick& getItemClick() { return itemClick; }
    // The list this adapter feeds (not held).
    virtual void setMyScollView(MyScollView* view) { list = view; }
    std::vector<std::string> getFilePath() const { return paths; }

protected:
    MyBaseAdapter() = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    std::vector<std::string> paths;
    ItemClick itemClick;
    MyScollView* list = nullptr;
};

} // namespace PVN
