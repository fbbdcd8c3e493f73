/*
 * Plays the cooking of the potatoes as a chain of timers and touches. The stove knob lights the
 * fire, then the pot and the potato bowl come in. Each finished pour reaches fallEnd, which brings
 * the next containers and, after the fourth pour, calls boil. There the raw pieces fade out under
 * the cooked picture; the colander then falls in, a swipe drains the potatoes and handOff leaves
 * the screen. The potato chunks carry physics bodies with one collision bit in the bowl and
 * another in the pot.
 */
#include "meltbakeAddIngredients.h"

#include "meltbakeFoodData.h"
#include "meltbakeMotions.h"

#include "ScreenChanges.h"
#include "adloading/AdLoadingLayerBase.h"
#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerCustom.h"
#include "particles/ParticleSystem.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Widget.h"

#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <vector>

using namespace qe;

namespace {
const RegistHelp listed("meltbakeAddIngredients", [] { return meltbakeAddIngredients::create(); });

const std::string kMusic = "sound/chessy.mp3";
const std::string kChunkName = "potatoFood";
const std::string kColander = "meltbake/PNG/1-2/colander.png";
const std::string kCooked = "meltbake/PNG/1-2/potatoes1.png";
// Shown later, when the stove is lit, the potatoes are cooked and the colander comes: decoded ahead, so that
// none is decoded in the frame that shows it.
const std::vector<std::string> kLaterPictures = {"meltbake/PNG/1-2/fire1.png", "meltbake/PNG/1-2/fire2.png", kCooked,
                                                 kColander, "particles/steam.png"};
// Each flame ring's picture is one tongue, turned round the ring's centre: a picture of the whole ring blended its
// square every frame, most of it the empty middle under the pot. The centre lies the ring's inner radius below the
// tongue's foot, which stands kTongueFoot points above the bottom of its picture.
struct FlameRing
{
    // Distance in points from the ring's centre to the foot of a tongue.
    float innerRadius;
    // Degrees by which the whole ring is turned.
    float turn;
};
// 24 tongues stand 360 / 24 = 15 degrees apart, so a turn of 7.5 puts the second ring's tongues
// midway between those of the first.
constexpr FlameRing kFlameRings[] = {{195, 0}, {205, 7.5f}};
constexpr float kTongueFoot = 4;
constexpr int kTongues = 24;
constexpr float kEntrance = 0.9f;
constexpr float kPulse = 0.5f;
constexpr float kFireAppear = 0.4f;
constexpr float kGlowIn = 1.2f;
constexpr float kGlowBreath = 2;
constexpr uint8_t kGlowLow = 150;
constexpr float kPotDelay = 2.6f;
constexpr float kPotatoDelay = 3.5f;
constexpr float kChunkRadius = 16;
constexpr float kPotChunkRadius = 20;
// Each value serves as both category and collision mask, so chunks already in the pot and chunks
// still in the bowl do not push each other.
constexpr unsigned kBowlBits = 1;
constexpr unsigned kPotBits = 2;
const Vec2 kSpout{31.89f, 241.81f};
constexpr float kSpoutDelay = 0.5f;
constexpr float kSpoutSlide = 2.5f;
constexpr float kFillSeconds = 2.2f;
constexpr float kGarlicDrop = 0.8f;
constexpr float kSaltWait = 0.7f;
constexpr float kSaltSettle = 2;
constexpr float kSmokeDelay = 2;
constexpr float kWaterLeaves = 0.8f;
constexpr float kOthersLeave = 0.6f;
constexpr int kPours = 4;
constexpr float kBoilFade = 9;
constexpr float kCookedIn = 7.2f;
constexpr float kColanderFall = 0.8f;
constexpr int kColanderZ = -31;
constexpr int kWaterZ = -30;
const Vec2 kDrainMove{0, -70};
constexpr float kDrainSeconds = 0.7f;
constexpr float kDrainScale = 1.1f;
constexpr int kLiftedZ = 10;
constexpr float kHandOffDelay = 2.5f;
constexpr float kHintDrop = 80;
constexpr float kHintSeconds = 0.8f;

// Outlines, in points from each node's anchor point.
const std::vector<Vec2> kPotatoBowlOutline{{-85.4f, 129.3f}, {-144.8f, 37.8f}, {-117.6f, -66.7f}, {-49.3f, -114.9f},
                                           {67.5f, -98.3f},  {127.6f, 0},      {111.3f, 88.4f},   {44.7f, 142.7f}};
const std::vector<Vec2> kPotOutline{{-165.3f, 233.7f}, {-234.4f, 164.4f}, {-263.8f, 73.1f},
                                    {-234.8f, -23.4f}, {-174.2f, -93.5f}, {-43.2f, -118.6f},
                                    {94.9f, -25.5f},   {107.7f, 157.7f},  {20.7f, 235.2f}};

// The ring's picture at the centre of `fire`, with the 23 other tongues as its children.
Sprite* addFlameRing(const std::string& picture, const FlameRing& ring, Node* fire)
{
    Sprite* first = PlinthHelper::AddSprite(picture, fire, PlinthHelper::getNodeCenterLocal(fire));
    if (!first) {
        return nullptr;
    }
    // The anchor lies below the picture, at the ring's centre, so turning a tongue swings it round
    // the ring. For a picture 100 points tall and a radius of 195, y is (4 - 195) / 100 = -1.91:
    // the centre is 191 points under the bottom edge and 195 under the foot.
    first->setAnchorPoint(Vec2(0.5f, (kTongueFoot - ring.innerRadius) / first->contentSize().height));
    first->setRotation(ring.turn);
    for (int k = 1; k < kTongues; ++k) {
        Sprite* tongue = Sprite::createWithSpriteFrame(first->spriteFrame());
        tongue->setAnchorPoint(first->anchorPoint());
        // A child's position counts from its parent's lower left corner, and there the first
        // tongue's anchor in points is the ring's centre.
        tongue->setPosition(first->anchorPointInPoints());
        // Tongue 6 stands at 90 degrees. Being children, the tongues follow the first one's turn
        // and visibility, so a single Show reveals the whole ring.
        tongue->setRotation(360.0f * float(k) / kTongues);
        first->addChild(tongue);
    }
    return first;
}

int randomIn(int low, int high)
{
    // Both ends are included: randomIn(1, 3) takes rand() % 3, which is 0 to 2, and gives 1, 2 or
    // 3. high must not be below low, as the divisor could then become 0.
    return low + std::rand() % (high - low + 1);
}

PhysicsBody* chunkBody(float radius, unsigned bits)
{
    PhysicsBody* body = PhysicsBody::createCircle(radius);
    // The body ignores the world's gravity, so a chunk is moved by contacts and actions alone and
    // does not sink to one side of the outline.
    body->setGravityEnable(false);
    body->setCategoryBitmask(bits);
    body->setCollisionBitmask(bits);
    return body;
}

Node* findBelow(Node* root, const std::string& name)
{
    return PlinthHelper::findNode_if(root, [&name](Node* n) { return n->name() == name; });
}
} // namespace

