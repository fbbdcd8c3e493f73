#pragma once
// Building a screen layer or a component from its class name.
// Every class that can be built by name derives from DynObject and owns a static `_classInfo` record (its name and a
// factory), which a static initialiser enters into the registry before the game starts. DynClass.h writes all of
// that once for every class.

#include <string>

class DynObject;

// One class's record: its name as written in code and the factory that builds a fresh, initialised instance.
// Constant-initialised empty and filled by the class's registration, so that the order in which the static
// initialisers of different files run does not matter.
class DynClassInfo
{
public:
    using Factory = DynObject* (*)();

    constexpr DynClassInfo() = default;
    constexpr virtual ~DynClassInfo() = default;

    std::string name;
    Factory factory = nullptr;
};

class DynObject
{
public:
    virtual DynClassInfo* getClassInfo();
    virtual ~DynObject() = default;

    // Builds a bare DynObject with a pending release.
    static DynObject* createObject();
    static DynClassInfo _classInfo;

    // A fresh instance of the class registered under exactly this name, with a pending release; null when the
    // name is unknown, its record has no factory or its initialisation fails. Convert the result with
    // dynamic_cast.
    static DynObject* createDynObject(std::string name);

    // Enters a record; null is ignored and the first record of a name wins.
    static void Register(DynClassInfo* info);
};

// What static initialisers call.
void Register(DynClassInfo* info);
