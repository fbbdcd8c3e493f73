// Which shell and title screens the class registry builds by name: the dish choice, the menu overlay and the photo
// popup; the loading and home screens are reached only by the table of changes.
#include "ChooseLayer.h"
#include "UILayer.h"
#include "title/AblumLayer.h"

#include "step_base_stage.h"

#include "core/Object.h"
#include "registry/DynObject.h"

#include <gtest/gtest.h>

namespace {

class TitleRegistryTest : public StageTest
{
protected:
    void TearDown() override
    {
        qe::AutoreleasePool::drain();
        qe::Director::getInstance()->purgeCachedData();
        StageTest::TearDown();
    }
};

TEST_F(TitleRegistryTest, ScreensRegisteredByNameAreBuiltReady)
{
    openStage();
    qe::Ref<qe::Object> choose(dynamic_cast<qe::Object*>(DynObject::createDynObject("ChooseLayer")));
    EXPECT_TRUE(dynamic_cast<ChooseLayer*>(choose.get()));
    qe::Ref<qe::Object> overlay(dynamic_cast<qe::Object*>(DynObject::createDynObject("UILayer")));
    EXPECT_TRUE(dynamic_cast<UILayer*>(overlay.get()));
    qe::Ref<qe::Object> album(dynamic_cast<qe::Object*>(DynObject::createDynObject("AblumLayer")));
    EXPECT_TRUE(dynamic_cast<AblumLayer*>(album.get()));
    for (const char* unlisted : {"LoadingLayer", "HomeLayer", "BaseHomeLayer"}) {
        EXPECT_EQ(DynObject::createDynObject(unlisted), nullptr) << unlisted;
    }
    choose = nullptr;
    overlay = nullptr;
    album = nullptr;
}

} // namespace
