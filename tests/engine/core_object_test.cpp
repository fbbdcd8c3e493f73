#include "core/Object.h"
#include "core/Ref.h"

#include <gtest/gtest.h>

namespace {

class Probe : public qe::Object
{
public:
    bool init(int v)
    {
        value = v;
        return v >= 0;
    }
    int value = 0;
};

TEST(Object, PendingReleaseFreesAtDrain)
{
    int before = qe::Object::liveCount();
    Probe* p = qe::create<Probe>(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(qe::Object::liveCount(), before + 1);
    qe::AutoreleasePool::drain();
    EXPECT_EQ(qe::Object::liveCount(), before);
}

TEST(Object, FailedInitYieldsNull)
{
    int before = qe::Object::liveCount();
    EXPECT_EQ(qe::create<Probe>(-1), nullptr);
    EXPECT_EQ(qe::Object::liveCount(), before);
}

TEST(Object, RefKeepsAliveAndWeakSeesDeath)
{
    qe::Weak<Probe> weak;
    {
        qe::Ref<Probe> held = qe::create<Probe>(1);
        weak = held.get();
        qe::AutoreleasePool::drain();
        ASSERT_TRUE(weak);
        EXPECT_EQ(weak->value, 1);
    }
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
}

} // namespace
