#pragma once
// Two-phase creation and class registration, written once for every registered class:
//
//     class ChooseLayer : public DynClass<ChooseLayer, BaseStepLayer> { ... };
//     static const ClassRegistration<ChooseLayer> registration{"ChooseLayer"};
//
// gives ChooseLayer its `_classInfo`, `getClassInfo()`, `create(args...)` and `createObject()`, and enters it into
// the registry from that file's static initialiser.

#include "registry/DynObject.h"

#include "core/Object.h"

#include <string>
#include <type_traits>
#include <utility>

namespace dyn_detail {
// Stands in for the mix-in where the base already carries it; one type per class keeps bases unambiguous.
template <class T> struct AlreadyDynamic
{
};
} // namespace dyn_detail

template <class T, class Base>
class DynClass : public Base,
                 public std::conditional_t<std::is_base_of_v<DynObject, Base>, dyn_detail::AlreadyDynamic<T>, DynObject>
{
public:
    static constinit inline DynClassInfo _classInfo;

    // Allocates without throwing, runs `init(args...)`, and hands the object back with a pending release, or null.
    template <class... Args> static T* create(Args&&... args) { return qe::create<T>(std::forward<Args>(args)...); }

    // The factory kept in `_classInfo`.
    static DynObject* createObject() { return create(); }

    DynClassInfo* getClassInfo() override { return &_classInfo; }
};

// A static instance fills T's record and enters it into the registry.
template <class T> class ClassRegistration
{
public:
    explicit ClassRegistration(std::string name)
    {
        T::_classInfo.name = std::move(name);
        T::_classInfo.factory = &T::createObject;
        Register(&T::_classInfo);
    }
};
