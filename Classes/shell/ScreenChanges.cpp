// The table of all screen changes of the game, one line of `rows` each, in the order a lunch meets them: the
// dishes' roads, the packing, the box and the meal, the start-overs.

#include "ScreenChanges.h"

#include "AddFoodToBox.h"
#include "ChooseLayer.h"
#include "DecCronLayer.h"
#include "DecNugLayer.h"
#include "EatLayer.h"
#include "FoodData.h"
#include "HomeLayer.h"
#include "LoadingLayer.h"
#include "MakeCornStep1Layer.h"
#include "MakeCornStep2Layer.h"
#include "MakeCornStep3Layer.h"
#include "MakeNugStep1Layer.h"
#include "MakeNugStep2Layer.h"
#include "MakeNugStep3Layer.h"
#include "MakeNugStep4Layer.h"
#include "MakeNugStep5Layer.h"
#include "MakeNugStep6Layer.h"
#include "SelectBoxLayer.h"
#include "SelectMilkLayer.h"
#include "meltbakeAddIngredients.h"
#include "meltbakeAddIngredients2.h"
#include "meltbakeDecorationLayer.h"
#include "meltbakeEatLayer.h"
#include "meltbakePressLayer.h"
#include "meltbakeScoopLayer.h"

#include "adloading/AdLoadingLayerBase.h"
#include "covers/ZR_adLoadingLayer.h"
#include "helpers/SoundPlayer.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "core/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

#include <array>

