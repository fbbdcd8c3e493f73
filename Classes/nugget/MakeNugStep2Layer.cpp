/*
 * Plays the cutting step as a chain of callbacks, each stage starting the next when its animation
 * ends. The board rolls in, then a shared setup gives first one knife and then the other a cut
 * component, whose events move or reveal food, remove the line just cut and set the next one
 * blinking. After the second pass the board rises, waits to be tilted and pours its pieces into
 * the bowl; the last landing sends the board away and ends the step. The stages work on the
 * scene's named nodes and the two lists of lines, so init has to succeed before showUI runs.
 */
#include "MakeNugStep2Layer.h"

#include "CutComponent.h"
#include "FrameNowStatus.h"
#include "ScreenChanges.h"

#include "components/TouchAccleRoteComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "scene/Director.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeNugStep2Layer> registration{"MakeNugStep2Layer"};
const RegistHelp listed("MakeNugStep2Layer", [] { return MakeNugStep2Layer::create(); });

const std::string kCutSound = "sound/Cut food.mp3";
const std::string kPourSound = "sound/general/add batter.mp3";
const std::string kBreastLeft = "stagedeck/PNG/Chicken_Nuggets/4/cut_chickenbreast{}.png";
const char* const kBlade = "inner";

constexpr int kLineZOrder = 101;
constexpr int kStripZOrderStep = 10;
// The strips lie at 10, 20, 30 and 40, and the knife goes in between: it starts at 15, over strip
// 1 and under strip 2, and after cut 1 it is at 10 + 15 = 25. Its highest place is 45 after cut 3,
// still below the lines at 101.
constexpr int kKnifeZOrder = 15;
constexpr int kHintZOrder = 1000;
constexpr int kShadowZOrder = -1;

constexpr float kBoardStartOffset = 500;
constexpr float kBoardStartRotation = -180;
constexpr float kBoardFlight = 1.0f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kKnifeDelay = 1.0f;
constexpr float kKnifeFlight = 1.1f;
constexpr float kHintReach = 200;
constexpr float kBlinkHalf = 0.4f;
constexpr float kStripRise = 15;
constexpr float kStripSeconds = 0.25f;
constexpr float kPoseSeconds = 0.2f;

// The swap is timed to end together after one second: the knife moves 0.8 s and fades 0.2 s, the
// strips wait 0.6 s and fade 0.4 s, the new breast waits 0.8 s and appears in 0.2 s. Change these
// values together.
constexpr float kSwapSeconds = 0.8f;
constexpr float kSwapBeside = 100;
constexpr float kKnifeFade = 0.2f;
constexpr float kStripsWait = 0.6f;
constexpr float kStripsFade = 0.4f;
constexpr float kBreastWait = 0.8f;
constexpr float kBreastFade = 0.2f;

constexpr int kScatterRange = 100;
constexpr float kScatterStep = 0.3f;
constexpr float kLastScatter = 5;

constexpr float kAway = 1000;
constexpr float kKnifeLeaves = 1.0f;
constexpr float kBowlFlight = 0.9f;
const Vec2 kBoardUp{0, 400};
constexpr float kBoardUpSeconds = 1.3f;
constexpr float kBoardSmall = 0.8f;
constexpr float kBoardShrinks = 1.0f;

constexpr float kInclineAngle = 10;
constexpr float kInclineSeconds = 0.18f;
constexpr float kTipped = 90;
const Vec2 kTipUp{0, 150};
constexpr float kTipSeconds = 0.5f;
constexpr float kPourSoundDelay = 0.5f;
constexpr float kPieceFlight = 1.0f;
constexpr float kBoardLeaves = 1.0f;

// The blade saws a little while it advances; the cut component pauses and resumes it.
const Vec2 kSawStroke{0, 6};
constexpr float kSawSeconds = 0.08f;

// Gives 0 to 29.7 in steps of 0.3; it is never negative, so pieces are pushed only to the right.
float scatter()
{
    return float(std::rand() % kScatterRange) * kScatterStep;
}

} // namespace

bool MakeNugStep2Layer::init()
{
    if (!initStep(kSceneFile, {"incline", "bowl", "board", "content_1", "content_2", "knife_1", "knife_2"})) {
        return false;
    }
    firstLines.clear();
    secondLines.clear();
    for (int i = 1; i <= kLines; ++i) {
        // One round fetches line i for both passes, line1 together with line_1, so line i ends up
        // at index i - 1 of its list. nextLine counts on this order.
        for (auto [pattern, list] : {std::pair{"line{}", &firstLines}, std::pair{"line_{}", &secondLines}}) {
            Node* line = node(fmt::format(fmt::runtime(pattern), i));
            line->setVisible(false);
            line->setLocalZOrder(kLineZOrder);
            list->emplace_back(line);
        }
    }
    for (int i = 1; i <= kStrips; ++i) {
        node(fmt::format("food{}", i))->setLocalZOrder(kStripZOrderStep * i);
    }
    for (int i = 1; i <= kPieces; ++i) {
        node(fmt::format("cut_{}", i))->setVisible(false);
        node(fmt::format("bowl_{}", i))->setVisible(false);
    }
    node("bowl_shadow")->setLocalZOrder(kShadowZOrder);
    return true;
}

