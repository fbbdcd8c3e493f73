// Grid nodes and their effects, read back from real GL: the bent picture, a paused shape, flattening, the page turn.

#include "render_gl_context.h"

#include "action/ActionManager.h"
#include "action/Composite.h"
#include "render/Texture2D.h"
#include "render/grid/Grid3D.h"
#include "render/grid/GridAction.h"
#include "render/grid/NodeGrid.h"
#include "render/grid/PageTurn3D.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace qe::test {
namespace {

// Any two of these differ by far more than the 24 that near() allows in some channel, so a pixel
// cannot pass for two of them.
const Color4B kRed{220, 40, 40, 255};
const Color4B kGreen{40, 200, 60, 255};
const Color4B kBlue{40, 60, 220, 255};

// The director drawing into the test's window.
class WindowView : public GLView
{
public:
    bool init()
    {
        setFrameSize({GLTest::kWidth, GLTest::kHeight});
        // The design size equals the frame size, so one point is one pixel and world points can be
        // looked up directly with atWorld().
        setDesignResolutionSize(GLTest::kWidth, GLTest::kHeight, ResolutionPolicy::NoBorder);
        return true;
    }
    // Nothing is shown on a screen: the tests read the picture through the renderer instead.
    void swapBuffers() override {}
    bool makeCurrent() override { return true; }
};

// Gives each test a fresh NodeGrid with the director pointing at the test window. Tests fill the
// grid, start an effect on it, move time with advance() and compare pictures from draw(). Time and
// drawing are separate here, so drawing again does not move an effect on.
class GridTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        director->reset();
        director->setOpenGLView(create<WindowView>());
        grid = NodeGrid::create();
        // The grid is not part of a running scene, so it is entered by hand, and left by hand in
        // TearDown().
        grid->onEnter();
    }
    void TearDown() override
    {
        // The actions are stopped and the grid let go before the director is reset and loses its
        // view. The base class drains the pool last, when nothing here refers to the nodes any
        // more.
        grid->stopAllActions();
        grid->onExit();
        grid = nullptr;
        director->reset();
        director->setOpenGLView(nullptr);
        GLTest::TearDown();
    }

    // Fills the window with 8-point cells coloured by `pick(column, row)`.
    void paint(const std::function<Color4B(int, int)>& pick)
    {
        // 128 / 8 gives 16 rows and 16 columns.
        for (int row = 0; row < kHeight / 8; ++row) {
            for (int column = 0; column < kWidth / 8; ++column) {
                LayerColor* cell = LayerColor::create(pick(column, row), 8, 8);
                cell->setPosition(column * 8.0f, row * 8.0f);
                grid->addChild(cell);
            }
        }
    }
    void checkerboard()
    {
        paint([](int column, int row) { return (column + row) % 2 ? kRed : kGreen; });
    }

    Ref<Image> draw(Node* under = nullptr)
    {
        renderer().beginFrame(Color4F(0, 0, 0, 1));
        if (under) {
            // Drawn before the grid, so it shows wherever the grid leaves the window uncovered.
            under->visit(renderer(), Mat4(1.0f), true);
        }
        grid->visit(renderer(), Mat4(1.0f), true);
        return frame();
    }

    // Frames of 1/60 s for every running action.
    static void advance(int frames)
    {
        ActionManager* actions = Director::getInstance()->actionManager();
        for (int i = 0; i < frames; ++i) {
            // Called before every update, so each turn of the loop counts as a frame of its own
            // for the manager.
            actions->startFrame();
            actions->update(1.0f / 60);
        }
    }

    // Pixels whose colour differs by more than a rounding error, `margin` pixels away from the sides.
    static int differing(const Image& a, const Image& b, int margin = 0)
    {
        int count = 0;
        for (int y = margin; y < a.height() - margin; ++y) {
            for (int x = margin; x < a.width() - margin; ++x) {
                const Rgba p = at(a, x, y), q = at(b, x, y);
                // The three channel differences are added and alpha is left out: 8 in each channel
                // makes 24 and still counts as equal.
                count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
            }
        }
        return count;
    }
    static bool near(Rgba p, Color4B c)
    {
        // Here every channel has to be within the limit by itself, unlike the sum in differing().
        return std::abs(p.r - c.r) < 24 && std::abs(p.g - c.g) < 24 && std::abs(p.b - c.b) < 24;
    }

    Director* director = Director::getInstance();
    Ref<NodeGrid> grid;
};

