/*
 * Checks, against live engine instances, how the visible area is derived from a frame size, how
 * nodes are placed, moved and walked across parents, and when music and effects start. The layout
 * test hands the director a view that is only a size, the node tests build small trees whose world
 * positions can be worked out by hand, and the sound test listens to the audio engine's start
 * events. The director, resource root and audio engine are shared, so what a test sets there stays
 * until something replaces it. Tests that build nodes drain the autorelease pool at their end.
 */
#include "helpers/JQVisibleRect.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"

#include "audio/AudioEngine.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Node.h"
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using qe::Node;
using qe::Ref;
using qe::Vec2;

namespace {

// A frame of a given size without a GL context.
class FrameOnly : public qe::GLView
{
public:
    bool init(qe::Size pixels)
    {
        setFrameSize(pixels);
        return true;
    }
    void swapBuffers() override {}
    // Reports that no context was made current; the layout sums need only the size stored by init.
    bool makeCurrent() override { return false; }
};

// Scaling by ratios such as 1080 / 640 leaves rounding in the floats, so points are compared per
// component within a tolerance.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The position is where the anchor sits in the parent, so {0.5, 0.5} places the box by its centre
// and {0, 0} by its lower-left corner.
Node* box(Vec2 position, qe::Size size, Vec2 anchor)
{
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

} // namespace

TEST(JQVisibleRectTest, TheDesignAreaShowsWholeOnEveryFrame)
{
    struct Case
    {
        qe::Size frame;
        float scale;
        qe::Size real;
        Vec2 offset;
    };
    // The smaller of the two frame-to-design ratios sets the scale, and the room left over is
    // split evenly. For 1080x1920 the ratios are 1.6875 and 2, so the visible height is 1920 /
    // 1.6875 = 1137.78 and the offset (1137.78 - 960) / 2 = 88.89. For 1536x2048 they are 2.4 and
    // 2.1333, so the width is 720 and the offset 40.
    for (const Case& c : {Case{{1080, 1920}, 1.6875f, {640, 1137.7778f}, {0, 88.8889f}},
                          Case{{1536, 2048}, 2.1333333f, {720, 960}, {40, 0}}}) {
        auto* director = qe::Director::getInstance();
        director->setOpenGLView(qe::create<FrameOnly>(c.frame));
        // The results depend on the frame, so the view has to be in place before this call.
        JQVisibleRect::setupVisibleRect(640, 960);
        EXPECT_EQ(JQVisibleRect::getDesignSize(), qe::Size(640, 960));
        // This is the inverse of the scale in the table: 1 / 1.6875 = 0.5926 for the first frame.
        EXPECT_NEAR(JQVisibleRect::getRealDesignScale(), 1 / c.scale, 1e-5);
        EXPECT_NEAR(JQVisibleRect::getRealDesignSize().width, c.real.width, 1e-3);
        EXPECT_NEAR(JQVisibleRect::getRealDesignSize().height, c.real.height, 1e-3);
        expectNear(JQVisibleRect::getDesignOffset(), c.offset);
        EXPECT_NEAR(director->visibleSize().width, c.real.width, 1e-2);
        EXPECT_NEAR(director->visibleSize().height, c.real.height, 1e-2);
        expectNear(JQVisibleRect::getDesignCenter(), {320, 480});
        expectNear(JQVisibleRect::getCenterOfScene(), {c.real.width / 2, c.real.height / 2}, 1e-2f);
        EXPECT_EQ(JQVisibleRect::getFrameSize(), qe::Size());

        // A design point near the top right keeps its distance from those borders.
        expectNear(
            JQVisibleRect::getPositionAdapted({600, 900}, JQVisibleRect::kBorderRight | JQVisibleRect::kBorderTop),
            Vec2(600, 900) + 2.0f * c.offset);
        // Left and bottom meet at the origin of the visible area, so a point tied to them is not
        // shifted.
        expectNear(
            JQVisibleRect::getPositionAdapted({10, 20}, JQVisibleRect::kBorderLeft | JQVisibleRect::kBorderBottom),
            {10, 20});
        Ref<Node> node(box({0, 0}, {100, 50}, {0.5f, 0.5f}));
        // The margins run from the border to the near edge of the box, so half the box comes off
        // as well: on the 720x960 area x = 720 - 10 - 50 = 660 and y = 960 - 20 - 25 = 915.
        expectNear(JQVisibleRect::getPosition(node, 10, 20, JQVisibleRect::kBorderRight, JQVisibleRect::kBorderTop),
                   {c.real.width - 10 - 50, c.real.height - 20 - 25}, 1e-2f);
        // The rectangle bounds the anchor, not the box: half a width in from either side keeps the
        // 100x50 box wholly visible.
        qe::Rect move = JQVisibleRect::getMoveRect(node);
        expectNear(move.origin, {50, 25});
        EXPECT_NEAR(move.maxX(), c.real.width - 50, 1e-2);
    }
    qe::AutoreleasePool::drain();
}

TEST(PlinthHelperTest, PutsOneNodeOnAnother)
{
    Ref<Node> root(Node::create());
    Node* parent = box({100, 100}, {200, 200}, {0, 0});
    parent->setScale(2);
    root->addChild(parent);
    Node* cornerAnchored = box({30, 40}, {60, 20}, {0, 0});
    Node* centred = box({300, 200}, {60, 20}, {0.5f, 0.5f});
    Node* mover = box({0, 0}, {10, 10}, {0.5f, 0.5f});
    parent->addChild(cornerAnchored);
    root->addChild(centred);
    parent->addChild(mover);

    // (0.5, 0.5) means the other node's anchor: the lower-left corner here, not the centre.
    Vec2 onCorner = PlinthHelper::getLocationPosByOtherNode(mover, cornerAnchored, {0.5f, 0.5f});
    expectNear(onCorner, {30, 40});
    // Slightly off the special pair, the fraction is measured over the size: 30 + 0.5 * 60 = 60
    // and 40 + 0.51 * 20 = 50.2.
    expectNear(PlinthHelper::getLocationPosByOtherNode(mover, cornerAnchored, {0.5f, 0.51f}), {60, 50.2f});
    // The centred node's anchor is its centre, given in the mover's parent space (scale 2, at 100, 100).
    expectNear(PlinthHelper::getLocationPosByOtherNode(mover, centred, {0.5f, 0.5f}), {100, 50});
    // The box spans 270 to 330 by 190 to 210 around its centre, so (1, 1) is its upper-right
    // corner.
    expectNear(PlinthHelper::getNodeWordPos(centred, {1, 1}), {330, 210});

    qe::Rect rect = PlinthHelper::getNodeRectInWorld(cornerAnchored);
    // The parent's place and scale carry the origin to 100 + 2 * 30 = 160 and 100 + 2 * 40 = 180,
    // while the size stays the node's own, not doubled.
    expectNear(rect.origin, {160, 180});
    EXPECT_EQ(rect.size, qe::Size(60, 20));
    qe::AutoreleasePool::drain();
}

TEST(PlinthHelperTest, ReAddNodeKeepsTheAnchorWhereItWasOnTurnedAndScaledParents)
{
    Ref<Node> root(Node::create());
    Node* from = box({50, 60}, {100, 100}, {0, 0});
    root->addChild(from);
    Node* to = box({400, 300}, {80, 40}, {0.5f, 0.5f});
    // With a turn and an uneven scale, a plain offset between the parents cannot keep the place;
    // the world point has to go back through this node's whole transform.
    to->setRotation(30);
    to->setScale(1.5f, 0.5f);
    root->addChild(to);
    Node* moved = box({20, 30}, {40, 40}, {0.5f, 0.5f});
    moved->setLocalZOrder(7);
    from->addChild(moved);

    // Taken before the move, as the old parent is needed for it: 50 + 20 = 70 and 60 + 30 = 90.
    Vec2 before = moved->convertToWorldSpace(moved->anchorPointInPoints());
    PlinthHelper::reAddNode(moved, to);
    EXPECT_EQ(moved->parent(), to);
    EXPECT_EQ(moved->localZOrder(), 7);
    expectNear(moved->convertToWorldSpace(moved->anchorPointInPoints()), before);
    expectNear(before, {70, 90});

    // A null on either side leaves the node under its present parent.
    PlinthHelper::reAddNode(moved, nullptr);
    PlinthHelper::reAddNode(nullptr, to);
    EXPECT_EQ(moved->parent(), to);
    qe::AutoreleasePool::drain();
}

TEST(PlinthHelperTest, VisitsParentsFirstAndCopesWithChangesOnTheWay)
{
    Ref<Node> root(Node::create());
    root->setName("root");
    for (const char* name : {"a", "b"}) {
        Node* child = Node::create();
        child->setName(name);
        root->addChild(child);
    }
    Node* grandchild = Node::create();
    grandchild->setName("a1");
    root->getChildByName("a")->addChild(grandchild);

    std::vector<std::string> order;
    // The callback detaches "a" while its siblings are being walked. The walk must still reach a1
    // beneath it, and must not skip b, which moves up a place.
    PlinthHelper::visitAllNode(root, [&](Node* node) {
        order.push_back(node->name());
        if (node->name() == "a") {
            node->removeFromParent();
        }
    });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(PlinthHelper::findNode_if(root, [](Node* n) { return n->name() == "b"; }), root->getChildByName("b"));
    // a1 left the tree together with "a", and a search without a match gives null.
    EXPECT_EQ(PlinthHelper::findNode_if(root, [](Node* n) { return n->name() == "a1"; }), nullptr);
    qe::AutoreleasePool::drain();
}

TEST(PlinthHelperTest, ReadsPointsAndRects)
{
    expectNear(PlinthHelper::stringToPoint("{12.5, -3}"), {12.5f, -3});
    EXPECT_EQ(PlinthHelper::stringToPoints("{1,2},{3,4},{5,6}").size(), 3u);
    qe::Rect r = PlinthHelper::stringToRect("{{1,2},{30,40}}");
    EXPECT_EQ(r, qe::Rect(1, 2, 30, 40));
    EXPECT_EQ(PlinthHelper::stringToInt("42"), 42);
    EXPECT_EQ(PlinthHelper::createByhsv("a.png", 0, 0, 0), nullptr);
}

TEST(SoundPlayerTest, TheSameMusicIsNotRestartedAndVolumesStayInPlay)
{
    namespace fs = std::filesystem;
    // The process id keeps simultaneous runs out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("qe_sound_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sound");
    for (const char* name : {"sound/chicken.mp3", "sound/chessy.mp3", "sound/stir.mp3"}) {
        std::ofstream(dir / name) << "x";
    }
    qe::FileUtils::getInstance()->setResourceRoot(dir.string());
    auto* audio = qe::AudioEngine::getInstance();
    audio->start(true);
    std::vector<qe::SoundStart> starts;
    audio->setStartListener([&](const qe::SoundStart& s) { starts.push_back(s); });

    SoundPlayer* player = SingleInstance<SoundPlayer>::getInstance();
    EXPECT_EQ(player, SingleInstance<SoundPlayer>::getInstance());
    player->playBackGroundMusic("sound/chicken.mp3");
    // Asking for the tune that is already playing must add no start event.
    player->playBackGroundMusic("sound/chicken.mp3");
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(audio->playingMusic(), "sound/chicken.mp3");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.8f);
    player->playBackGroundMusic("sound/chessy.mp3");
    // Stops the test when the second start is absent, since the next line indexes starts[1].
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[1].music && starts[1].loop);
    EXPECT_EQ(audio->playingMusic(), "sound/chessy.mp3");
    // Once stopped, the same tune starts again when asked for.
    player->stopBackGroundMusic();
    player->playBackGroundMusic("sound/chessy.mp3");
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(audio->playingMusic(), "sound/chessy.mp3");

    int loop = player->playEffectLoop("sound/stir.mp3");
    EXPECT_GT(loop, 0);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 1.0f);
    EXPECT_EQ(audio->playingLoops(), std::vector<std::string>{"sound/stir.mp3"});
    player->stopEffectLoop(loop);
    EXPECT_TRUE(audio->playingLoops().empty());

    // The listener refers to the local vector, so it has to go before the vector does.
    audio->setStartListener(nullptr);
    fs::remove_all(dir);
}