void MakeNugStep2Layer::showUI()
{
    Node* board = node("board");
    board->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The resting place is read before the board is moved away, because it is the target of the
    // flight. Starting at -180 degrees, the turn by +180 leaves the board at 0.
    Vec2 home = board->position();
    board->setPosition(home - Vec2(kBoardStartOffset, 0));
    board->setRotation(kBoardStartRotation);
    board->runAction(
        Sequence::create({Spawn::create({EaseElasticOut::create(MoveTo::create(kBoardFlight, home), kElasticPeriod),
                                         RotateBy::create(kBoardFlight, -kBoardStartRotation)}),
                          CallFunc::create([this] { contentCutOne(); })}));
}

void MakeNugStep2Layer::contentCutOne()
{
    // Caught in flight the knife would begin to cut where it passes and then be carried on: it listens once it is in.
    if (CutComponent* cut = startPass("content_1", "knife_1", firstLines, &MakeNugStep2Layer::firstCut,
                                      &MakeNugStep2Layer::cutOneEnd)) {
        cut->setEnabled(false);
    }
    ActionHelper::delayFunc(kKnifeDelay, this, [this] { knifeOneEnters(); });
}

void MakeNugStep2Layer::knifeOneEnters()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* knife = node("knife_1");
    knife->setVisible(true);
    ActionHelper::showBackInOut(
        knife, knife->position(), ShowDirection::Right, [this] { knifeOneArrived(); }, kKnifeFlight);
}

void MakeNugStep2Layer::knifeOneArrived()
{
    Node* knife = node("knife_1");
    if (Component* cut = knife->getComponent("CutComponent")) {
        cut->setEnabled(true);
    }
    Vec2 from = handPointAt(knife);
    hintMove(from, from + Vec2(kHintReach, 0));
}

// Strip number count is pushed up by 15 for each strip after it: strip 1 moves 45, strip 2 moves
// 30, strip 3 moves 15 and strip 4 stays, which opens equal gaps of 15 between them.
void MakeNugStep2Layer::firstCut(int count)
{
    log("---->{}", count);
    Node* knife = node("knife_1");
    knife->setLocalZOrder(kStripZOrderStep * count + kKnifeZOrder);
    nextLine(firstLines, count);
    node(fmt::format("food{}", count))
        ->runAction(MoveBy::create(kStripSeconds, Vec2(0, kStripRise * float(kStrips - count))));
    SoundPlayer::getInstance()->playEffect(kCutSound);
    saw(knife);
    // With two poses to a line, the next line starts at twice the count: cut2 after the first cut,
    // cut4 after the second. After the third there is no line left, and cut6 is not among the
    // poses.
    if (count >= kLines) {
        return;
    }
    FrameNowStatus* pose = FrameNowStatus::create("knife_1");
    pose->setSearchAction(studioLayer->getAction());
    if (FiniteTimeAction* turn = pose->createAction(kPoseSeconds, fmt::format("cut{}", 2 * count), "MoveTo")) {
        knife->runAction(turn);
    }
}

void MakeNugStep2Layer::cutOneEnd()
{
    Node* knife = node("knife_1");
    Vec2 beside = PlinthHelper::getLocationPosByOtherNode(knife, node("knife_2"), Vec2(0.5f, 0.5f));
    knife->runAction(Sequence::create({Spawn::create({RotateTo::create(kSwapSeconds, 0),
                                                      MoveTo::create(kSwapSeconds, beside + Vec2(kSwapBeside, 0))}),
                                       FadeOut::create(kKnifeFade), Hide::create()}));
    // The knife's own picture is see-through while it cuts; its blade fades with it.
    if (Node* blade = knife->getChildByName(kBlade)) {
        // The sawing loop repeats forever and would keep moving the blade while the knife is put
        // away.
        blade->stopAllActions();
        blade->runAction(Sequence::create({DelayTime::create(kSwapSeconds), FadeOut::create(kKnifeFade)}));
    }
    for (int i = 1; i <= kStrips; ++i) {
        node(fmt::format("food{}", i))
            ->runAction(Sequence::create({DelayTime::create(kStripsWait), FadeOut::create(kStripsFade)}));
    }
    Node* breast = node("content_2");
    breast->setOpacity(0);
    breast->setVisible(true);
    node("knife_2")->setVisible(true);
    breast->runAction(Sequence::create(
        {DelayTime::create(kBreastWait), FadeIn::create(kBreastFade), CallFunc::create([this] { secondReady(); })}));
}

