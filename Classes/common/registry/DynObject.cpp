#include "registry/DynObject.h"

#include "core/Object.h"

#include <map>

namespace {

// Created on the first registration, whichever file's static initialiser runs first. The records belong to
// their classes.
std::map<std::string, DynClassInfo*>* registry = nullptr;

// What DynObject's own factory builds: nothing but the counted object and the mix-in.
class BareDynObject : public qe::Object, public DynObject
{
public:
    bool init() { return true; }
};

} // namespace

constinit DynClassInfo DynObject::_classInfo;

DynClassInfo* DynObject::getClassInfo()
{
    return &_classInfo;
}

DynObject* DynObject::createObject()
{
    return qe::create<BareDynObject>();
}

DynObject* DynObject::createDynObject(std::string name)
{
    if (!registry) {
        return nullptr;
    }
    auto found = registry->find(name);
    if (found == registry->end() || !found->second->factory) {
        return nullptr;
    }
    return found->second->factory();
}

void DynObject::Register(DynClassInfo* info)
{
    if (!registry) {
        registry = new std::map<std::string, DynClassInfo*>();
    }
    if (info) {
        registry->emplace(info->name, info);
    }
}

void Register(DynClassInfo* info)
{
    DynObject::Register(info);
}

// DynObject registers itself like every other class.
static const bool dynObjectRegistered = [] {
    DynObject::_classInfo.name = "DynObject";
    DynObject::_classInfo.factory = &DynObject::createObject;
    Register(&DynObject::_classInfo);
    return true;
}();