bool meltbakeAddIngredients::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    meltbake::openScene(this, studioLayer, kSceneFile, fingerPrompt,
                        {"oven", "bowl", "fire", "water", "grafic", "salt", "potato"});
    TextureCache::getInstance()->preload(kLaterPictures);
    // The knob takes no touch while the oven flies in; ovenArrived turns it on.
    if (auto* knob = dynamic_cast<Widget*>(node("btn"))) {
        knob->setEnabled(false);
    }
    return true;
}

void meltbakeAddIngredients::onEnterTransitionDidFinish()
{
    BaseMakeLayer::onEnterTransitionDidFinish();
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
    EventDispatcher* events = Director::getInstance()->eventDispatcher();
    // Both listeners capture this, so they must not outlive the layer; they are kept in
    // adListeners for onExit to remove.
    adListeners.emplace_back(
        events->addCustomEventListener(AdLoadingLayerBase::ADS_SHOW, [this](EventCustom*) { enableBodies(false); }));
    adListeners.emplace_back(
        events->addCustomEventListener(AdLoadingLayerBase::ADS_CLOSE, [this](EventCustom*) { enableBodies(true); }));
    if (Scene* running = scene(); running && running->physicsWorld()) {
        running->physicsWorld()->setGravity(Vec2(0, 0));
        running->physicsWorld()->setDebugDraw(false);
    }
    Node* oven = node("oven");
    // The oven's scene position is the goal of the flight. The flight is set up first and the oven
    // made visible after it.
    ActionHelper::showBackOut(
        oven, oven->position(), ShowDirection::Left, [this] { ovenArrived(); }, kEntrance);
    oven->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
}

void meltbakeAddIngredients::onExit()
{
    EventDispatcher* events = Director::getInstance()->eventDispatcher();
    for (const Ref<EventListenerCustom>& listener : adListeners) {
        events->removeEventListener(listener.get());
    }
    // The list is emptied as well, so entering again would start from fresh listeners and not
    // remove old ones twice.
    adListeners.clear();
    BaseMakeLayer::onExit();
}