// The second pass starts before its hint is shown: its start stops the hint, which would otherwise never be seen.
void MakeNugStep2Layer::secondReady()
{
    contentCutTwo();
    Node* knife = node("knife_2");
    Vec2 from = handPointAt(knife);
    hintMove(from, from - Vec2(0, kHintReach));
}

void MakeNugStep2Layer::contentCutTwo()
{
    startPass("content_2", "knife_2", secondLines, &MakeNugStep2Layer::secondCut, &MakeNugStep2Layer::secondEnd);
}

// Serves both passes; the member pointers carry what differs between them. The list must not be
// empty, as its first line is set blinking at once. If no component can be made, the caller gets
// null, with the content and the blinking line already showing.
CutComponent* MakeNugStep2Layer::startPass(const std::string& content, const std::string& knifeName,
                                           std::vector<Ref<Node>>& lines, void (MakeNugStep2Layer::*cutDone)(int),
                                           void (MakeNugStep2Layer::*passDone)())
{
    node(content)->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* knife = node(knifeName);
    knife->setLocalZOrder(kKnifeZOrder);
    std::vector<Vec2> points = cutPoints(knifeName);
    stopPrompt();
    blink(lines.front());
    CutComponent* cut = addCut(knife, points);
    if (!cut) {
        return nullptr;
    }
    cut->addListners(CutComponent::cut_count, [this, cutDone](ZRComponent*, OperateListner* event) {
        (this->*cutDone)(event->data.value<int>());
    });
    // The component is switched off before passDone runs, because both handlers send the knife
    // away with actions and the player should no longer steer it.
    cut->addListners(CutComponent::cut_end, [this, passDone](ZRComponent* cut, OperateListner*) {
        cut->setEnabled(false);
        (this->*passDone)();
    });
    return cut;
}

// Cut number count frees pieces 4 * (count - 1) + 1 to 4 * count, so 1 to 4, then 5 to 8, then 9
// to 12. After the third cut nothing uncut is left, so it also reveals 13 to 16, shifted 5
// further, and hides the picture of the rest.
void MakeNugStep2Layer::secondCut(int count)
{
    log("---->{}", count);
    Node* knife = node("knife_2");
    knife->setLocalZOrder(kStripZOrderStep * count + kKnifeZOrder);
    nextLine(secondLines, count);
    studioLayer->changeNode("food_cut", fmt::format(fmt::runtime(kBreastLeft), count));
    showPieces(kStrips * (count - 1) + 1, kStrips * count, 0);
    if (count == kLines) {
        node("food_cut")->setVisible(false);
        showPieces(kPieces - kStrips + 1, kPieces, kLastScatter);
    }
    SoundPlayer::getInstance()->playEffect(kCutSound);
    saw(knife);
}

void MakeNugStep2Layer::showPieces(int first, int last, float extra)
{
    for (int i = first; i <= last; ++i) {
        Node* piece = node(fmt::format("cut_{}", i));
        piece->setVisible(true);
        piece->runAction(MoveBy::create(kStripSeconds, Vec2(scatter() + extra, 0)));
    }
}

void MakeNugStep2Layer::secondEnd()
{
    Node* knife = node("knife_2");
    knife->runAction(Sequence::create({MoveBy::create(kKnifeLeaves, Vec2(kAway, 0)), Hide::create()}));
    Node* bowl = node("bowl");
    bowl->setVisible(true);
    ActionHelper::showEaseElastic(bowl, bowl->position(), ShowDirection::Right, {}, kBowlFlight);
    node("board")->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(kBoardUpSeconds, kBoardUp), ScaleTo::create(kBoardShrinks, kBoardSmall)}),
         CallFunc::create([this] { bowlAction(); })}));
}

void MakeNugStep2Layer::bowlAction()
{
    Node* incline = node("incline");
    incline->runAction(ActionHelper::createRoteAction(kInclineAngle, kInclineSeconds));
    incline->setVisible(true);
    incline->setLocalZOrder(kHintZOrder);
    auto* tilt = TouchAccleRoteComponent::create();
    if (!tilt) {
        return;
    }
    tilt->setEndRote(kTiltEnd);
    node("board")->addComponent(tilt);
    tilt->addListners(ACCLE_ROTE_END, [this](ZRComponent* tilt, OperateListner*) {
        // Switched off at the first end event, so that the board tips and pours once.
        tilt->setEnabled(false);
        boardTipped();
    });
}

