/*
 * Writes scene files to a folder of its own, loads them through SceneFile and checks what comes
 * out: the node tree, positions after a new layout, merged animations, error lines and the life of
 * cached pictures. A SceneFiles object must exist before anything is loaded, since it points the
 * resource root at the folder and catches the log; its destructor puts both back. Tests that load
 * pictures run on the GL fixture, while the others are plain tests.
 */
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "render/Image.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "render_gl_context.h"
#include "scene/Node.h"
#include "stage/AudioComponent.h"
#include "stage/SceneFile.h"
#include "storage/FileUtils.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

#include "common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using qe::Node;
using qe::Ref;
using qe::SceneFile;
using qe::Vec2;

// Scene files and pictures in a folder of their own, taken as the resource root; log lines are caught.
class SceneFiles
{
public:
    // The old root is read before it is replaced, so the destructor can restore it. The log sink
    // captures this, so the object must outlive its use as the sink.
    SceneFiles()
    {
        dir_ = folder_.path();
        oldRoot_ = qe::FileUtils::getInstance()->resourceRoot();
        qe::FileUtils::getInstance()->setResourceRoot(dir_.string());
        qe::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~SceneFiles()
    {
        // The sink is removed first because it writes to lines, which goes away with this object.
        // Draining the pool lets go of objects left over from the test, so they do not linger into
        // the next one.
        qe::setLogSink(nullptr);
        qe::FileUtils::getInstance()->setResourceRoot(oldRoot_);
        qe::AutoreleasePool::drain();
    }
    void write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((dir_ / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded straight away.
        std::ofstream(dir_ / path) << text;
    }
    void picture(const std::string& path, int w, int h)
    {
        std::filesystem::create_directories((dir_ / path).parent_path());
        Ref<qe::Image> image = qe::create<qe::Image>(w, h);
        // A fatal check leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(image->saveToFile((dir_ / path).string()));
    }
    std::vector<std::string> lines;

private:
    TempFolder folder_{"qe-stage"};
    std::filesystem::path dir_;
    std::string oldRoot_;
};

// Searches depth first, the node itself before its children, and returns the first match or null.
// With duplicate names the one met first in child order wins, so names that tests look up should
// be unique in the tree.
Node* find(Node* node, const std::string& name)
{
    if (node->name() == name) {
        return node;
    }
    for (const auto& child : node->children()) {
        if (Node* found = find(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

class StageSceneTest : public qe::test::GLTest
{
};

TEST_F(StageSceneTest, EveryKindRoundTripsIntoTheTree)
{
    SceneFiles files;
    files.picture("pics/dot.png", 8, 6);
    files.write("particles/stars.plist", "<plist><dict><key>maxParticles</key><integer>3</integer></dict></plist>");
    // Covers the node kinds in one file, with children nested inside widgets. The comma after the
    // last child is deliberate input: the parser accepts it.
    files.write("every.stg", R"({
  "pictures": ["pics/dot.png"],
  "root": {"size": [640, 960], "children": [
    {"name": "plain", "position": [10, 20], "tag": 7, "scale": [2, 3], "skew": [5, 6]},
    {"kind": "Sprite", "name": "bowl", "picture": "pics/dot.png", "position": [100, 200], "anchor": [0, 1], "rotation": 30,
     "opacity": 128, "color": "#ff8000", "visible": false, "z": -2, "flip": [true, false], "blend": "additive"},
    {"kind": "LayerColor", "name": "shade", "color": [0, 0, 0], "opacity": 180, "size": [50, 40], "z": 70},
    {"kind": "NodeGrid", "name": "grid", "position": [3, 4]},
    {"kind": "Text", "name": "tip", "text": "Hello", "fontSize": 20, "align": "center", "position": [9, 9]},
    {"kind": "CheckBox", "name": "check", "background": "pics/dot.png", "cross": "pics/dot.png", "selected": true},
    {"kind": "ImageView", "name": "photo", "picture": "pics/dot.png", "position": [5, 6]},
    {"kind": "Button", "name": "btn_next", "normal": "pics/dot.png", "pressed": "pics/dot.png", "position": [7, 8],
     "children": [{"kind": "Audio", "file": "sound/next.mp3"}]},
    {"kind": "ParticleSystem", "name": "stars", "file": "particles/stars.plist", "positionType": "grouped"},
    {"kind": "Layout", "name": "box", "size": [30, 30], "anchor": [0.5, 0.5], "clip": true,
     "children": [{"kind": "Audio", "file": "sound/ding.mp3", "loop": true, "volume": 0.5}]},
    {"kind": "ScrollView", "name": "scroll", "size": ["50%", 100], "innerSize": [600, 50], "direction": "horizontal",
     "children": [{"name": "inside"}]},
    {"kind": "ListView", "name": "list", "size": [100, 300], "itemsMargin": 4,
     "children": [{"kind": "Layout", "name": "item0", "size": [100, 50]}, {"kind": "Layout", "name": "item1"}]},
  ]}
})");
    Ref<SceneFile> scene = SceneFile::load("every.stg");
    // On failure the first caught log line is shown, which normally tells where loading stopped;
    // the empty check guards front().
    ASSERT_TRUE(scene) << (files.lines.empty() ? "" : files.lines.front());
    Node* root = scene->root();
    EXPECT_EQ(root->contentSize(), qe::Size(640, 960));

    struct Expect
    {
        const char* name;
        const char* className;
        Vec2 position;
        Vec2 anchor;
    };
    // Entries without an anchor in the file show the defaults, which differ by kind: the middle
    // for LayerColor and ParticleSystem, the corner for Node, NodeGrid, ScrollView, ListView and
    // Layout. "box" is in the middle because the file says so.
    for (const Expect& e :
         {Expect{"plain", "Node", {10, 20}, {0, 0}}, Expect{"bowl", "Sprite", {100, 200}, {0, 1}},
          Expect{"shade", "LayerColor", {0, 0}, {0.5f, 0.5f}}, Expect{"grid", "NodeGrid", {3, 4}, {0, 0}},
          Expect{"stars", "ParticleSystem", {0, 0}, {0.5f, 0.5f}}, Expect{"box", "Layout", {0, 0}, {0.5f, 0.5f}},
          Expect{"scroll", "ScrollView", {0, 0}, {0, 0}}, Expect{"list", "ListView", {0, 0}, {0, 0}},
          Expect{"item1", "Layout", {0, 0}, {0, 0}}}) {
        Node* node = find(root, e.name);
        ASSERT_NE(node, nullptr) << e.name;
        EXPECT_STREQ(node->className(), e.className) << e.name;
        EXPECT_EQ(node->anchorPoint(), e.anchor) << e.name;
        // The list view places its items itself, so the position of "item1" is not the file's to
        // decide and is left out.
        if (std::string(e.name) != "item1") {
            EXPECT_EQ(node->position(), e.position) << e.name;
        }
        // Nodes built from a file pass their opacity on to their children, whereas nodes made in
        // code do not unless told to.
        EXPECT_TRUE(node->isCascadeOpacityEnabled()) << e.name;
    }

    Node* plain = find(root, "plain");
    EXPECT_EQ(plain->tag(), 7);
    EXPECT_FLOAT_EQ(plain->scaleY(), 3);
    EXPECT_FLOAT_EQ(plain->rotationSkewY(), 6);

    auto* bowl = static_cast<qe::Sprite*>(find(root, "bowl"));
    // The file gives no size, so the sprite takes that of its picture, 8 x 6.
    EXPECT_EQ(bowl->contentSize(), qe::Size(8, 6));
    EXPECT_FLOAT_EQ(bowl->rotation(), 30);
    EXPECT_EQ(bowl->opacity(), 128);
    // The hex form is read in pairs: ff is 255, 80 is 128, 00 is 0.
    EXPECT_EQ(bowl->color(), (qe::Color3B{255, 128, 0}));
    EXPECT_FALSE(bowl->isVisible());
    EXPECT_EQ(bowl->localZOrder(), -2);
    EXPECT_TRUE(bowl->isFlippedX());
    EXPECT_EQ(root->children().front().get(), bowl); // negative z first
    // A picture from the file's "pictures" list can be found as a sprite frame under its own path.
    EXPECT_TRUE(qe::SpriteFrameCache::getInstance()->hasSpriteFrame("pics/dot.png"));

    EXPECT_EQ(find(root, "photo")->contentSize(), qe::Size(8, 6));
    EXPECT_EQ(static_cast<qe::Text*>(find(root, "tip"))->getString(), "Hello");
    EXPECT_TRUE(static_cast<qe::CheckBox*>(find(root, "check"))->isSelected());
    EXPECT_EQ(static_cast<qe::Button*>(find(root, "btn_next"))->pressedFile(), "pics/dot.png");
    // The Audio entry has no name in the file, so its node is found under the name of its kind.
    EXPECT_NE(find(root, "btn_next")->getChildByName("Audio"), nullptr);
    EXPECT_EQ(find(root, "shade")->contentSize(), qe::Size(50, 40));
    EXPECT_EQ(find(root, "shade")->opacity(), 180);
    EXPECT_EQ(static_cast<qe::ParticleSystem*>(find(root, "stars"))->positionType(), qe::ParticlePositionType::Grouped);

    // Sound takes two steps to reach: the entry becomes a child node called "Audio", and that node
    // carries a component of the same name with the file, loop and volume.
    Node* audioNode = find(root, "box")->getChildByName("Audio");
    ASSERT_NE(audioNode, nullptr);
    auto* audio = dynamic_cast<qe::AudioComponent*>(audioNode->getComponent("Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->file(), "sound/ding.mp3");
    EXPECT_TRUE(audio->isLoop());
    EXPECT_FLOAT_EQ(audio->volume(), 0.5f);

    auto* scroll = static_cast<qe::ScrollView*>(find(root, "scroll"));
    // Children listed under a scroll view go into its inner container, not directly under the
    // view.
    EXPECT_EQ(find(root, "inside")->parent(), scroll->innerContainer());
    // The width "50%" is taken of the parent's 640, giving 320; the height is a plain 100.
    EXPECT_EQ(scroll->contentSize(), qe::Size(320, 100));
    // The file asks for an inner size of 600 x 50, but the container is not made lower than the
    // view, so its height becomes 100.
    EXPECT_EQ(scroll->innerContainerSize(), qe::Size(600, 100));
    auto* list = static_cast<qe::ListView*>(find(root, "list"));
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[1]->name(), "item1");
    for (const std::string& line : files.lines) { // the default font lies outside this test's folder
        EXPECT_EQ(line.find("pics/"), std::string::npos) << line;
        EXPECT_EQ(line.find("scene file"), std::string::npos) << line;
    }
}

TEST(StageScene, IncludedPieceTakesItsPlaceWithOverridesAndKeys)
{
    SceneFiles files;
    // The piece docks itself at the bottom and spans the full width, so the test can tell the
    // including entry's overrides from the piece's own values.
    files.write("common/topbar.stg", R"({
  "animations": {"in": [0, 10], "out": [0, 1]},
  "root": {"name": "topbar", "size": ["100%", 100], "dock": "bottom",
           "children": [{"name": "btn_home", "position": [0, 0], "keys": {"position": [[0, [0, 0]], [10, [50, 0]]]}},
                        {"name": "btn_more", "size": [20, 20], "dock": "right"}]}
})");
    files.write("screen.stg", R"({
  "animations": {"out": [20, 30]},
  "root": {"size": [640, 960], "children": [
    {"include": "common/topbar.stg", "name": "bar", "position": [0, 860], "size": ["50%", 100], "z": 5}]}
})");
    Ref<SceneFile> scene = SceneFile::load("screen.stg");
    ASSERT_TRUE(scene);
    // The name given by the including entry replaces the piece's own "topbar".
    Node* bar = scene->root()->getChildByName("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position(), Vec2(0, 860));
    // The override's "50%" replaces the piece's "100%": half of 640 is 320.
    EXPECT_EQ(bar->contentSize(), qe::Size(320, 100));
    scene->layout(qe::Size(480, 800)); // the override's position holds; the piece's own nodes follow its new size
    EXPECT_EQ(bar->position(), Vec2(0, 860));
    EXPECT_EQ(bar->contentSize(), qe::Size(240, 100));
    // Docked right inside the bar: x is 240 - 20 = 220, and y is centred at (100 - 20) / 2 = 40.
    // It follows the bar's new width, not that of the screen.
    EXPECT_EQ(bar->getChildByName("btn_more")->position(), Vec2(220, 40));
    EXPECT_EQ(bar->localZOrder(), 5);
    Node* home = bar->getChildByName("btn_home");
    ASSERT_NE(home, nullptr);

    qe::Timeline* timeline = scene->timeline();
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->animation("out")->startIndex, 20); // the including file's own wins
    // "in" is defined only in the included piece, so playing it shows that the piece's animations
    // and keys were merged into the one timeline.
    timeline->play("in", false);
    // Each step of 1/60 s moves on by one frame, so ten steps reach the key at frame 10, where x
    // is 50.
    for (int i = 0; i < 10; ++i) {
        timeline->step(1.0f / 60);
    }
    EXPECT_EQ(home->position(), Vec2(50, 0));
}

TEST(StageScene, DockedAndPercentNodesFollowTheRootSize)
{
    SceneFiles files;
    // Parses the text directly; the second argument is the name to use for it, and no such file is
    // written. SceneFiles is still needed to catch log lines.
    Ref<SceneFile> scene = SceneFile::parse(R"({"root": {"size": [640, 960], "children": [
    {"name": "tl", "size": [100, 50], "dock": "top-left", "margin": [10, 20]},
    {"name": "br", "size": [100, 50], "anchor": [0.5, 0.5], "dock": "bottom-right", "margin": 5},
    {"name": "mid", "size": [100, 50], "dock": "center", "margin": [0, 30]},
    {"name": "pc", "position": ["50%", "25%"], "size": ["100%", 10]},
  ]}})",
                                            "dock.stg");
    ASSERT_TRUE(scene) << files.lines.front();
    // Laid out at a size other than the file's 640 x 960, so positions worked out once from the
    // file's own size would fail below.
    scene->layout(qe::Size(480, 800));
    Node* root = scene->root();
    EXPECT_EQ(root->contentSize(), qe::Size(480, 800));
    // y grows upwards, so a top dock subtracts both the margin 20 and the height 50 from 800,
    // giving 730. A margin pair is x, then y.
    EXPECT_EQ(root->getChildByName("tl")->position(), Vec2(10, 800 - 20 - 50));
    // With a middle anchor the position is the node's centre, so half the size is added to the
    // margin: x is 425 and y is 30. A single margin number counts for both directions.
    EXPECT_EQ(root->getChildByName("br")->position(), Vec2(480 - 5 - 50, 5 + 25));
    // For a centred node the margin is a shift and not a gap: 30 moves it up, from 375 to 405.
    EXPECT_EQ(root->getChildByName("mid")->position(), Vec2(240 - 50, 400 - 25 + 30));
    EXPECT_EQ(root->getChildByName("pc")->position(), Vec2(240, 200));
    // Percent and plain numbers can be mixed in one pair: the width follows the root, the height
    // stays 10.
    EXPECT_EQ(root->getChildByName("pc")->contentSize(), qe::Size(480, 10));
}