TEST_F(GridTest, WavesMoveThePictureAndPausingHoldsTheShape)
{
    checkerboard();
    Ref<Image> flat = draw();
    grid->runAction(Waves3D::create(10, {16, 16}, 2, 20));
    advance(20);
    Ref<Image> bent = draw();
    // A tenth of the 16384 pixels, so a few changed edges are not enough.
    EXPECT_GT(differing(*flat, *bent), kWidth * kHeight / 10);

    grid->pause();
    // Time goes on for the manager while the grid is paused, and the picture must stay the same as
    // before the pause.
    advance(30);
    EXPECT_EQ(differing(*bent, *draw()), 0);

    grid->resume();
    advance(30);
    EXPECT_GT(differing(*bent, *draw()), kWidth * kHeight / 20);
}

// Every vertex where the wave's own formula puts it: sin(2 pi waves t + place * 0.01) * amplitude, the place being
// x + y for the 3-D waves, y for swaying columns, x for swaying rows, and each for the liquid's x and y.
TEST_F(GridTest, WaveEffectsPutEveryVertexOnTheirFormula)
{
    constexpr float kSeconds = 10, kAmplitude = 20;
    constexpr int kWaves = 2, kFrames = 30;
    // 30 frames are 0.5 s of 10, so t is 0.05 and the angle 2 pi * 2 * 0.05, about 0.63 radians.
    const float angle = 2 * std::numbers::pi_v<float> * kWaves * (kFrames / 60.0f / kSeconds);
    const auto wave = [&](float place) { return std::sin(angle + place * 0.01f) * kAmplitude; };
    struct Case
    {
        const char* name;
        // A function rather than a ready action, so that each effect is created when its turn
        // comes.
        std::function<GridAction*()> make;
        std::function<Vec3(Vec3)> expected;
    };
    const Case cases[] = {
        {"waves 3d",
         [] {
             return Waves3D::create(kSeconds, {20, 12}, kWaves, kAmplitude);
         },
         [&](Vec3 p) { return p + Vec3(0, 0, wave(p.x + p.y)); }},
        {"waves",
         [] {
             return Waves::create(kSeconds, {20, 12}, kWaves, kAmplitude, true, true);
         },
         [&](Vec3 p) { return p + Vec3(wave(p.y), wave(p.x), 0); }},
        {"liquid",
         [] {
             return Liquid::create(kSeconds, {20, 12}, kWaves, kAmplitude);
         },
         [&](Vec3 p) { return p + Vec3(wave(p.x), wave(p.y), 0); }},
    };
    for (const Case& c : cases) {
        grid->runAction(c.make());
        advance(kFrames);
        Grid3D* lattice = grid->grid();
        ASSERT_TRUE(lattice) << c.name;
        // The liquid holds its border still.
        for (int j = 1; j < 12; ++j) {
            for (int i = 1; i < 20; ++i) {
                // The expected place is worked out from the flat vertex, so it does not depend on
                // how the effect bent the lattice in earlier frames.
                const Vec3 want = c.expected(lattice->originalVertex(i, j)), got = lattice->vertex(i, j);
                ASSERT_NEAR(got.x, want.x, 1e-3f) << c.name << " " << i << "," << j;
                ASSERT_NEAR(got.y, want.y, 1e-3f) << c.name << " " << i << "," << j;
                ASSERT_NEAR(got.z, want.z, 1e-3f) << c.name << " " << i << "," << j;
            }
        }
        // Ends this effect before the next case starts on the same grid.
        grid->stopAllActions();
    }
}

