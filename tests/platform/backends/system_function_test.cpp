/*
 * Drives the desktop platform through its facade, the permission manager and the launcher, and
 * compares the lines recorded in `calls` with what is expected. Tests that depend on the
 * environment clear the storage root SetUp gave them and set the variables they need. Log sinks
 * and callbacks capture locals of the test by reference, so they are taken off again before the
 * test ends.
 */
#include "platform_fixture.h"

#include "RuntimePermission/RuntimePermissionManager.h"
#include "systemfunction/EventMotionCotrol.h"
#include "systemfunction/QMSystemFunction.h"

#include "core/Log.h"
#include "core/Ref.h"
#include "render/Image.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

qe::Image* picture()
{
    // Opaque, red above and black below, to tell which way up it was written.
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    // The buffer holds 1024 bytes, so the first 512, rows 0 to 7, get a red byte of 255 and rows 8
    // to 15 keep 0. Byte 3 of a pixel is its alpha.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = i < pixels.size() / 2 ? 255 : 0;
        pixels[i + 3] = 255;
    }
    return qe::create<qe::Image>(16, 16, std::move(pixels));
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code a missing folder gives an empty list instead of an exception. The order
    // of the entries is unspecified, so callers rely on the count or on a single entry.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files.push_back(entry.path());
    }
    return files;
}

} // namespace

// The reported name can differ from the method's: sendEmail arrives as "sendMailByIntent", rating
// and rateUs both arrive as "rating", and showNewsBlast arrives as "newsBlast" without its mode.
TEST_F(PlatformTest, EveryCallIsReportedByThePlatformSidesNameWithItsArguments)
{
    QMSystemFunction platform;
    platform.sendEmail("Quill Fare", "Let\u2019s eat");
    platform.sendEmailAndFilePic("Quill Fare", "Look", "/p/1.png");
    platform.popAlertDialog("Hi");
    platform.makeToast("Saved");
    platform.cacheMoreGame();
    platform.showMoreGame();
    platform.rating();
    platform.rateUs();
    platform.go2MarketDetail("com.example.game");
    platform.contactUs();
    platform.showNewsBlast(NewsBlastMode::Auto);
    platform.refreshDCIM("/p/2.jpg");
    EventMotionCotrol::setMultTouch(true);
    EXPECT_THAT(calls,
                ElementsAre("sendMailByIntent|Quill Fare|Let\u2019s eat",
                            "sendEmailAndFilePic|Quill Fare|Look|/p/1.png", "popAlertDialog|Hi", "makeToast|Saved",
                            "cacheMoreGame", "showMoreGame", "rating", "rating", "go2MarketDetail|com.example.game",
                            "contactUs", "newsBlast", "refreshDCIM|/p/2.jpg", "setMultTouch|true"));
    // The switch has to reach the view as well as the record, so both directions are checked on
    // the view itself.
    EXPECT_TRUE(director->openGLView()->isMultipleTouchEnabled());
    EventMotionCotrol::setMultTouch(false);
    EXPECT_FALSE(director->openGLView()->isMultipleTouchEnabled());
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesAndTheOwnPrivacyPageAreOpened)
{
    // SetUp leaves the privacy page empty. It is set before the loop because a file address passes
    // only as this very page: the other file address in the list is turned away.
    setPrivacyPage("file:///usr/share/quillaby/privacy.html");
    std::vector<std::string> logged;
    qe::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    QMSystemFunction platform;
    for (const char* url : {"https://example.org/a?b=1", "HTTP://EXAMPLE.ORG", "market://details?id=x",
                            "file:///usr/share/quillaby/privacy.html", "file:///etc/passwd", "javascript:alert(1)",
                            "--help", "https://a b", "https://a\nb", "", "ftp://example.org"}) {
        platform.openUrl(url);
    }
    platform.go2MarketDetail("x --option");
    platform.showPrivacy();
    // The sink stays on through the loop and the two calls after it, so the count of logged lines
    // below covers them all.
    qe::setLogSink(nullptr);
    EXPECT_THAT(callsOf("openUrl"),
                ElementsAre("openUrl|https://example.org/a?b=1", "openUrl|HTTP://EXAMPLE.ORG",
                            "openUrl|market://details?id=x", "openUrl|file:///usr/share/quillaby/privacy.html"));
    EXPECT_THAT(callsOf("showPrivacy"), ElementsAre("showPrivacy|file:///usr/share/quillaby/privacy.html"));
    EXPECT_EQ(logged.size(), 7u);
}

