// The photo popup opened directly over a quiet screen: the photo covers its frame, saving and sharing wait for the
// storage permission, a share file is written once and only kept when written, and nothing behind the popup
// hears a touch.
#include "shell_fixture.h"

#include "common/temp_folder.h"

#include "RuntimePermission/RuntimePermissionManager.h"
#include "title/AblumLayer.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Puts the popup over an empty scene that has a listener of its own, so that a test can count what
// gets past the popup. The data folder is removed before and after each test, which lets the tests
// count files exactly.
class ShellAlbumTest : public ShellTest
{
protected:
    DriveOptions options() const override
    {
        DriveOptions o;
        o.data = data.string();
        return o;
    }
    void SetUp() override
    {
        fs::remove_all(data);
        ShellTest::SetUp();
        // The title also names the folder of saved photos, and both texts lead the mail call that
        // mails() looks for; change them together.
        AblumLayer::mailTitle = "Quill Fare";
        AblumLayer::mailcontent = "the meal";
        steps(1);
        qe::Scene* quiet = qe::Scene::create();
        qe::Director::getInstance()->replaceScene(quiet);
        steps(1);
        listenBehind(quiet);
        // The scene holds the popup; this pointer keeps nothing alive, so it is not to be used
        // once the popup has closed.
        album = AblumLayer::create();
        album->closeCallback = [this] { ++closed; };
        quiet->addChild(album);
        // A photo wider than tall, for a square frame.
        qe::Ref<qe::RenderTexture> meal = qe::RenderTexture::create(300, 200);
        meal->beginWithClear(*qe::Director::getInstance()->renderer(), 0.9f, 0.5f, 0.2f, 1);
        meal->end();
        album->setRender(meal);
        steps(40);
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        fs::remove_all(data);
    }

    // A listener that takes any touch reaching the screen behind the popup.
    void listenBehind(qe::Scene* scene)
    {
        // Bound to the scene itself, which lies under the popup, so it hears a press only when the
        // popup lets it through.
        auto* listener = qe::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](qe::Touch*, qe::Event*) {
            ++behind;
            return true;
        };
        qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }
    std::vector<fs::path> filesIn(const fs::path& folder)
    {
        // A folder that does not exist gives an empty list, where a bare directory_iterator would
        // throw.
        std::vector<fs::path> files;
        if (fs::is_directory(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                files.push_back(entry.path());
            }
        }
        return files;
    }
    std::vector<std::string> mails() const
    {
        std::vector<std::string> sent;
        for (const std::string& call : seen("platform")) {
            // The path is what remains: "sendEmailAndFilePic Quill Fare the meal /a/b.png" gives
            // "/a/b.png".
            if (call.rfind("sendEmailAndFilePic Quill Fare the meal ", 0) == 0) {
                sent.push_back(call.substr(std::string("sendEmailAndFilePic Quill Fare the meal ").size()));
            }
        }
        return sent;
    }

    TempFolder folder{"quillaby-album"};
    // These are initialised in the order written: data needs folder, and storage needs data.
    fs::path data = folder.path();
    fs::path storage = data / "storage";
    AblumLayer* album = nullptr;
    int closed = 0;
    int behind = 0;
};

TEST_F(ShellAlbumTest, PhotoCoversItsFrameAndTheDimTakesEveryTouchBehind)
{
    look("album");
    rapidjson::Document frame = node("contanier");
    ASSERT_EQ(frame["children"].Size(), 1u);
    const rapidjson::Value& photo = frame["children"][0];
    // 360 x 540 frame, 300 x 200 photo: the larger ratio.
    EXPECT_NEAR(photo["scale"][0].GetFloat(), 2.7f, 1e-4);
    // Half of the frame's 360. The ratios are 360 / 300 = 1.2 and 540 / 200 = 2.7, so the photo
    // becomes 810 x 540 and hangs over by 225 on either side.
    EXPECT_NEAR(photo["position"][0].GetFloat(), 180, 1e-3);
    tapAt({40, 40});
    tapAt({600, 900});
    EXPECT_EQ(behind, 0);
}

TEST_F(ShellAlbumTest, SavingWaitsForThePermissionAndTellsTheResult)
{
    send("permission deny");
    tap("btn_ablum");
    steps(10);
    // Saving asks under number 1, sharing under 2 in the next test.
    EXPECT_TRUE(saw("platform requestRuntimePermissions 1 8388608"));
    EXPECT_TRUE(filesIn(storage / "Quill Fare").empty());
    EXPECT_TRUE(node("pop_Text").IsNull());

    // A refusal is not final: the same button, tapped again, now saves.
    send("permission grant");
    tap("btn_ablum");
    steps(40);
    std::vector<fs::path> saved = filesIn(storage / "Quill Fare");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".jpg");
    EXPECT_EQ(textOf("pop_Text"), "Image was saved to your Camera Roll!");
    look("album_saved");
    tap("btn_ok");
    steps(40);
    EXPECT_TRUE(send("step 1")["input"].GetBool());
}

TEST_F(ShellAlbumTest, SharingWritesOneFileOnceWrittenAndMailsItEachTime)
{
    send("permission deny");
    tap("btn_share");
    steps(10);
    EXPECT_TRUE(saw("platform requestRuntimePermissions 2 8388608"));
    EXPECT_TRUE(mails().empty());

    send("permission grant");
    // A file where the share folder should go: nothing can be written there.
    fs::create_directories(storage);
    // The storage folder is made first because an ofstream creates no folders; the stream closes
    // at the end of this line.
    std::ofstream(storage / "shareCache") << "in the way";
    tap("btn_share");
    steps(10);
    EXPECT_TRUE(mails().empty()) << "no mail without the file";
    EXPECT_TRUE(album->getSharePath().empty()) << "a path not written is not kept";

    fs::remove(storage / "shareCache");
    tap("btn_share");
    steps(10);
    tap("btn_share");
    steps(10);
    std::vector<fs::path> files = filesIn(storage / "shareCache" / "share");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    // Two taps, one file: the second mail carries the path of the first.
    EXPECT_EQ(mails(), (std::vector<std::string>{files[0].string(), files[0].string()}));
}

TEST_F(ShellAlbumTest, ClosingRunsTheCallbackAndDropsALateAnswer)
{
    tap("btn_close");
    steps(40);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(node("contanier").IsNull());
    // The manager outlives the popup, so a callback left there would run into a node that is gone.
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->callback);
    EXPECT_TRUE(send("step 1")["input"].GetBool());
}

} // namespace