TEST_F(GridTest, TilesOutsideWhatWasDrawnAreSkippedWithoutChangingAPixel)
{
    // A small opaque square in a clear picture, on a lattice bent by a wave.
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4, 0);
    for (int y = 50; y < 70; ++y) {
        for (int x = 40; x < 64; ++x) {
            // Four bytes a pixel, row by row: the first pixel of the square, at x 40 and y 50,
            // starts at (50 * 128 + 40) * 4 = 25760.
            const size_t at = (size_t(y) * kWidth + x) * 4;
            pixels[at] = 220, pixels[at + 1] = 40, pixels[at + 2] = 40, pixels[at + 3] = 255;
        }
    }
    Ref<Texture2D> picture = create<Texture2D>();
    // The data must have its colours already multiplied by alpha. It does, since the pixels are
    // either fully opaque or all zero.
    ASSERT_TRUE(picture->initPremultiplied(kWidth, kHeight, pixels.data()));
    Ref<Grid3D> lattice = create<Grid3D>(GridSize{32, 32}, Size(kWidth, kHeight));
    ASSERT_TRUE(lattice);
    // 32 tiles need 33 vertices in each direction, hence the <=.
    for (int j = 0; j <= 32; ++j) {
        for (int i = 0; i <= 32; ++i) {
            const Vec3 flat = lattice->originalVertex(i, j);
            // Vertices move by up to 6 points sideways and 4 up or down, more than the 4 points of
            // a tile, so tiles land outside their flat place. What to skip has to be judged by the
            // picture a tile shows, not by where it lands.
            lattice->setVertex(i, j, flat + Vec3(6 * std::sin(flat.y / 9), 4 * std::cos(flat.x / 7), 0));
        }
    }
    const auto drawThrough = [&](const Rect& drawn) {
        renderer().beginFrame(Color4F(0, 0, 0, 1));
        lattice->draw(renderer(), picture.get(), drawn);
        return frame();
    };
    Ref<Image> whole = drawThrough(Rect(0, 0, kWidth, kHeight));
    // Exactly the square: x 40 to 63 and y 50 to 69. Tiles that show nothing of it may be left
    // out.
    Ref<Image> skipped = drawThrough(Rect(40, 50, 24, 20));
    // Naming only a corner as drawn leaves the square out. Without this check the comparison below
    // would also pass if both pictures were black.
    EXPECT_GT(differing(*whole, *drawThrough(Rect(0, 0, 1, 1))), 100) << "the square shows at all";
    EXPECT_EQ(differing(*whole, *skipped), 0);
}

TEST_F(GridTest, StoppingTheEffectOrStopGridFlattens)
{
    checkerboard();
    Ref<Image> flat = draw();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"stop the actions", [&] { grid->stopAllActions(); }},
        {"run StopGrid", [&] { grid->runAction(StopGrid::create()); }},
    };
    for (const auto& [way, stop] : ways) {
        SCOPED_TRACE(way);
        grid->runAction(Liquid::create(4, {4, 4}, 8, 7));
        advance(10);
        // Makes sure the effect really bent the picture, or being flat afterwards would prove
        // nothing.
        ASSERT_GT(differing(*flat, *draw()), 0);
        stop();
        // StopGrid is an action and needs the manager to run it before it can take effect. For the
        // other way the extra frames show that nothing bends the grid again.
        advance(10);
        EXPECT_FALSE(grid->grid()->isActive());
        EXPECT_EQ(differing(*flat, *draw()), 0);
        // Clears whatever actions are left, so the second way starts as the first did.
        grid->stopAllActions();
    }
}

TEST_F(GridTest, AnEffectRepeatedForeverStaysBentBetweenRounds)
{
    checkerboard();
    Ref<Image> flat = draw();
    // One round is 10 frames, so the 30 below include the ends of three rounds. At such an end the
    // wave's angle is a whole turn, but the part that grows with the place still bends the
    // picture, so a flat frame would mean the grid was switched off between rounds.
    grid->runAction(RepeatForever::create(Liquid::create(10.0f / 60, {4, 4}, 1, 7)));
    for (int frame = 1; frame <= 30; ++frame) {
        advance(1);
        EXPECT_GT(differing(*flat, *draw()), 0) << "frame " << frame;
    }
}

TEST_F(GridTest, VerticalWavesSwayColumnsAndHorizontalOnesRows)
{
    // Horizontal stripes: swaying sideways leaves them as they are (but at the sides), lifting rows moves them.
    paint([](int, int row) { return row % 2 ? kRed : kGreen; });
    Ref<Image> flat = draw();
    // One column and 200 rows, with the sideways sway alone turned on.
    grid->runAction(Waves::create(3, {1, 200}, 2, 8, false, true));
    advance(20);
    Ref<Image> swayed = draw();
    EXPECT_GT(differing(*flat, *swayed), 0);
    // The amplitude of 8 can uncover the sides by at most 8 pixels, so a margin of 10 leaves them
    // out and the stripes must match.
    EXPECT_EQ(differing(*flat, *swayed, 10), 0);
    grid->stopAllActions();
    // Now 200 columns and one row, with the lifting alone turned on: the stripes move up and down
    // by a different amount in each column.
    grid->runAction(Waves::create(3, {200, 1}, 2, 8, true, false));
    advance(20);
    EXPECT_GT(differing(*flat, *draw()), kWidth * kHeight / 10);
}