// RotateTo goes to an absolute 90 degrees, whatever angle the tilting left. Pouring waits for this
// move to end, because pour works out the targets from where the nodes stand at that moment.
void MakeNugStep2Layer::boardTipped()
{
    node("incline")->setVisible(false);
    node("board")->runAction(
        Sequence::create({Spawn::create({RotateTo::create(kTipSeconds, kTipped), MoveBy::create(kTipSeconds, kTipUp)}),
                          CallFunc::create([this] { pour(); })}));
}

void MakeNugStep2Layer::pour()
{
    ActionHelper::delayFunc(kPourSoundDelay, this, [] { SoundPlayer::getInstance()->playEffect(kPourSound); });
    for (int i = 1; i <= kPieces; ++i) {
        Node* piece = node(fmt::format("cut_{}", i));
        Node* place = node(fmt::format("bowl_{}", i));
        Vec2 to = PlinthHelper::getLocationPosByOtherNode(piece, place, Vec2(0.5f, 0.5f));
        piece->runAction(Sequence::create(
            {EaseSineOut::create(MoveTo::create(kPieceFlight, to)), CallFunc::create([this, i] { pieceLanded(i); })}));
    }
}

// Swaps the flying piece for its counterpart in the bowl. The flights start together and last one
// second each, so the landing of piece 16 stands for the whole batch and sends the board off.
void MakeNugStep2Layer::pieceLanded(int i)
{
    node(fmt::format("cut_{}", i))->setVisible(false);
    node(fmt::format("bowl_{}", i))->setVisible(true);
    if (i == kPieces) {
        node("board")->runAction(Sequence::create(
            {MoveBy::create(kBoardLeaves, Vec2(kAway, 0)), CallFunc::create([this] { boardLeaves(); })}));
    }
}

void MakeNugStep2Layer::boardLeaves()
{
    finish([] { ScreenChanges::request("MakeNugStep2Layer.done"); });
}

void MakeNugStep2Layer::addCompoent()
{
    Node* target = node("machine_rotate");
    if (!target) {
        return;
    }
    dragOnto(node("bowl"), target);
}

std::vector<Vec2> MakeNugStep2Layer::cutPoints(const std::string& knife) const
{
    FrameNowStatus* pose = FrameNowStatus::create(knife);
    pose->setSearchAction(studioLayer->getAction());
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * kLines; ++i) {
        points.push_back(pose->searchPostion(fmt::format("cut{}", i)));
    }
    return points;
}

CutComponent* MakeNugStep2Layer::addCut(Node* knife, const std::vector<Vec2>& points)
{
    CutComponent* cut = CutComponent::create();
    if (!cut) {
        return nullptr;
    }
    // The rectangle is measured in world coordinates at this moment, so the board has to be at
    // rest when a pass starts. The second pass measures content_1 too, which therefore has to stay
    // in place after its strips fade.
    cut->setTarget(ZRRect::create(PlinthHelper::getNodeRectInWorld(node("content_1"))));
    cut->setCutPoints(points);
    knife->addComponent(cut);
    if (ZRComponent* drag = cut->getComponent("TouchMoveComponent")) {
        drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    }
    cut->addListners(CutComponent::move_to_target, [knife](ZRComponent*, OperateListner*) { saw(knife); });
    return cut;
}

// Counts start at 1 and indices at 0: count 1 removes lines[0] and starts lines[1], while count 3
// removes the last line and starts none. A removed line keeps its slot in the list, so later
// indices do not shift.
void MakeNugStep2Layer::nextLine(std::vector<Ref<Node>>& lines, int count)
{
    if (count < 1 || count > int(lines.size())) {
        return;
    }
    lines[count - 1]->stopAllActions();
    lines[count - 1]->removeFromParent();
    if (count < int(lines.size())) {
        blink(lines[count]);
    }
}

void MakeNugStep2Layer::blink(Node* line)
{
    line->runAction(RepeatForever::create(Sequence::create(
        {Show::create(), DelayTime::create(kBlinkHalf), Hide::create(), DelayTime::create(kBlinkHalf)})));
}

// The cut component stops the blade's actions at each finished cut and pauses them while it stands.
void MakeNugStep2Layer::saw(Node* knife)
{
    Node* blade = knife->getChildByName(kBlade);
    if (!blade) {
        return;
    }
    // A loop still running would add its strokes to those of the new one.
    blade->stopAllActions();
    blade->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kSawSeconds, kSawStroke), MoveBy::create(kSawSeconds, -kSawStroke)})));
    // The loop begins paused, so the blade stands still until the cut component resumes it.
    Director::getInstance()->actionManager()->pauseTarget(blade);
}