void meltbakeAddIngredients::enableBodies(bool on)
{
    // The visit takes in every node below the layer, so the outlines of the bowl and the pot are
    // switched along with the chunks.
    PlinthHelper::visitAllNode(this, [on](Node* n) {
        if (PhysicsBody* body = n->physicsBody()) {
            body->setEnabled(on);
        }
    });
}

void meltbakeAddIngredients::ovenArrived()
{
    auto* knob = dynamic_cast<Widget*>(node("btn"));
    knob->setEnabled(true);
    knob->setTouchEnabled(true);
    // The knob's centre is converted into the space of the prompt's position, as the two need not
    // share a parent.
    fingerPrompt->setPosition(PlinthHelper::getLocationPosByOtherNode(fingerPrompt, knob, Vec2(0.5f, 0.5f)));
    fingerPrompt->setVisible(true);
    fingerPrompt->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(kPulse, 1.05f), ScaleTo::create(kPulse, 0.95f)})));
}

void meltbakeAddIngredients::touchEnd(Widget* widget)
{
    if (widget->name() == "btn") {
        // Touch goes off with the first tap, so the flames, the sound and the two timers of
        // lightStove are started once.
        widget->setTouchEnabled(false);
        stopPrompt();
        lightStove();
    }
}

void meltbakeAddIngredients::lightStove()
{
    Node* fire = node("fire");
    fire->setVisible(true);
    for (int i = 1; i <= 2; ++i) {
        Sprite* flame = addFlameRing(fmt::format("meltbake/PNG/1-2/fire{}.png", i), kFlameRings[i - 1], fire);
        if (flame) {
            flame->setVisible(false);
            // The first ring appears after 0.4 s and the second after 0.8 s; until then each is
            // hidden.
            flame->runAction(Sequence::create({DelayTime::create(kFireAppear * i), Show::create()}));
        }
    }
    // The id is kept because handOff passes the running sound on at the end.
    loopSoundId = studioLayer->playNodeSound("fireBack");
    Node* glow = node("fireBack");
    glow->runAction(FadeIn::create(kGlowIn));
    // RepeatForever has no finite length and cannot be a step of a Sequence, so a callback starts
    // it once the 1.2 s fade-in is over. The glow then swings between opacity 255 and 150, 4 s a
    // round.
    glow->runAction(Sequence::create({DelayTime::create(kGlowIn), CallFunc::create([glow] {
                                          glow->runAction(RepeatForever::create(Sequence::create(
                                              {FadeTo::create(kGlowBreath, kGlowLow), FadeIn::create(kGlowBreath)})));
                                      })}));
    // The potatoes follow the pot by 3.5 - 2.6 = 0.9 s, the length of one entrance.
    ActionHelper::delayFunc(kPotDelay, this, [this] { showBowl(); });
    ActionHelper::delayFunc(kPotatoDelay, this, [this] { showPotato(); });
}

void meltbakeAddIngredients::showPotato()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* potato = node("potato");
    ActionHelper::showBackOut(
        potato, potato->position(), ShowDirection::Left,
        [this, potato] {
            // The bowl becomes draggable only on landing, so it cannot be caught in flight.
            createDraOperate(potato)->setNeedGravity(false);
            showAddPrompt();
        },
        kEntrance);
    potato->setVisible(true);
    // The chunks are made the bowl's children as its flight begins, so they travel in with it.
    fillPotatoBowl();
}

void meltbakeAddIngredients::fillPotatoBowl()
{
    Node* potato = node("potato");
    // An edge polygon is a hollow outline: it holds the chunks inside, where a solid body would
    // push them out.
    potato->setPhysicsBody(PhysicsBody::createEdgePolygon(kPotatoBowlOutline));
    Vec2 centre = PlinthHelper::getNodeCenterLocal(potato);
    for (int i = 0; i < kChunks; ++i) {
        Sprite* chunk =
            Sprite::createWithSpriteFrameName(fmt::format("meltbake/PNG/1-2/patetos_little{}.png", randomIn(1, 3)));
        // A chunk without a picture is left out. pourChunks counts the chunks it finds and not
        // kChunks, so the pour still comes to its end.
        if (!chunk) {
            continue;
        }
        // Each axis is offset by -40 to 39 points, so the chunks start crowded round the middle
        // and their contacts push overlapping ones apart.
        chunk->setPosition(centre + Vec2(float(randomIn(-40, 39)), float(randomIn(-40, 39))));
        chunk->setRotation(float(randomIn(0, 359)));
        chunk->setName(kChunkName);
        potato->addChild(chunk);
        chunk->setPhysicsBody(chunkBody(kChunkRadius, kBowlBits));
    }
}