TEST_F(PlatformTest, QueriesAnswerAsADesktopDoes)
{
    write(root / "resources" / "icon_category" / "hat" / "hat0.png");
    write(root / "resources" / "icon_category" / "hat" / "hat1.png");
    // A folder among the files must not be counted: two pictures and one folder answer 2.
    std::filesystem::create_directories(root / "resources" / "icon_category" / "hat" / "folder");
    QMSystemFunction platform;
    EXPECT_EQ(platform.listAssetFiles("icon_category/hat"), 2);
    EXPECT_EQ(platform.listAssetFiles("icon_category/none"), 0);
    EXPECT_TRUE(platform.isTablet());
    EXPECT_FLOAT_EQ(platform.densityScale(), 1.0f);
    EXPECT_EQ(platform.getSDCardPath(), (root / "storage").string());
    // A question about a missing folder is reported like one that finds files.
    EXPECT_THAT(callsOf("listAssetFiles"),
                ElementsAre("listAssetFiles|icon_category/hat", "listAssetFiles|icon_category/none"));
}

// Takes the sources away one by one to show their order: the XDG_PICTURES_DIR variable, then the
// entry in user-dirs.dirs, then Pictures under HOME, and an empty path when HOME is gone too.
TEST_F(PlatformTest, TheStorageRootIsTheUsersPicturesFolder)
{
    // The root given by SetUp would otherwise win over the environment.
    DesktopPlatform::setStorageRoot("");
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_PICTURES_DIR", (root / "Bilder").c_str(), 1);
    EXPECT_EQ(QMSystemFunction().getSDCardPath(), (root / "Bilder").string());
    // Nothing in the test makes this folder, so asking for the path has to create it.
    EXPECT_TRUE(std::filesystem::is_directory(root / "Bilder"));
    unsetenv("XDG_PICTURES_DIR");
    // Where the desktop's folder settings name it, in the user's language.
    std::filesystem::create_directories(root / "config");
    // The remark and the desktop entry have to be passed over, and $HOME is replaced by its value,
    // so the answer is root/Fotos.
    std::ofstream(root / "config" / "user-dirs.dirs")
        << "# the user's folders\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    EXPECT_EQ(QMSystemFunction().getSDCardPath(), (root / "Fotos").string());
    // An absolute path without $HOME is taken as it stands, with the space inside the quotes kept.
    // Opening the file again empties it, so this entry is the only one left.
    std::string shared = (root / "shared pictures").string();
    std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << shared << "\"\n";
    EXPECT_EQ(QMSystemFunction().getSDCardPath(), shared);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(QMSystemFunction().getSDCardPath(), (root / "Pictures").string());
    unsetenv("HOME");
    EXPECT_EQ(QMSystemFunction().getSDCardPath(), "");
}

TEST_F(PlatformTest, SavingToTheAlbumWritesOnePictureAndTellsTheGalleryOfIt)
{
    qe::Ref<qe::Image> image = picture();
    std::vector<bool> done;
    QMSystemFunction().saveToAlbum(
        image, [&](bool ok) { done.push_back(ok); }, "Quill Fare");
    // No frame is run in between, so the callback has to come before saveToAlbum returns.
    ASSERT_THAT(done, ElementsAre(true));
    std::vector<std::filesystem::path> saved = filesIn(root / "storage" / "Quill Fare");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".jpg");
    qe::Ref<qe::Image> back = qe::create<qe::Image>();
    ASSERT_TRUE(back->initWithFile(saved[0].string()));
    // The top byte of a pixel is its red. JPEG does not keep exact values, so the limits are 200
    // and 50 instead of 255 and 0. Row 0 is bright and row 15 dark only if the picture was written
    // the right way up.
    EXPECT_GT(back->pixel(8, 0) >> 24, 200u) << "the top is red";
    EXPECT_LT(back->pixel(8, 15) >> 24, 50u);
    // The gallery is told the full path of the very file that was written, and only once.
    EXPECT_THAT(callsOf("refreshDCIM"), ElementsAre("refreshDCIM|" + saved[0].string()));
    // Nobody waiting for the answer does not stop the picture.
    QMSystemFunction().saveToAlbum(image, nullptr, "unheard");
    EXPECT_EQ(filesIn(root / "storage" / "unheard").size(), 1u);
}

