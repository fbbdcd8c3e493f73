/*
 * Checks the helpers that count, name, list and copy picture files, using real files below a
 * temporary root. Asset folders are counted through the platform, whose calls the fixture records,
 * so a test can see what was asked as well as what came back. The counts are kept per folder, and
 * the icon paths of a category follow from them. The remaining tests cover joining paths into a
 * fixed buffer, telling files from folders, replacing a file by copying and making share paths.
 */
#include "platform_fixture.h"

#include "pictures/CategoryReader.h"
#include "pictures/FilePathUtil.h"
#include "pictures/FileUtility.h"

#include <gmock/gmock.h>

#include <unistd.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(PlatformTest, FileCountsAreAskedOncePerFolderAndKeptEvenWhenZero)
{
    qe::FileUtils::getInstance()->setSearchPaths({"stagedeck/", "android/"});
    write(root / "resources" / "icon_category" / "cap" / "cap0.png");
    write(root / "resources" / "icon_category" / "cap" / "cap1.png");
    write(root / "resources" / "android" / "icon_category" / "bow" / "bow0.png");
    EXPECT_EQ(FilePathUtil::getFileNum("icon_category/cap"), 2);
    write(root / "resources" / "icon_category" / "cap" / "cap2.png");
    // The third picture is on disk, but the count kept from the first call is returned.
    EXPECT_EQ(FilePathUtil::getFileNum("icon_category/cap"), 2);
    // Not at the asset root: each search path is tried in order until one has files.
    EXPECT_EQ(FilePathUtil::getFileNum("icon_category/bow"), 1);
    EXPECT_EQ(FilePathUtil::getFileNum("icon_category/gone"), 0);
    write(root / "resources" / "icon_category" / "gone" / "gone0.png");
    // Zero is kept like any other count, so a folder filled later still reads as empty.
    EXPECT_EQ(FilePathUtil::getFileNum("icon_category/gone"), 0);
    // Seven calls in all: one for cap, found at once, and three each for bow and gone. The
    // repeated questions add none.
    EXPECT_THAT(callsOf("listAssetFiles"),
                ElementsAre("listAssetFiles|icon_category/cap", "listAssetFiles|icon_category/bow",
                            "listAssetFiles|stagedeck/icon_category/bow", "listAssetFiles|android/icon_category/bow",
                            "listAssetFiles|icon_category/gone", "listAssetFiles|stagedeck/icon_category/gone",
                            "listAssetFiles|android/icon_category/gone"));
    // cap2.png exists by now, yet two paths come back, because the kept count of 2 decides.
    EXPECT_THAT(CategoryReader::getIconPath("cap"),
                ElementsAre("icon_category/cap/cap0.png", "icon_category/cap/cap1.png"));
    EXPECT_TRUE(CategoryReader::getIconPath("gone").empty());
}

TEST_F(PlatformTest, CategoryPicturesArePngWhenThereElseJpg)
{
    write(root / "resources" / "category" / "hat" / "hat3.png");
    EXPECT_EQ(CategoryReader::getCategoryPath("hat", 3), "category/hat/hat3.png");
    // No hat4.jpg was written: .jpg is the answer whenever the .png is absent, so the returned
    // path does not prove that the file exists.
    EXPECT_EQ(CategoryReader::getCategoryPath("hat", 4), "category/hat/hat4.jpg");
}

