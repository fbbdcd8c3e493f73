/*
 * Creates objects by class name through DynObject::createDynObject and checks which names resolve,
 * which class comes out and who owns the result. The registrations are namespace-scope constants,
 * so they exist before a test asks for a name. Built objects belong to the autorelease pool, so
 * tests drain it to free them.
 */
#include "registry/DynClass.h"

#include "core/Object.h"

#include <gtest/gtest.h>

namespace {

class Pantry : public DynClass<Pantry, qe::Object>
{
public:
    bool init() { return true; }
};

// Derives from a registered class and registers itself again under its own name.
class Larder : public DynClass<Larder, Pantry>
{
public:
    bool init() { return true; }
};

// init() fails on purpose, so creation gets as far as a constructed object and must then undo it.
class BrokenOven : public DynClass<BrokenOven, qe::Object>
{
public:
    bool init() { return false; }
};

const ClassRegistration<Pantry> pantryRegistration{"Pantry"};
const ClassRegistration<Larder> larderRegistration{"Larder"};
const ClassRegistration<BrokenOven> brokenRegistration{"BrokenOven"};

// Kept at namespace scope so that its address stays valid after the test that registers it.
DynClassInfo secondPantry;

TEST(Registry, UnknownNamesGiveNull)
{
    // Near misses: empty, wrong case, a trailing space and swapped letters. Lookup takes exact
    // names.
    for (const char* name : {"", "pantry", "Pantry ", "Pantyr", "LoadingLayer"}) {
        EXPECT_EQ(DynObject::createDynObject(name), nullptr) << '"' << name << '"';
    }
}

TEST(Registry, BuildsTheNamedClass)
{
    DynObject* built = DynObject::createDynObject("Larder");
    ASSERT_NE(built, nullptr);
    EXPECT_NE(dynamic_cast<Larder*>(built), nullptr);
    EXPECT_EQ(built->getClassInfo(), &Larder::_classInfo);
    EXPECT_EQ(built->getClassInfo()->name, "Larder");
    EXPECT_EQ(DynObject::createDynObject("DynObject")->getClassInfo()->name, "DynObject");
    qe::AutoreleasePool::drain();
}

TEST(Registry, FailedInitialisationGivesNullAndFreesTheObject)
{
    int before = qe::Object::liveCount();
    EXPECT_EQ(DynObject::createDynObject("BrokenOven"), nullptr);
    EXPECT_EQ(qe::Object::liveCount(), before);
}

TEST(Registry, FirstRegistrationOfANameWins)
{
    secondPantry.name = "Pantry";
    secondPantry.factory = &Larder::createObject;
    Register(&secondPantry);
    Register(nullptr);
    DynObject* built = DynObject::createDynObject("Pantry");
    ASSERT_NE(built, nullptr);
    // Larder derives from Pantry, so a cast to Pantry would succeed for either factory; only this
    // cast shows which one ran.
    EXPECT_EQ(dynamic_cast<Larder*>(built), nullptr);
    EXPECT_EQ(built->getClassInfo()->name, "Pantry");
    qe::AutoreleasePool::drain();
}

TEST(Registry, UnheldObjectIsFreedWithThePendingReleases)
{
    int before = qe::Object::liveCount();
    auto* built = dynamic_cast<qe::Object*>(DynObject::createDynObject("Pantry"));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(qe::AutoreleasePool::contains(built));
    EXPECT_EQ(qe::Object::liveCount(), before + 1);
    qe::AutoreleasePool::drain();
    EXPECT_EQ(qe::Object::liveCount(), before);
}

} // namespace