// Three causes give the same answer: no storage root, a folder that cannot be made, and no image.
// The callback still has to be called each time, or the caller would wait for ever.
TEST_F(PlatformTest, AnAlbumThatCannotBeWrittenAnswersFalseAndTellsNoGallery)
{
    qe::Ref<qe::Image> image = picture();
    write(root / "storage" / "taken");
    DesktopPlatform::setStorageRoot("");
    // Without HOME and XDG_PICTURES_DIR there is no pictures folder to fall back on, so the
    // storage path is empty.
    unsetenv("HOME");
    unsetenv("XDG_PICTURES_DIR");
    std::vector<bool> done;
    // No storage root at all: nothing may land at the top of the file system.
    QMSystemFunction().saveToAlbum(
        image, [&](bool ok) { done.push_back(ok); }, "quillaby-album-test");
    // An empty root joined with "/" and the album's name would give exactly this path.
    EXPECT_FALSE(std::filesystem::exists("/quillaby-album-test"));
    DesktopPlatform::setStorageRoot((root / "storage").string());
    // The folder's place is taken by a file.
    QMSystemFunction().saveToAlbum(
        image, [&](bool ok) { done.push_back(ok); }, "taken");
    QMSystemFunction().saveToAlbum(
        nullptr, [&](bool ok) { done.push_back(ok); }, "album");
    EXPECT_THAT(done, ElementsAre(false, false, false));
    EXPECT_THAT(callsOf("refreshDCIM"), IsEmpty());
}

TEST_F(PlatformTest, PermissionsAreAnsweredOnTheNextFrameAsTheHostSays)
{
    std::vector<std::string> answers;
    auto* manager = RuntimePermissionManager::getInstance();
    manager->callback = [&](int code, bool granted) { answers.push_back(fmt::format("{} {}", code, granted)); };
    manager->requestRuntimePermissions(1, 8388608);
    // The answer must not come from inside the request; it takes one frame to arrive.
    EXPECT_THAT(answers, IsEmpty());
    frames(1);
    // Changed only after the first answer has come, so the two requests show one grant and one
    // refusal.
    DesktopPlatform::setPermissionsGranted(false);
    manager->requestRuntimePermissions(2, 8388608);
    frames(1);
    // With no callback the third request is still reported but answers nobody. Clearing it also
    // keeps the manager from holding a reference to the local `answers`.
    manager->callback = nullptr;
    manager->requestRuntimePermissions(3, 8388608);
    frames(1);
    EXPECT_THAT(answers, ElementsAre("1 true", "2 false"));
    EXPECT_THAT(callsOf("requestRuntimePermissions"),
                ElementsAre("requestRuntimePermissions|1|8388608", "requestRuntimePermissions|2|8388608",
                            "requestRuntimePermissions|3|8388608"));
}

TEST_F(PlatformTest, ProgramsStartWithTheirArgumentsAsGivenAndNoShell)
{
    // While a listener is set, calls are recorded instead of carried out, so it is removed to let
    // a program really start.
    DesktopPlatform::setCallListener(nullptr);
    // A shell would split this name at the space and the semicolon and run a second touch, leaving
    // "injected" in the working folder. Passed as one argument it makes a single file with the
    // whole name.
    std::filesystem::path made = root / "a b;touch injected";
    DesktopPlatform::launch({"touch", made.string()});
    // The program runs on its own, so the file is polled for up to 500 times 10 ms, five seconds,
    // and the loop ends as soon as it appears.
    for (int i = 0; i < 500 && !std::filesystem::exists(made); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_FALSE(std::filesystem::exists("injected"));
    std::vector<std::string> logged;
    qe::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    DesktopPlatform::launch({"quillaby-no-such-opener", "https://example.org"});
    // The sink goes right after the launch, so a program that cannot be started has to be logged
    // before launch returns.
    qe::setLogSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], testing::StartsWith("Cannot start quillaby-no-such-opener"));
}