void meltbakeAddIngredients::startFall(ZRComponent* component, OperateListner* listener)
{
    BaseMakeLayer::startFall(component, listener);
    // Only a DragFall with an owner gets a pour of its own; for anything else the base call above
    // is all that happens.
    auto* fall = dynamic_cast<DragFall*>(component);
    if (!fall || !fall->owner()) {
        return;
    }
    if (fall->owner()->name() == "potato") {
        pourChunks(fall);
    } else {
        pourInto(fall->owner(), fall);
    }
}

void meltbakeAddIngredients::pourChunks(DragFall* fall)
{
    // The pot gets its rim now, before the first chunk lands, so the arriving bodies find walls to
    // hold them.
    node("bowl")->setPhysicsBody(PhysicsBody::createEdgePolygon(kPotOutline));
    Node* potato = fall->owner();
    Node* mixLayer = node("mixLayer");
    std::vector<Node*> chunks;
    // The chunks are gathered first, because their number sets the spacing of the starts and
    // chunkArrived later takes them out of the bowl.
    for (const Ref<Node>& child : potato->children()) {
        if (child->name() == kChunkName) {
            chunks.push_back(child.get());
        }
    }
    chunksPouring = int(chunks.size());
    chunksArrived = 0;
    // The chunks stay the bowl's children while they fly, so the pot's centre is taken through
    // world space into the bowl's own space.
    Vec2 centre = potato->convertToNodeSpace(mixLayer->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(mixLayer)));
    Weak<DragFall> keep(fall);
    for (int i = 0; i < chunksPouring; ++i) {
        Node* chunk = chunks[i];
        Vec2 target = centre + Vec2(float(randomIn(-30, 29)), float(randomIn(-30, 29)));
        float seconds = 0.5f + 0.01f * float(randomIn(0, 29));
        Weak<Node> keepChunk(chunk);
        // In flight the chunk passes over both rims, which would hold its body back.
        auto takeOff = CallFunc::create([keepChunk] {
            if (PhysicsBody* body = keepChunk->physicsBody()) {
                body->setEnabled(false);
            }
        });
        // Chunk i waits i / count seconds, so all set off within one second whatever their number:
        // of 20 chunks, number 10 starts at 0.5 s. A flight takes 0.5 to 0.79 s, so the last
        // landing comes before 1.79 s.
        chunk->runAction(Sequence::create(
            {DelayTime::create(float(i) / float(chunksPouring)), takeOff,
             Spawn::create({MoveTo::create(seconds, target), RotateBy::create(seconds, float(randomIn(-180, 179)))}),
             CallFunc::create([this, keepChunk, keep] { chunkArrived(keepChunk.get(), keep.get()); })}));
    }
}

void meltbakeAddIngredients::chunkArrived(Node* chunk, DragFall* fall)
{
    Node* potato = fall->owner();
    // Orders -5 to -2 lie above the water at -30 and below the cooked picture, which boil adds at
    // -1.
    chunk->setLocalZOrder(randomIn(-5, -2));
    PlinthHelper::reAddNode(chunk, node("mixLayer"));
    chunk->setRotation(chunk->rotation() - (potato ? potato->rotation() : 0));
    // A new body replaces the one switched off in flight. It carries the pot's bit and a radius of
    // 20 where the bowl used 16, so the chunks settle wider apart.
    chunk->setPhysicsBody(chunkBody(kPotChunkRadius, kPotBits));
    // Start times and flight lengths overlap, so the last chunk to land need not be the last that
    // set off; counting the arrivals ends the pour exactly once.
    if (++chunksArrived == chunksPouring) {
        fall->dispatcherEvent(FallThingfallEnd);
    }
}