TEST_F(GridTest, PageTurnHalfWayShowsBothScenesAndTheBackOfThePage)
{
    Ref<Node> oldScene = LayerColor::create(kRed, kWidth, kHeight);
    Ref<Node> newScene = LayerColor::create(kBlue, kWidth, kHeight);
    grid->setTarget(oldScene);
    grid->runAction(PageTurn3D::create(1, {24, 24}));
    // One frame of 60 has hardly lifted the page, so both lower corners must still show the old
    // scene.
    advance(1);
    Ref<Image> start = draw(newScene);
    EXPECT_TRUE(near(atWorld(*start, 2, 2), kRed));
    EXPECT_TRUE(near(atWorld(*start, kWidth - 3, 2), kRed));

    // With the frame above this makes 30, half of the 1 s the turn takes.
    advance(29);
    Ref<Image> half = draw(newScene);
    EXPECT_TRUE(near(atWorld(*half, 2, kHeight - 3), kRed)) << "the top-left corner is still on the page";
    EXPECT_TRUE(near(atWorld(*half, kWidth - 3, 2), kBlue)) << "the bottom-right corner is uncovered";
    int paper = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba p = at(*half, x, y);
            // Neither scene can pass: the red one fails on green, with 40, and the blue one on
            // red, also with 40. What is counted is the lightened back of the page.
            paper += p.r > 140 && p.g > 110 && p.b > 100;
        }
    }
    EXPECT_GT(paper, kWidth * kHeight / 50) << "the turned part shows its pale back";
}

TEST_F(GridTest, PageTurnBackwardsBringsThePageDownFromNothing)
{
    Ref<Node> newScene = LayerColor::create(kBlue, kWidth, kHeight);
    grid->setTarget(LayerColor::create(kRed, kWidth, kHeight));
    // Reversed, the turn starts with the page gone, so both corners show the new scene. After 30
    // frames it has to look as the forward turn does half way.
    grid->runAction(PageTurn3D::create(1, {24, 24})->reverse());
    advance(1);
    Ref<Image> start = draw(newScene);
    EXPECT_TRUE(near(atWorld(*start, 2, kHeight - 3), kBlue));
    EXPECT_TRUE(near(atWorld(*start, kWidth - 3, 2), kBlue));
    advance(29);
    Ref<Image> half = draw(newScene);
    EXPECT_TRUE(near(atWorld(*half, 2, kHeight - 3), kRed));
    EXPECT_TRUE(near(atWorld(*half, kWidth - 3, 2), kBlue));
}

// Runs the page turn as a real scene change: the director steps the transition and draws it, and
// the fixture's own grid takes no part.
class PageTurnTest : public GridTest
{
protected:
    static Scene* coloured(Color4B color)
    {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(color, kWidth, kHeight));
        return scene;
    }
    Ref<Image> nextFrame()
    {
        director->mainLoop(1.0f / 60, true);
        // Read from the director's renderer, which drew this frame, and not through frame(), which
        // uses the fixture's.
        return Ref<Image>(director->renderer()->captureFrame());
    }
};

TEST_F(PageTurnTest, TheOldSceneCurlsAwayOverTheNewOneWithoutComingBack)
{
    director->runWithScene(coloured(kRed));
    // One loop makes the red scene the running one, so the transition has an old scene to turn
    // away.
    director->mainLoop(1.0f / 60, false);
    director->replaceScene(TransitionPageTurn::create(1, coloured(kBlue)));
    bool uncovered = false, bothAtHalf = false;
    // 70 frames are about 1.17 s, a little more than the 1 s of the transition, so its end and the
    // frames after it are covered.
    for (int frame = 0; frame < 70; ++frame) {
        Ref<Image> shown = nextFrame();
        const bool cornerBlue = near(atWorld(*shown, kWidth - 3, 2), kBlue);
        // Fails if the corner has been blue in an earlier frame and is not blue now. `uncovered`
        // is updated after the check and never goes back to false.
        EXPECT_FALSE(uncovered && !cornerBlue) << "frame " << frame << ": the old page came back";
        uncovered = uncovered || cornerBlue;
        if (frame == 30) {
            bothAtHalf = cornerBlue && near(atWorld(*shown, 2, kHeight - 3), kRed);
        }
    }
    EXPECT_TRUE(bothAtHalf);
    EXPECT_FALSE(director->isChangingScene());
    Ref<Image> end = nextFrame();
    // The top-left corner was still red half way, so blue here means the whole page has gone.
    EXPECT_TRUE(near(atWorld(*end, 2, kHeight - 3), kBlue));
}

} // namespace
} // namespace qe::test
