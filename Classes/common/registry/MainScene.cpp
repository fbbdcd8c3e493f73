/*
 * Shows a scrolling list with a button for each registered screen and runs the chosen one in a new
 * physics scene. A list button's node name is its key in `sceneCreates`, so the tap handler passes
 * on just that name. `goToMainScene` is the entry: it gets the check scheduled, then puts the list
 * in place of the running scene. From then on the check adds a button leading back to the list to
 * a running scene that lacks one.
 */
#include "registry/MainScene.h"

#include "physics/PhysicsWorld.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "ui/Button.h"
#include "ui/ListView.h"

namespace {

constexpr float kListMargin = 80;
constexpr float kItemsMargin = 20;
constexpr float kFontSize = 30;
constexpr float kButtonInset = 20;
constexpr int kButtonZ = 9999;
constexpr float kFirstCheck = 0.7f;
const char* const kButtonName = "MainScene";
const char* const kCheckKey = "CheckMainBtn";

// The title doubles as the node name. `openScreen` looks screens up by it, and
// `createMainSceneBtn` finds its own button by it.
qe::Button* textButton(const std::string& title, qe::Color3B color)
{
    qe::Button* button = qe::Button::create();
    button->setName(title);
    button->setTitleText(title);
    button->setTitleFontSize(kFontSize);
    button->setTitleColor(color);
    return button;
}

// Runs `scene` in place of the root of the stack, or as the first scene.
void runInstead(qe::Scene* scene)
{
    qe::Director* director = qe::Director::getInstance();
    if (!director->runningScene()) {
        director->runWithScene(scene);
        return;
    }
    // Popping drops the scenes stacked above the root, and replacing then swaps the root itself,
    // so the stack does not grow with each screen opened.
    director->popToRootScene();
    director->replaceScene(scene);
}

} // namespace

MainScene* MainScene::create()
{
    return qe::create<MainScene>();
}

qe::Scene* MainScene::createScene()
{
    qe::Scene* scene = qe::Scene::create();
    if (MainScene* list = create()) {
        scene->addChild(list);
    }
    return scene;
}

bool MainScene::init()
{
    // With no screen registered the map is null and the list cannot be made, so `createScene`
    // returns an empty scene.
    if (!Layer::init() || !sceneCreates) {
        return false;
    }
    qe::Size visible = qe::Director::getInstance()->visibleSize();
    qe::ListView* list = qe::ListView::create();
    list->setDirection(qe::ScrollView::Direction::VERTICAL);
    // Shorter than the visible area by the margin: a visible height of 640 gives a list 560 high.
    list->setContentSize(qe::Size(visible.width, visible.height - kListMargin));
    list->setGravity(qe::ListView::Gravity::CENTER_HORIZONTAL);
    list->setItemsMargin(kItemsMargin);
    list->setPosition(qe::Director::getInstance()->visibleOrigin());
    for (const auto& [name, factory] : *sceneCreates) {
        qe::Button* button = textButton(name, qe::Color3B(255, 0, 0));
        button->addTouchEventListener([this](qe::Widget* sender, qe::Widget::TouchEventType type) {
            if (type == qe::Widget::TouchEventType::ENDED) {
                openScreen(sender->name());
            }
        });
        list->pushBackCustomItem(button);
    }
    addChild(list);
    return true;
}

void MainScene::openScreen(const std::string& name)
{
    auto found = sceneCreates->find(name);
    if (found == sceneCreates->end()) {
        return;
    }
    qe::Scene* scene = qe::Scene::createWithPhysics();
    scene->physicsWorld()->setDebugDraw(true);
    // A factory that returns null still leads to a scene, just an empty one.
    if (qe::Layer* layer = found->second()) {
        scene->addChild(layer);
    }
    runInstead(scene);
}

void MainScene::goToMainScene()
{
    // Called for its side effect, the scheduling; the returned pointer is not needed.
    CheckMainBtn::getInstance();
    runInstead(createScene());
}

void MainScene::createMainSceneBtn()
{
    qe::Scene* running = qe::Director::getInstance()->runningScene();
    // The check comes here every frame, so the search by name is what keeps a scene from
    // collecting one button after another.
    if (!running || running->getChildByName(kButtonName)) {
        return;
    }
    qe::Button* button = textButton(kButtonName, qe::Color3B(0, 0, 0));
    qe::Director* director = qe::Director::getInstance();
    qe::Vec2 origin = director->visibleOrigin();
    qe::Size visible = director->visibleSize();
    qe::Size size = button->contentSize();
    // Half the button's size plus the inset, from the upper left corner of the visible area. With
    // the origin at (0, 0), a visible height of 640 and a 160 x 40 button this is (100, 600).
    button->setPosition(origin.x + size.width / 2 + kButtonInset,
                        origin.y + visible.height - size.height / 2 - kButtonInset);
    button->addTouchEventListener([](qe::Widget*, qe::Widget::TouchEventType type) {
        if (type == qe::Widget::TouchEventType::ENDED) {
            goToMainScene();
        }
    });
    running->addChild(button, kButtonZ);
}

CheckMainBtn* CheckMainBtn::getInstance()
{
    // A static object keeps one address for the whole run, and the scheduler identifies its entry
    // by that address and the key.
    static CheckMainBtn instance;
    instance.keepScheduled();
    return &instance;
}

void CheckMainBtn::keepScheduled()
{
    // Once for the run; again only where the director was reset in between (tests do).
    qe::Scheduler* scheduler = qe::Director::getInstance()->scheduler();
    if (!scheduler->isScheduled(kCheckKey, this)) {
        scheduler->schedule([](float) { MainScene::createMainSceneBtn(); }, this, 0, qe::Scheduler::kRepeatForever,
                            kFirstCheck, false, kCheckKey);
    }
}