void meltbakeAddIngredients::pourInto(Node* container, DragFall* fall)
{
    const std::string& name = container->name();
    // Container and contents are tied by name: "salt" fills "saltInbowl". Without such a node no
    // pour is started here.
    Node* inPot = node(name + "Inbowl");
    if (!inPot) {
        return;
    }
    if (name == "water") {
        changeNodeToClipping({"waterInner"});
        inPot->setLocalZOrder(kWaterZ);
        if (Node* second = node("water1Inbowl")) {
            second->runAction(Spawn::create({FadeIn::create(kFillSeconds), ScaleTo::create(kFillSeconds, 1)}));
        }
    }
    Weak<Node> keepContainer(container);
    Weak<DragFall> keepFall(fall);
    auto startPour = CallFunc::create([keepContainer] {
        // Touch input stops when the pour begins, so no second container can be dragged in midway.
        setTouchInput(false);
        // The search starts at the container, so the name "inner" may occur in several containers
        // and the right one is still found.
        if (Node* inner = findBelow(keepContainer.get(), "inner")) {
            // Earlier actions are stopped so that they do not pull against the slide to the spout.
            inner->stopAllActions();
            inner->runAction(Sequence::create(
                {DelayTime::create(kSpoutDelay), MoveTo::create(kSpoutSlide, kSpout), Hide::create()}));
        }
    });
    auto poured = CallFunc::create([keepFall] { keepFall->dispatcherEvent(FallThingfallEnd); });
    // pourOf runs while the sequence is being built, so what it does directly, such as hiding the
    // "grafic" container, happens before startPour.
    inPot->runAction(Sequence::create({startPour, pourOf(container, inPot), poured}));
}

FiniteTimeAction* meltbakeAddIngredients::pourOf(Node* container, Node* inPot)
{
    // The result is the action for the picture in the pot, and its length decides when the pour
    // counts as finished. Some containers also have nodes changed directly on the way.
    const std::string& name = container->name();
    auto fill = [] { return Spawn::create({FadeIn::create(kFillSeconds), ScaleTo::create(kFillSeconds, 1)}); };
    if (name == "water") {
        return fill();
    }
    if (name == "grafic") {
        container->setVisible(false);
        Node* second = node("graficInbowl1");
        float height =
            inPot->parent()
                ->convertToNodeSpace(container->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(container)))
                .y;
        // The resting place is saved before the picture is raised to the container's height; the
        // returned move brings it back down there in 0.8 s.
        Vec2 home = inPot->position();
        inPot->setPositionY(height);
        inPot->setVisible(true);
        if (second) {
            second->runAction(MoveTo::create(kGarlicDrop, second->position()));
            second->setPositionY(height);
            second->setVisible(true);
        }
        return MoveTo::create(kGarlicDrop, home);
    }
    // "fallEnd" is an optional child: without it the wait and the fill still run. With it, its 2 s
    // fade starts together with the fill.
    Weak<Node> settled(container->getChildByName("fallEnd"));
    return Sequence::create({DelayTime::create(kSaltWait), CallFunc::create([settled] {
                                 if (settled) {
                                     settled->runAction(FadeTo::create(kSaltSettle, 255));
                                 }
                             }),
                             fill()});
}

void meltbakeAddIngredients::bringIn(const char* name, ShowDirection from, float moveTime)
{
    Node* container = node(name);
    container->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBackOut(
        container, container->position(), from,
        [this, container, moveTime] {
            DragFall* fall = createDraOperate(container);
            fall->setNeedGravity(false);
            // Zero is a real travel time, so a negative value is what marks "keep the component's
            // own setting".
            if (moveTime >= 0) {
                fall->setMoveToTargetTime(moveTime);
            }
        },
        kEntrance);
}

void meltbakeAddIngredients::fallEnd(ZRComponent* component, OperateListner* listener)
{
    // These tests stand before the base call and the kPours test after it, as the count moves on
    // in between. The potatoes end at 0 and bring the water, the water ends at 1 and brings "salt"
    // and "grafic", and the fourth pour makes 4.
    if (poured == 0) {
        bringIn("water", ShowDirection::Right, -1);
    } else if (poured == 1) {
        bringIn("salt", ShowDirection::Right, -1);
        bringIn("grafic", ShowDirection::Left, 0);
    }
    BaseMakeLayer::fallEnd(component, listener);
    Node* container = component->owner();
    if (container && container->name() == "water") {
        ActionHelper::delayFunc(kSmokeDelay, this, [this] {
            if (auto* smoke = dynamic_cast<ParticleSystem*>(node("smoke"))) {
                smoke->resetSystem();
            }
        });
        hideThing(container, kWaterLeaves);
    } else if (container) {
        hideThing(container, kOthersLeave);
    }
    if (poured == kPours) {
        boil();
    }
}

