// The dish state: variant indexes by exact part name, packed flags written to disk the moment they are set, and
// what the game does with settings it cannot read or write; the drink recipe's lists.
#include "FoodData.h"
#include "temp_folder.h"

#include "scene/Node.h"
#include "storage/FileUtils.h"
#include "storage/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The settings and the dish state are shared by the whole process, so whatever a test changes
// outlasts it unless it is put back.
class FoodDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(folder / "writable");
        files->setWritablePath((folder / "writable").string() + "/");
        // The reload has to follow the change of folder, because it reads the settings from the
        // current writable path.
        qe::UserDefault::getInstance()->reload();
    }
    // Points the shared objects back before the temporary folder is deleted, then drops the
    // settings loaded from it.
    void TearDown() override
    {
        files->setWritablePath(oldWritable);
        qe::UserDefault::getInstance()->reload();
    }

    // Removed with the test; ctest runs these tests side by side.
    TempFolder folder{"quillaby-fooddata-test"};
    qe::FileUtils* files = qe::FileUtils::getInstance();
    // Declared after files, whose value it needs, and read at construction, before SetUp changes
    // the path.
    std::string oldWritable = files->getWritablePath();
};

TEST_F(FoodDataTest, VariantIndexesAnswerOnlyTheirExactPartNames)
{
    struct Case
    {
        const char* part;
        int index;
    };
    for (Case c : {Case{"milk", 1}, Case{"milk_straw", 1}, Case{"sauce", 0}, Case{"box", 1}}) {
        EXPECT_EQ(FoodData::getNameIndex(c.part), c.index) << c.part;
    }
    // Near misses in case, trailing space, length or plural: setting them changes nothing, and
    // reading them gives -1.
    for (const char* stranger : {"Milk", "milk ", "", "straw", "boxes"}) {
        FoodData::setNameIndex(stranger, 7);
        EXPECT_EQ(FoodData::getNameIndex(stranger), -1) << stranger;
    }
    FoodData::setNameIndex("milk_straw", 3);
    EXPECT_EQ(FoodData::getNameIndex("milk_straw"), 3);
    EXPECT_EQ(FoodData::getNameIndex("milk"), 1) << "the milk stays as it was";
    // Puts the shared index back to 1 for tests that run later in the same process.
    FoodData::setNameIndex("milk_straw", 1);
    EXPECT_EQ(FoodData::getCurrentName(), "milk");
}

TEST_F(FoodDataTest, APackedFlagIsOnDiskAsSoonAsItIsSet)
{
    EXPECT_EQ(FoodData::getNameState("corn"), 0) << "fresh installation";
    FoodData::setNameState("corn", 1);
    // What a run started after a kill would read: the file alone.
    qe::UserDefault::getInstance()->reload();
    EXPECT_EQ(FoodData::getNameState("corn"), 1);
    EXPECT_EQ(FoodData::getNameState("chicken"), 0);
}

TEST_F(FoodDataTest, CorruptSettingsReadAsNotPacked)
{
    // The file breaks off after the second key. The corn entry before the break is complete, yet
    // it must read as 0 too: a damaged file counts as a whole. The stream closes at the end of the
    // statement, so the text is on disk before the reload.
    std::ofstream(folder / "writable" / qe::UserDefault::kFileName) << "{\"corn\": 1, \"milk\":";
    qe::UserDefault::getInstance()->reload();
    EXPECT_EQ(FoodData::getNameState("corn"), 0);
    FoodData::setNameState("milk", 1);
    EXPECT_EQ(FoodData::getNameState("milk"), 1);
}

TEST_F(FoodDataTest, AFolderThatCannotBeWrittenKeepsTheFlagForTheRun)
{
    // A plain file where the writable folder should be.
    std::ofstream(folder / "blocked") << "";
    files->setWritablePath((folder / "blocked").string() + "/");
    qe::UserDefault::getInstance()->reload();
    // No file can be created below a plain file, so the flag lives in memory alone; a reload
    // before the next check would lose it.
    FoodData::setNameState("cheesy", 1);
    EXPECT_EQ(FoodData::getNameState("cheesy"), 1);
}

TEST_F(FoodDataTest, NumberedPartsStopAtTheFirstGap)
{
    std::string oldRoot = files->resourceRoot();
    fs::path root = folder / "resources";
    fs::create_directories(root / "png/dec/sprinkle");
    // For 3 the list ends at the missing 3_3.png, so 3_4.png is left out. For 4 there is no 4.png,
    // and the list still begins with 4_1.png.
    for (const char* name : {"3.png", "3_1.png", "3_2.png", "3_4.png", "4_1.png"}) {
        std::ofstream(root / "png/dec/sprinkle" / name) << "x";
    }
    files->setResourceRoot(root.string() + "/");
    EXPECT_EQ(
        FoodData::getSprinklePath(3),
        (std::vector<std::string>{"png/dec/sprinkle/3.png", "png/dec/sprinkle/3_1.png", "png/dec/sprinkle/3_2.png"}));
    EXPECT_EQ(FoodData::getSprinklePath(4), (std::vector<std::string>{"png/dec/sprinkle/4_1.png"}));
    EXPECT_TRUE(FoodData::getNutPath(3).empty());
    // The made root holds no such picture: these paths are built from name and number without
    // looking on disk.
    EXPECT_EQ(FoodData::getDecorationPath("cup", 2), (std::vector<std::string>{"PNG/6/decorative pattern/2.png"}));
    EXPECT_EQ(FoodData::getDecorationPath("candy", 5), (std::vector<std::string>{"PNG/6/candy/candy5.png"}));
    // TearDown restores only the writable path, so the resource root is put back here.
    files->setResourceRoot(oldRoot);
}

TEST_F(FoodDataTest, DecorationsHoldTheirNodesWhileListed)
{
    qe::Weak<qe::Node> held;
    {
        qe::Ref<qe::Node> node = qe::Node::create();
        held = qe::Weak<qe::Node>(node.get());
        FoodData::addDecoration("star", node);
    }
    // Drops the pool's hold from create; after this the decoration list alone keeps the node
    // alive, and erasing the entry must destroy it.
    qe::AutoreleasePool::drain();
    ASSERT_TRUE(held.get());
    EXPECT_EQ(FoodData::getDecoration("star"), (std::vector<qe::Node*>{held.get()}));
    FoodData::eraseDecoration("star");
    EXPECT_FALSE(held.get());
    EXPECT_TRUE(FoodData::getDecoration("star").empty());
}

} // namespace