namespace {

constexpr int kInterludeZOrder = 9999;

// How the next scene comes in. Only Fade and PageTurn get a transition scene from wrap(); First
// and Pop are told apart in change(), and None shows the scene bare.
enum class Kind
{
    // For the launch, when the director has no scene yet that could be replaced.
    First,
    // The running scene is popped; with one scene on the stack the run ends.
    Pop,
    None,
    Fade,
    PageTurn,
};

// A kind reads only what it needs: the page turn ignores the color, and None needs neither value.
// The seconds also tell silenceLoops() how long two screens overlap, so they stay 0 where nothing
// is animated.
struct Transition
{
    Kind kind = Kind::None;
    float seconds = 0;
    qe::Color3B color{255, 255, 255};
};

constexpr Transition first{Kind::First};
constexpr Transition none{Kind::None};
constexpr Transition pop{Kind::Pop};
constexpr Transition fadeWhite(float seconds)
{
    return {Kind::Fade, seconds, {255, 255, 255}};
}
constexpr Transition fadeBlue(float seconds)
{
    return {Kind::Fade, seconds, {47, 150, 180}};
}
constexpr Transition pageTurn(float seconds)
{
    return {Kind::PageTurn, seconds};
}

// Words for the physics column, so that a row of the table reads without a bare true or false.
constexpr bool Plain = false;
constexpr bool Physics = true;

// Read by request() alone. perform() passes this column by, which is what lets the interlude's end
// carry out the same row.
enum class Interlude
{
    No,
    Yes,
    // At once on the first dish chosen since launch, through the interlude afterwards.
    AfterFirstChoice,
};

// What happens to the scenes below. Going back from the decoration pushes a scoop scene, making
// two; finishing the scoop replaces the upper one with a new decoration, still two. Its "next" row
// therefore says Empty: the stack drops to one scene, and that one is replaced.
enum class Stack
{
    Keep,
    // Down to the bottom scene first, so that a pushed one cannot stay behind.
    Empty,
    // On top of the running scene.
    Push,
};

// Whether looping effects outlive the change. A start-over stops them, so that no loop whose id was kept by no
// one (or handed on to a screen that never comes) plays on over the home screen.
enum class Loops
{
    // The choice of the rows whose sounds may run on into the next screen; only StartOver and
    // MenuStartOver say Stop.
    Keep,
    Stop,
};

using Build = qe::Layer* (*)();

// Gives every screen's create() one common signature, so that the table can hold plain function
// pointers. Nothing is built until change() calls the pointer.
template <class T> qe::Layer* build()
{
    return T::create();
}

// One change. The columns are independent settings that change() and throughInterlude() read; a
// new change needs a new row and no new code, as long as its kinds exist.
struct Row
{
    // The key of the row. It has to be unique, since find() stops at the first match and a second
    // row of the same name would never be reached.
    const char* name;
    // Null only where the change pops.
    Build screen;
    Transition transition;
    bool physics;
    Interlude interlude;
    Stack stack;
    Loops loops;
};

// clang-format off
const std::array rows{
    Row{"Launch",                        build<LoadingLayer>,            first,           Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"LoadingLayer.done",             build<HomeLayer>,               pageTurn(1.2f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"ChooseLayer.corn",              build<MakeCornStep1Layer>,      fadeWhite(0.8f), Plain,   Interlude::AfterFirstChoice, Stack::Keep,  Loops::Keep},
    Row{"ChooseLayer.chicken",           build<MakeNugStep1Layer>,       fadeWhite(0.8f), Plain,   Interlude::AfterFirstChoice, Stack::Keep,  Loops::Keep},
    Row{"ChooseLayer.cheesy",            build<meltbakeAddIngredients>,  fadeWhite(0.8f), Physics, Interlude::AfterFirstChoice, Stack::Keep,  Loops::Keep},
    Row{"ChooseLayer.milk",              build<SelectMilkLayer>,         fadeWhite(0.8f), Plain,   Interlude::AfterFirstChoice, Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep1Layer.done",        build<MakeNugStep2Layer>,       fadeWhite(0.8f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep2Layer.done",        build<MakeNugStep3Layer>,       fadeWhite(0.8f), Plain,   Interlude::Yes,              Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep3Layer.done",        build<MakeNugStep4Layer>,       fadeWhite(0.8f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep4Layer.done",        build<MakeNugStep5Layer>,       none,            Physics, Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep5Layer.done",        build<MakeNugStep6Layer>,       fadeWhite(0.8f), Plain,   Interlude::Yes,              Stack::Keep,  Loops::Keep},
    Row{"MakeNugStep6Layer.done",        build<DecNugLayer>,             fadeWhite(0.8f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"DecNugLayer.btn_next",          build<AddFoodToBox>,            fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"DecNugLayer.reset",             build<DecNugLayer>,             fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"MakeCornStep1Layer.done",       build<MakeCornStep2Layer>,      fadeWhite(0.8f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"MakeCornStep2Layer.done",       build<MakeCornStep3Layer>,      fadeWhite(0.8f), Plain,   Interlude::Yes,              Stack::Keep,  Loops::Keep},
    Row{"MakeCornStep3Layer.done",       build<DecCronLayer>,            fadeWhite(0.8f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"DecCronLayer.btn_next",         build<AddFoodToBox>,            fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeAddIngredients.done",   build<meltbakePressLayer>,      fadeWhite(2.0f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakePressLayer.done",       build<meltbakeAddIngredients2>, fadeWhite(2.5f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeAddIngredients2.done",  build<meltbakeScoopLayer>,      fadeWhite(2.0f), Plain,   Interlude::Yes,              Stack::Keep,  Loops::Keep},
    Row{"meltbakeScoopLayer.done",       build<meltbakeDecorationLayer>, fadeWhite(1.2f), Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeDecorationLayer.reset", build<meltbakeDecorationLayer>, none,            Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeDecorationLayer.back",  build<meltbakeScoopLayer>,      fadeWhite(1.2f), Plain,   Interlude::No,               Stack::Push,  Loops::Keep},
    Row{"meltbakeDecorationLayer.next",  build<AddFoodToBox>,            fadeBlue(0.8f),  Plain,   Interlude::Yes,              Stack::Empty, Loops::Keep},
    Row{"SelectMilkLayer.btn_next",      build<AddFoodToBox>,            fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"SelectMilkLayer.reset",         build<SelectMilkLayer>,         fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"AddFoodToBox.more",             build<ChooseLayer>,             fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"AddFoodToBox.allPacked",        build<SelectBoxLayer>,          fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"SelectBoxLayer.btn_next",       build<EatLayer>,                fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"SelectBoxLayer.reset",          build<SelectBoxLayer>,          fadeBlue(0.8f),  Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"EatLayer.btn_next",             build<ChooseLayer>,             pageTurn(1.2f),  Plain,   Interlude::No,               Stack::Empty, Loops::Keep},
    Row{"EatLayer.eat_again",            build<EatLayer>,                none,            Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"EatLayer.btn_pre",              nullptr,                        pop,             Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"StartOver",                     build<HomeLayer>,               pageTurn(1.2f),  Plain,   Interlude::Yes,              Stack::Empty, Loops::Stop},
    Row{"MenuStartOver",                 build<HomeLayer>,               none,            Plain,   Interlude::No,               Stack::Keep,  Loops::Stop},
    // The cheese-and-potato module's own title and eating screens, reached from the scene list.
    Row{"meltbakeHomeLayer.play",        build<meltbakeAddIngredients>,  fadeWhite(0.8f), Physics, Interlude::Yes,              Stack::Keep,  Loops::Keep},
    Row{"meltbakeEatLayer.again",        build<meltbakeEatLayer>,        none,            Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeEatLayer.btn_pre",      nullptr,                        pop,             Plain,   Interlude::No,               Stack::Keep,  Loops::Keep},
    Row{"meltbakeEatLayer.next",         build<meltbakeAddIngredients>,  fadeWhite(1.2f), Physics, Interlude::No,               Stack::Empty, Loops::Keep},
};
// clang-format on

const Row* find(const std::string& name)
{
    // Compares whole names by content and case, so "StartOver" does not find "MenuStartOver".
    for (const Row& row : rows) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// Loops that the leaving screen starts while the transition runs are caught when it ends.
void silenceLoops(qe::Scene* incoming, float transitionSeconds)
{
    // Stops what is playing now; the delayed stop below is for what starts during the overlap.
    // StartOver passes 1.2 and gets both, MenuStartOver passes 0 and gets only this one.
    SoundPlayer::getInstance()->stopAllEffect();
    if (transitionSeconds > 0) {
        incoming->runAction(qe::Sequence::create({qe::DelayTime::create(transitionSeconds), qe::CallFunc::create([] {
                                                      SoundPlayer::getInstance()->stopAllEffect();
                                                  })}));
    }
}

// Returns the scene to hand to the director: a transition holding the new scene, or the scene
// itself for None and First. Pop does not get this far, as change() returns before it.
qe::Scene* wrap(const Transition& transition, qe::Scene* scene)
{
    switch (transition.kind) {
    case Kind::Fade:
        return qe::TransitionFade::create(transition.seconds, scene, transition.color);
    case Kind::PageTurn:
        return qe::TransitionPageTurn::create(transition.seconds, scene, false);
    default:
        return scene;
    }
}

// Carries out a row in a fixed order: build the screen, empty the stack, put the screen in a
// scene, silence loops, then show it. The result is false only when the screen could not be built,
// and by then nothing else has been touched.
bool change(const Row& row)
{
    // Must come before the builder is called, because the pop rows have a null one.
    if (row.transition.kind == Kind::Pop) {
        qe::Director::getInstance()->popScene();
        return true;
    }
    // Built before the stack or the sounds are changed, so that a failure leaves the present
    // screen as it was.
    qe::Layer* screen = row.screen();
    if (!screen) {
        qe::log("screen change \"{}\" not made: its screen could not be built; the present screen stays", row.name);
        return false;
    }
    qe::Director* director = qe::Director::getInstance();
    // Has to happen before the new scene is shown: with two scenes on the stack, emptying it
    // afterwards would throw away the new one on top.
    if (row.stack == Stack::Empty) {
        director->popToRootScene();
    }
    // Physics belongs to the scene and not to the layer, so the row has to ask for it. The three
    // rows that build meltbakeAddIngredients all do, and a further row to that screen needs the
    // same to give it the same kind of scene.
    qe::Scene* scene = row.physics ? qe::Scene::createWithPhysics() : qe::Scene::create();
    scene->addChild(screen);
    // The delayed stop is put on the scene itself, before wrap(), and not on the transition around
    // it.
    if (row.loops == Loops::Stop) {
        silenceLoops(scene, row.transition.seconds);
    }
    qe::Scene* shown = wrap(row.transition, scene);
    if (row.transition.kind == Kind::First) {
        director->runWithScene(shown);
    } else if (row.stack == Stack::Push) {
        // The present scene stays underneath, and a later pop returns to it.
        director->pushScene(shown);
    } else {
        director->replaceScene(shown);
    }
    return true;
}

// Decides whether the interlude comes first. Asking can change the answer, since it may use up the
// first-choice flag, so it must be called just once for each request.
bool throughInterlude(const Row& row)
{
    switch (row.interlude) {
    case Interlude::No:
        return false;
    case Interlude::Yes:
        return true;
    case Interlude::AfterFirstChoice:
        // The four dish rows share this flag. If corn is chosen first, the flag is cleared and the
        // change is made at once; choosing milk afterwards finds it cleared and goes through the
        // interlude.
        if (FoodData::getIsFirst()) {
            FoodData::setIsFirst(false);
            return false;
        }
        return true;
    }
    // The cases above all return; this gives a defined result for a value outside the enumeration.
    return false;
}

} // namespace

// Where the interlude is used, true means only that it has been started: the screen is built
// later, and a failure then shows up in the log and not in this result.
bool ScreenChanges::request(const std::string& name)
{
    const Row* row = find(name);
    if (!row) {
        qe::log("no screen change \"{}\" in this build", name);
        return false;
    }
    if (!throughInterlude(*row)) {
        return change(*row);
    }
    // The lambda keeps its own copy of the name, since the caller's string may be gone when the
    // interlude ends. It calls perform() because request() would read the same row and start the
    // interlude again, without end. There is one such callback for the whole class, so setting it
    // replaces one still pending. It is set before the interlude is shown, so that it is in place
    // however soon that ends.
    AdLoadingLayerBase::loadingDoneCallback = [name] { perform(name); };
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, kInterludeZOrder);
    return true;
}

// Neither plays the interlude nor uses up the first-choice flag. Unlike request(), it returns
// false for an unknown name without logging it.
bool ScreenChanges::perform(const std::string& name)
{
    const Row* row = find(name);
    return row && change(*row);
}

bool ScreenChanges::has(const std::string& name)
{
    // Looks only at the table and does not call the builder, so a true here does not promise that
    // the screen can be built.
    return find(name) != nullptr;
}