void meltbakeAddIngredients::boil()
{
    Node* mixLayer = node("mixLayer");
    // The loop walks a copy that holds its own references, so it does not depend on the pot's
    // child list staying unchanged.
    std::vector<Ref<Node>> children(mixLayer->children().begin(), mixLayer->children().end());
    for (const Ref<Node>& child : children) {
        if (child->name() == kChunkName) {
            float m = 0.2f + 0.1f * float(randomIn(0, 2));
            Vec2 d(float(randomIn(-10, 9)), float(randomIn(-10, 9)));
            // Each round is a move and its exact reverse, so the trembling itself adds no drift.
            // One way takes 0.2 to 0.4 s and covers -10 to 9 points on each axis.
            child->runAction(RepeatForever::create(Sequence::create({MoveBy::create(m, d), MoveBy::create(m, -d)})));
        }
        // Nodes with "water" in their name stay in the pot; the other children fade for 9 s and
        // remove themselves. The cooked picture is added after this loop, or it would fade with
        // them.
        if (child->name().find("water") == std::string::npos) {
            child->runAction(Sequence::create({FadeOut::create(kBoilFade), RemoveSelf::create()}));
        }
    }
    cooked = PlinthHelper::AddSprite(kCooked, mixLayer, PlinthHelper::getNodeCenterLocal(mixLayer), -1);
    if (cooked) {
        cooked->setOpacity(0);
        // The cooked picture is full at 7.2 s while the raw pieces fade until 9 s, so the two
        // overlap and the pot does not look empty in between.
        cooked->runAction(FadeIn::create(kCookedIn));
    }
    ActionHelper::delayFunc(kBoilFade, this, [this] { bringColander(); });
}

void meltbakeAddIngredients::bringColander()
{
    Node* mixLayer = node("mixLayer");
    Vec2 centre = PlinthHelper::getNodeCenterLocal(mixLayer);
    Sprite* colander = PlinthHelper::AddSprite(kColander, mixLayer, centre, kColanderZ);
    if (!colander) {
        return;
    }
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // MoveTo departs from where the node stands, so the colander is first put at its start on the
    // top side and then falls to the centre.
    ActionHelper::setStartPostion(colander, centre, ShowDirection::Top);
    Weak<Node> keep(colander);
    colander->runAction(Sequence::create(
        {MoveTo::create(kColanderFall, centre), CallFunc::create([this, keep] { colanderArrived(keep.get()); })}));
}

void meltbakeAddIngredients::colanderArrived(Node* colander)
{
    colander->setLocalZOrder(kColanderZ);
    TouchNodeComponent* tap = TouchNodeComponent::create();
    // The colander answers to a moving touch, not to a plain tap. The direction is not tested,
    // although the hint shows a downward swipe.
    tap->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner*) { drain(c); });
    colander->addComponent(tap);
    Vec2 at = PlinthHelper::getLocationPosByOtherNode(fingerPrompt, colander, Vec2(0.5f, 0.5f));
    fingerPrompt->setPosition(at);
    fingerPrompt->setVisible(true);
    // The finger slides 80 points down from the colander's middle in 0.8 s.
    ActionHelper::runMoveHideAction(fingerPrompt, at, at - Vec2(0, kHintDrop), kHintSeconds);
}

void meltbakeAddIngredients::drain(ZRComponent* tap)
{
    // One swipe reports many moves, so the component is switched off first and the draining runs
    // once.
    tap->setEnabled(false);
    stopPrompt();
    std::vector<Node*> lifted{tap->owner()};
    // The cooked picture may be null when it could not be made; the colander then moves alone.
    if (cooked) {
        lifted.push_back(cooked.get());
    }
    for (Node* n : lifted) {
        n->runAction(
            Spawn::create({MoveBy::create(kDrainSeconds, kDrainMove), ScaleTo::create(kDrainSeconds, kDrainScale)}));
        // The order rises to 10 only when the 0.7 s move is over, so both keep their old depth
        // while they travel.
        n->runAction(Sequence::create(
            {DelayTime::create(kDrainSeconds), CallFunc::create([n] { n->setLocalZOrder(kLiftedZ); })}));
    }
    // Counted from the swipe, this leaves 2.5 - 0.7 = 1.8 s to see the drained potatoes before the
    // screen changes.
    ActionHelper::delayFunc(kHandOffDelay, this, [this] { handOff(); });
}

void meltbakeAddIngredients::handOff()
{
    // The sound's id moves to meltbakeFoodData and this layer's copy becomes -1, so a single
    // holder is left. Both happen before the request, so the id is in place when the screen
    // changes.
    meltbakeFoodData::fireSoundIndex = loopSoundId;
    loopSoundId = -1;
    ScreenChanges::request("meltbakeAddIngredients.done");
}