TEST(StageScene, MalformedFileLogsOneLineWithItsNameAndPlaceAndGivesNothing)
{
    // One broken file: the name it is saved under, its text, and the piece of the error line that
    // must point to the trouble.
    struct Case
    {
        const char* file;
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"syntax.stg", "{\n  \"root\": {\n    \"name\": \"a\"\n    \"z\": 1}}", "syntax.stg: line 4, column 5"},
        {"type.stg", R"({"root": {"children": [{"position": [1]}]}})", "type.stg: root.children[0].position"},
        {"kind.stg", R"({"root": {"kind": "Spriet"}})", "kind.stg: root.kind: unknown kind"},
        {"typo.stg", R"({"root": {"colour": [1, 2, 3]}})", "typo.stg: root.colour: unknown property"},
        {"key.stg", R"({"root": {"keys": {"opacity": [[0]]}}})", "key.stg: root.keys.opacity[0]"},
        {"missing.stg", R"({"root": {"children": [{"include": "none.stg"}]}})",
         "missing.stg: root.children[0].include"},
        {"loop.stg", R"({"root": {"include": "loop.stg"}})", "loop.stg: includes itself"},
        {"outer.stg", R"({"root": {"include": "bad.stg"}})", "bad.stg: root: expected an object"},
        {"empty.stg", "", "empty.stg"},
        {"blank.stg", "  // nothing here\n", "blank.stg"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so lines starts out empty and errors of one case are not
        // counted in the next.
        SceneFiles files;
        files.write("bad.stg", R"({"root": 3})");
        files.write(c.file, c.text);
        EXPECT_FALSE(SceneFile::load(c.file)) << c.file;
        std::vector<std::string> errors;
        for (const std::string& line : files.lines) {
            // Other parts of the engine may log too; only lines that start this way count as load
            // errors.
            if (line.starts_with("scene file")) {
                errors.push_back(line);
            }
        }
        // Exactly one line, even when the failure comes up through an include: the outer file must
        // not report it again. Being fatal, the check also protects errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << c.file;
        EXPECT_NE(errors[0].find(c.place), std::string::npos) << errors[0];
    }
}

