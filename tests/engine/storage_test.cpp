/*
 * Checks file lookup, atomic writing and the settings store against real files in a temporary
 * folder. FileUtils resolves names through the search paths and also supplies the writable folder
 * in which UserDefault keeps its settings file. Both are singletons that outlive a test, so the
 * fixture points them at a fresh folder and makes the settings reload before and after each test.
 * A test puts files in place, calls the singletons and compares what they return or leave on disk.
 */
#include "storage/FileUtils.h"
#include "storage/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using qe::FileUtils;
using qe::UserDefault;

namespace {

void put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller goes on.
    std::ofstream(path) << text;
}

// A resource root and a writable folder of its own; restores the singletons' settings afterwards.
class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep test programs that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("qe_storage_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "writable");
        files->setResourceRoot((dir / "res").string());
        files->setSearchPaths({"stagedeck/", "ios/", "android/"});
        files->setWritablePath((dir / "writable").string());
        // This has to follow setWritablePath, or the settings would be read from the previous
        // folder.
        UserDefault::getInstance()->reload();
    }
    void TearDown() override
    {
        files->setSearchPaths({});
        // A listener may hold references to locals of the finished test, so it must not stay
        // registered.
        files->setMissingListener(nullptr);
        fs::remove_all(dir);
        // With the folder gone there is no settings file to read, so values from this test do not
        // leak into the next.
        UserDefault::getInstance()->reload();
    }
    FileUtils* files = FileUtils::getInstance();
    fs::path dir;
};

} // namespace

TEST_F(StorageTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    put(dir / "res/android/a.png", "android");
    put(dir / "res/ios/a.png", "ios");
    put(dir / "res/b.png", "root");
    put(dir / "res/stagedeck/b.png", "stagedeck");
    put(dir / "res/c.png", "root");

    // stagedeck/ has no a.png, so the search moves on to ios/, which comes before android/ in the
    // list.
    EXPECT_EQ(files->fullPathForFilename("a.png"), (dir / "res/ios/a.png").string());
    EXPECT_EQ(files->getStringFromFile("b.png"), "stagedeck");
    EXPECT_EQ(files->getStringFromFile("c.png"), "root");
    EXPECT_EQ(files->fullPathForFilename("none.png"), "");
    EXPECT_FALSE(files->getDataFromFile("none.png"));
    EXPECT_TRUE(files->isFileExist("c.png"));
    EXPECT_FALSE(files->isFileExist("none.png"));
    // An absolute path comes back as it is, without going through the search paths.
    EXPECT_EQ(files->fullPathForFilename((dir / "res/c.png").string()), (dir / "res/c.png").string());
}

TEST_F(StorageTest, ListsFilesOfAFolderFoundThroughTheSearchPaths)
{
    put(dir / "res/stagedeck/icon/b1.png", "");
    put(dir / "res/stagedeck/icon/b0.png", "");
    fs::create_directories(dir / "res/stagedeck/icon/sub");
    // Names come back sorted although b1 was written first, without their folder, and the
    // subfolder is left out.
    EXPECT_EQ(files->listFiles("icon"), (std::vector<std::string>{"b0.png", "b1.png"}));
    EXPECT_TRUE(files->listFiles("nothing").empty());
}

TEST_F(StorageTest, AskingIsNotAMissButReportingIs)
{
    std::vector<std::string> missed;
    files->setMissingListener([&](const std::string& path) { missed.push_back(path); });
    // Looking a file up may fail without calling the listener; it hears of a miss through
    // reportMissing.
    files->fullPathForFilename("gone.png");
    files->isFileExist("gone.png");
    EXPECT_TRUE(missed.empty());
    files->reportMissing("gone.png");
    EXPECT_EQ(missed, std::vector<std::string>{"gone.png"});
}

TEST_F(StorageTest, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    std::string path = files->getWritablePath() + "pic.png";
    ASSERT_TRUE(files->writeStringToFile("old", path));
    ASSERT_TRUE(files->writeStringToFile("new contents", path));
    EXPECT_EQ(files->getStringFromFile(path), "new contents");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "writable")) {
        ++entries;
    }
    // One entry means that no temporary file stayed behind. It also shows that getWritablePath
    // ends in a slash, although the fixture set it without one: otherwise the picture would lie
    // beside the folder, not in it.
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(files->removeFile(path));
    EXPECT_FALSE(files->isFileExist(path));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFile)
{
    std::string path = files->getWritablePath() + "pic.png";
    ASSERT_TRUE(files->writeStringToFile("old", path));
    // A folder where the temporary file would go makes the write fail half way.
    fs::create_directories(path + ".tmp");
    EXPECT_FALSE(files->writeStringToFile("new", path));
    EXPECT_EQ(files->getStringFromFile(path), "old");
}

TEST_F(StorageTest, SettingsSurviveAFlushAndAFreshRead)
{
    auto* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("IsCanShowAd", true));
    EXPECT_FLOAT_EQ(settings->getFloatForKey("game_music", 0.8f), 0.8f);
    settings->setBoolForKey("corn", true);
    settings->setIntegerForKey("box", 7);
    settings->setFloatForKey("game_sound", 0.25f);
    // The quotes inside the value check that it is escaped on writing and restored on reading.
    settings->setStringForKey("name", "milk \"straw\"");
    ASSERT_TRUE(settings->flush());

    // Reloading drops the values in memory, so the checks below see what flush put on disk.
    settings->reload();
    EXPECT_TRUE(settings->getBoolForKey("corn"));
    EXPECT_EQ(settings->getIntegerForKey("box"), 7);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("game_sound"), 0.25f);
    EXPECT_EQ(settings->getStringForKey("name"), "milk \"straw\"");
    // A value of another type reads as the default.
    EXPECT_EQ(settings->getIntegerForKey("name", 3), 3);
}

TEST_F(StorageTest, CorruptSettingsReadAsDefaults)
{
    for (std::string corrupt : {"{\"corn\":{\"bool\":tr", "\x01\x02garbage", "[1,2]", ""}) {
        // This overwrites the file that the previous round saved with box = 5. Reading 4 below
        // therefore also proves that reload forgot the old value.
        put(dir / "writable" / UserDefault::kFileName, corrupt);
        auto* settings = UserDefault::getInstance();
        settings->reload();
        // The first text breaks off inside the value of "corn"; a half-read value must not count,
        // so the default is returned.
        EXPECT_FALSE(settings->getBoolForKey("corn", false)) << corrupt;
        EXPECT_EQ(settings->getIntegerForKey("box", 4), 4) << corrupt;
        settings->setIntegerForKey("box", 5);
        // A corrupt file must not block saving: the next flush replaces it with one that reads
        // back.
        EXPECT_TRUE(settings->flush());
        settings->reload();
        EXPECT_EQ(settings->getIntegerForKey("box", 4), 5) << corrupt;
    }
}

TEST_F(StorageTest, AnUnwritableFolderKeepsSettingsInMemory)
{
    // A plain file in place of the folder stops even a root user.
    put(dir / "blocker", "");
    files->setWritablePath((dir / "blocker").string());
    auto* settings = UserDefault::getInstance();
    settings->setIntegerForKey("box", 9);
    EXPECT_FALSE(settings->flush());
    // A failed flush reports false but keeps the value, so the program can go on using it.
    EXPECT_EQ(settings->getIntegerForKey("box"), 9);
}