TEST_F(PlatformTest, FilePathsJoinWithOneSlashAndNeverOverrunTheirBuffer)
{
    char buffer[12];
    EXPECT_TRUE(FileUtility::getFilePath("/a", "b.png", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "/a/b.png");
    EXPECT_TRUE(FileUtility::getFilePath("/a/", "b.png", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "/a/b.png");
    // The longest path that fits: "/abcd/e.png" is 11 characters, and the closing zero makes 12.
    EXPECT_TRUE(FileUtility::getFilePath("/abcd", "e.png", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "/abcd/e.png");
    // One byte more than fits: refused, and the buffer holds no half path.
    EXPECT_FALSE(FileUtility::getFilePath("/abcde", "f.png", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    // A size of 0 leaves no room even for the closing zero, so the call has to refuse.
    EXPECT_FALSE(FileUtility::getFilePath("/a", "b", buffer, 0));
}

TEST_F(PlatformTest, FoldersAndFilesAreToldApartWithoutFollowingLinks)
{
    std::filesystem::path folder = root / "made";
    EXPECT_TRUE(FileUtility::createDirectory(folder.string()));
    // A folder that already exists counts as success.
    EXPECT_TRUE(FileUtility::createDirectory(folder.string()));
    // The folder is open to everyone whatever the process umask: with a umask of 022, a plain
    // mkdir would leave 0755.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::all);
    write(root / "plain");
    EXPECT_FALSE(FileUtility::createDirectory((root / "plain").string()));
    // The parent is missing too, and createDirectory makes one level, not a whole chain.
    EXPECT_FALSE(FileUtility::createDirectory((root / "no" / "such").string()));
    std::filesystem::create_directory_symlink(folder, root / "link");
    EXPECT_TRUE(FileUtility::isDir(folder.string()));
    // The link leads to a real folder, but the link itself is judged, so the answer is no.
    EXPECT_FALSE(FileUtility::isDir((root / "link").string()));
    EXPECT_TRUE(FileUtility::isFile((root / "plain").string()));
    EXPECT_FALSE(FileUtility::isFile(folder.string()));
}

TEST_F(PlatformTest, ListingFindsThePicturesBelowTheStorageRoot)
{
    std::filesystem::path album = root / "storage" / "album";
    write(album / "1.png");
    write(album / "2.jpg");
    write(album / "notes.txt");
    // A folder and a link with picture names: the extension alone is not enough, the entry must be
    // a plain file.
    std::filesystem::create_directories(album / "3.png");
    std::filesystem::create_symlink(album / "1.png", album / "4.png");
    std::vector<std::string> found{"kept"};
    // "/album" is taken below the storage root. Matches are added to the vector, so "kept" stays
    // in it.
    FilePathUtil::getFilesPathByDir("/album", found);
    EXPECT_THAT(found, UnorderedElementsAre("kept", (album / "1.png").string(), (album / "2.jpg").string()));
}

TEST_F(PlatformTest, CopiesCarryEveryByte)
{
    // The explicit length is needed because the literal contains a zero byte, at which the string
    // would otherwise end.
    std::string bytes("a\0b\xff", 4);
    write(root / "from", bytes);
    write(root / "empty", "");
    EXPECT_TRUE(FilePathUtil::copyFile((root / "from").string(), (root / "to").string()));
    // An empty source is a success and still creates the target, unlike a missing one.
    EXPECT_TRUE(FilePathUtil::copyFile((root / "empty").string(), (root / "to-empty").string()));
    EXPECT_FALSE(FilePathUtil::copyFile((root / "missing").string(), (root / "to-missing").string()));
    std::ifstream in(root / "to", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    EXPECT_EQ(std::filesystem::file_size(root / "to-empty"), 0u);
}

// A copy over a file replaces it whole, by a rename, rather than rewriting it in place: one who had the old file
// open still reads all of it, and a kill in the middle of the copy would leave the old file.
TEST_F(PlatformTest, CopiesReplaceTheOldFileWhole)
{
    write(root / "old", "the old picture");
    write(root / "new", "the new one");
    // Opened before the copy but read after it, so the stream shows whether the old file's
    // contents were touched.
    std::ifstream before(root / "old", std::ios::binary);
    EXPECT_TRUE(FilePathUtil::copyFile((root / "new").string(), (root / "old").string()));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), "the old picture");
    std::ifstream after(root / "old", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), "the new one");
    EXPECT_FALSE(std::filesystem::exists(root / "old.tmp"));
}

TEST_F(PlatformTest, SharePathsLieInTheShareFolderAndNeedAStorageRoot)
{
    // Asking for a path also creates the share folder, as the next check shows.
    std::string path = FilePathUtil::newSharePath();
    std::filesystem::path share = root / "storage" / "shareCache" / "share";
    EXPECT_TRUE(std::filesystem::is_directory(share));
    EXPECT_EQ(std::filesystem::path(path).parent_path(), share);
    EXPECT_EQ(std::filesystem::path(path).extension(), ".png");
    // With the storage root cleared and both variables unset, there is nothing left to build a
    // folder from, and the result is an empty path.
    DesktopPlatform::setStorageRoot("");
    unsetenv("HOME");
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(FilePathUtil::newSharePath(), "");
}