TEST_F(StageSceneTest, KeptPicturesStayFramesWhileTheirSceneLivesAndGoWithItWhenPicturesArePurged)
{
    SceneFiles files;
    files.picture("pics/kept.png", 8, 6);
    files.write("kept.stg", R"({"pictures": ["pics/kept.png"], "root": {"size": [64, 64]}})");
    qe::SpriteFrameCache* frames = qe::SpriteFrameCache::getInstance();
    qe::TextureCache* textures = qe::TextureCache::getInstance();
    Ref<SceneFile> scene = SceneFile::load("kept.stg");
    ASSERT_TRUE(scene);
    // Objects waiting in the pool still hold references, which would make a picture look used.
    // Each purge in this test is therefore preceded by a drain.
    qe::AutoreleasePool::drain();
    frames->removeFramesOfUnusedPictures();
    textures->removeUnusedTextures();
    EXPECT_TRUE(frames->hasSpriteFrame("pics/kept.png")) << "the scene still keeps its pictures";

    // Made while the scene is still alive, so the picture passes from one user to the other
    // without a moment in which nothing uses it.
    Ref<qe::Sprite> shown = qe::Sprite::createWithSpriteFrameName("pics/kept.png");
    scene = nullptr;
    qe::AutoreleasePool::drain();
    frames->removeFramesOfUnusedPictures();
    EXPECT_TRUE(frames->hasSpriteFrame("pics/kept.png")) << "a sprite still shows the picture";

    // The sprite was the last user. After this the same purge that spared the picture twice
    // removes both its frame and its texture.
    shown = nullptr;
    qe::AutoreleasePool::drain();
    frames->removeFramesOfUnusedPictures();
    textures->removeUnusedTextures();
    EXPECT_FALSE(frames->hasSpriteFrame("pics/kept.png"));
    EXPECT_EQ(textures->textureForKey("pics/kept.png"), nullptr);
}

} // namespace
