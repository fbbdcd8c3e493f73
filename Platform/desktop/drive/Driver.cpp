/*
 * Plays the game without a window, from text commands: each line given to run is answered with one
 * JSON object. launch picks the folders, makes the off-screen view, hooks the listeners and starts
 * the first scene, and must succeed before run is used. Touches, keys and tilts are only queued;
 * step then runs the frames that act on them. What the listeners hear meanwhile gathers in events_
 * and leaves with the next step's answer. Game time is clock_, which moves with the stepped frames
 * alone, and shutdown undoes the set-up in a fixed order.
 */
#include "drive/Driver.h"

#include "FoodData.h"
#include "StartOver.h"
#include "adloading/WallClock.h"
#include "ads/desktop/DesktopAds.h"
#include "app/Game.h"
#include "app/Paths.h"
#include "drive/NodeJson.h"
#include "registry/MainScene.h"
#include "server/HttpConst.h"
#include "systemfunction/desktop/DesktopPlatform.h"
#include "view/HeadlessView.h"

#include "audio/AudioEngine.h"
#include "core/Object.h"
#include "input/EventDispatcher.h"
#include "input/InputQueue.h"
#include "net/HttpClient.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>
#include <variant>

namespace fs = std::filesystem;

namespace {

// The game time of one frame, however long it really takes: 60 stepped frames are one second to
// the game.
constexpr float kFrameSeconds = 1.0f / 60;
// Frames one `step` may ask for: about an hour of play.
constexpr int kMostFrames = 216000;

// The buffer must stay declared before the writer, which is built on it. str() copies the text, so
// an answer outlives this object.
struct Json
{
    rapidjson::StringBuffer buffer;
    JsonWriter out{buffer};
    std::string str() const { return {buffer.GetString(), buffer.GetSize()}; }
};

// The writer escapes the text, so a message may hold quotes, as the one for an unknown command
// does.
std::string failure(const std::string& error)
{
    Json json;
    json.out.StartObject();
    json.out.Key("ok");
    json.out.Bool(false);
    json.out.Key("error");
    json.out.String(error.c_str());
    json.out.EndObject();
    return json.str();
}

std::string success()
{
    return R"({"ok":true})";
}

// The rest of the line after the command word, without the separating blanks.
std::string restOf(std::istringstream& words)
{
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

// Reads exactly `count` numbers and nothing more.
template <class T> bool readArguments(std::istringstream& words, std::initializer_list<T*> values)
{
    // Values ahead of the failing word have been written by then, so callers use them only when
    // the result is true.
    for (T* value : values) {
        if (!(words >> *value)) {
            return false;
        }
    }
    // Leftovers fail the whole line: for an int, "5 x" leaves "x" and "1.5" leaves ".5", so
    // neither passes as a shorter valid command.
    std::string extra;
    return !(words >> extra);
}

qe::Director* director()
{
    return qe::Director::getInstance();
}

// A screen goes by the class of its scene's first Layer among the direct children, taken after
// sorting. No scene, or a scene without a layer, gives an empty name.
std::string screenName(qe::Scene* scene)
{
    if (!scene) {
        return "";
    }
    scene->sortChildren();
    for (const auto& child : scene->children()) {
        if (dynamic_cast<qe::Layer*>(child.get())) {
            return classNameOf(*child);
        }
    }
    return "";
}

// Adds members to an object the caller has opened and will close. The colour appears for a fade
// only, so readers must not expect it with other transitions.
void writeChange(JsonWriter& out, const qe::SceneChange& change)
{
    out.Key("name");
    out.String(screenName(change.scene).c_str());
    out.Key("transition");
    out.String(change.transition.c_str());
    out.Key("seconds");
    out.Double(change.seconds);
    if (change.transition == "fade") {
        out.Key("color");
        out.StartArray();
        for (int channel : {change.color.r, change.color.g, change.color.b}) {
            out.Int(channel);
        }
        out.EndArray();
    }
    out.Key("physics");
    out.Bool(change.physics);
    out.Key("pushed");
    out.Bool(change.pushed);
}

// These tables serve twice: they limit what dishCommand accepts and list what stats reports, so a
// key added here shows up in both.
const char* const kDishKeys[] = {"chicken", "corn", "cheesy", "milk"};
const char* const kChoiceNames[] = {"milk", "milk_straw", "sauce", "box"};

// The parameter type fixes the length at four. A table that grows needs this number changed too,
// or the calls no longer compile.
bool isOneOf(const std::string& word, const char* const (&names)[4])
{
    return std::find(std::begin(names), std::end(names), word) != std::end(names);
}

void writeCall(JsonWriter& out, const std::string& call, const std::vector<PlatformArg>& args)
{
    out.Key("call");
    out.String(call.c_str());
    out.Key("args");
    out.StartArray();
    for (const PlatformArg& arg : args) {
        std::visit(
            [&out](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The exact type of the argument picks the JSON form, so a bool is written as true
                // and not as 1. What is neither text, bool nor long long goes out as a double.
                if constexpr (std::is_same_v<T, std::string>) {
                    out.String(value.c_str());
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.Bool(value);
                } else if constexpr (std::is_same_v<T, long long>) {
                    out.Int64(value);
                } else {
                    out.Double(value);
                }
            },
            arg);
    }
    out.EndArray();
}

// Reads the state back through the same FoodData names that the dish, packed and choice commands
// set. Like writeChange, it needs an open object.
void writeDishState(JsonWriter& out)
{
    out.Key("dish");
    out.String(FoodData::getCurrentName().c_str());
    out.Key("packed");
    out.StartObject();
    for (const char* key : kDishKeys) {
        out.Key(key);
        out.Int(FoodData::getNameState(key));
    }
    out.EndObject();
    out.Key("choices");
    out.StartObject();
    for (const char* name : kChoiceNames) {
        out.Key(name);
        out.Int(FoodData::getNameIndex(name));
    }
    out.EndObject();
}

// The commands that set the dish state and how permission requests are answered.
std::string dishCommand(const std::string& command, std::istringstream& words)
{
    // A missing name stays empty, which matches no accepted word, so the command's own usage
    // message is the answer.
    std::string name;
    words >> name;
    if (command == "permission") {
        if ((name != "grant" && name != "deny") || !restOf(words).empty()) {
            return failure("permission takes grant or deny");
        }
        DesktopPlatform::setPermissionsGranted(name == "grant");
        return success();
    }
    if (command == "dish") {
        if (!isOneOf(name, kDishKeys) || !restOf(words).empty()) {
            return failure("dish takes chicken, corn, cheesy or milk");
        }
        FoodData::setCurrentName(name);
        return success();
    }
    int value = 0;
    if (command == "packed") {
        // The order matters: value is compared with 0 and 1 only after it has been read. "packed
        // corn 2" parses but is refused here.
        if (!isOneOf(name, kDishKeys) || !readArguments(words, {&value}) || (value != 0 && value != 1)) {
            return failure("packed takes a dish key and 0 or 1");
        }
        FoodData::setNameState(name, value);
        return success();
    }
    // Only "choice" is left at this point, because run sends no other command here.
    if (!isOneOf(name, kChoiceNames) || !readArguments(words, {&value})) {
        return failure("choice takes milk, milk_straw, sauce or box and a number");
    }
    FoodData::setNameIndex(name, value);
    return success();
}

} // namespace

// The cost of one drawn frame in milliseconds. frameMs includes logicMs, so their difference is
// the time spent on drawing.
struct Driver::Frame
{
    double frameMs = 0;
    double logicMs = 0;
    int drawCalls = 0;
};

Driver::Driver() = default;

// Harmless after an explicit shutdown, which leaves launched_ false.
Driver::~Driver()
{
    shutdown();
}

// On false, error holds the reason. The checks that need no game come first, so a bad size or a
// missing folder is reported before SDL or any listener is touched.
bool Driver::launch(const DriveOptions& options, std::string& error)
{
    if (options.width <= 0 || options.height <= 0) {
        error = "The frame size must be positive.";
        return false;
    }
    std::optional<std::string> resources = findResources(options.resources);
    if (!resources) {
        error = "No baked resources were found; build the game first or give --resources DIR.";
        return false;
    }
    fs::path data = options.data;
    if (data.empty()) {
        std::string pattern = (fs::temp_directory_path() / "quillaby-drive-XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards.
        // Only a folder made here is kept in temporaryData_, which is what shutdown deletes; one
        // named in the options stays.
        if (!mkdtemp(pattern.data())) {
            error = "Cannot make a temporary data folder.";
            return false;
        }
        temporaryData_ = pattern;
        data = pattern;
    }
    std::error_code made;
    fs::create_directories(data / "writable", made);
    fs::create_directories(data / "storage", made);
    // The folder itself is tested and not the result of creating it, as a folder left from an
    // earlier run is just as good.
    if (!fs::is_directory(data / "writable", made)) {
        error = "Cannot write to the data folder " + data.string() + ".";
        return false;
    }

    returnFreedMemory();
    // The hint has to precede the video start below, since SDL chooses its driver there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Started once for the process, like the surfaces it makes (HeadlessView).
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No off-screen video: ") + SDL_GetError() + ".";
        return false;
    }
    // Set before the view is made: from here on shutdown has something to undo, even when the rest
    // of the launch fails.
    launched_ = true;
    view_ = HeadlessView::create(options.width, options.height, error);
    if (!view_) {
        return false;
    }

    HttpConst::setServerUrls(options.promoUrl, options.pictureUrl);
    prepareFiles(*resources, (data / "writable").string() + "/");
    qe::AudioEngine::getInstance()->start(true);
    // The listeners go in before startGame, so that what the first scene plays, misses or calls is
    // reported too. They hold this driver's pointer, which is why shutdown must take them out.
    qe::AudioEngine::getInstance()->setStartListener([this](const qe::SoundStart& sound) {
        // The inner function refers to the sound by reference. That works because addEvent calls
        // it before returning; it must not be stored.
        addEvent(sound.music ? "music" : "effect", [&](JsonWriter& out) {
            out.Key("file");
            out.String(sound.file.c_str());
            out.Key("loop");
            out.Bool(sound.loop);
        });
    });
    qe::FileUtils::getInstance()->setMissingListener([this](const std::string& file) {
        addEvent("missing", [&](JsonWriter& out) {
            out.Key("file");
            out.String(file.c_str());
        });
    });
    // The game's wall clock is the driver's, which moves only with its frames.
    WallClock::setSource([this] { return WallTime::fromSeconds(clock_); });
    // Adverts start from their initial state, so a previous run in the same process does not
    // decide this one's answers.
    DesktopAds::reset();
    director()->setSceneChangeListener([this](const qe::SceneChange& change) {
        addEvent("screen", [&](JsonWriter& out) { writeChange(out, change); });
    });
    DesktopPlatform::setStorageRoot((data / "storage").string());
    DesktopPlatform::setPermissionsGranted(true);
    DesktopPlatform::setCallListener([this](const std::string& call, const std::vector<PlatformArg>& args) {
        addEvent("platform", [&](JsonWriter& out) { writeCall(out, call, args); });
    });
    if (!startGame(view_)) {
        error = "The off-screen GL ES 2 context cannot draw.";
        return false;
    }
    // After the game's start-up, which seeds from the clock: the seed given here decides.
    std::srand(options.seed);
    return true;
}

// The order counts: a last frame, then the listeners, then the game, then its clock and view, and
// the data folder once nothing uses it.
void Driver::shutdown()
{
    if (!launched_) {
        return;
    }
    // Cleared first, so a second call returns at once.
    launched_ = false;
    // Fingers still on the glass are lifted in a last frame, so that nothing is left holding them.
    for (int finger : fingersDown_) {
        director()->inputQueue()->touchCancel(finger);
    }
    fingersDown_.clear();
    // This frame moves neither frame_ nor clock_. It must come before stopGame, while there is
    // still a scene to receive the cancelled touches.
    director()->mainLoop(kFrameSeconds, false);
    // From here the teardown reports nothing, so scenes that exit in stopGame add no events.
    director()->setSceneChangeListener(nullptr);
    qe::AudioEngine::getInstance()->setStartListener(nullptr);
    qe::FileUtils::getInstance()->setMissingListener(nullptr);
    DesktopPlatform::setCallListener(nullptr);
    DesktopPlatform::setStorageRoot("");
    stopGame();
    // The clock source outlasts stopGame, so code that runs while the scenes exit still reads the
    // driver's time.
    WallClock::setSource(nullptr);
    view_ = nullptr;
    qe::AutoreleasePool::drain();
    if (!temporaryData_.empty()) {
        std::error_code ignored;
        fs::remove_all(temporaryData_, ignored);
        temporaryData_.clear();
    }
}

// The event is turned into text at once, because the sound, scene or arguments it describes may be
// gone when step answers. A missing file in frame 12 becomes
// {"type":"missing","frame":12,"file":"a.png"}. The members function writes keys with values and
// leaves the braces to this method.
void Driver::addEvent(const char* type, const std::function<void(JsonWriter&)>& members)
{
    Json json;
    json.out.StartObject();
    json.out.Key("type");
    json.out.String(type);
    json.out.Key("frame");
    json.out.Uint(frame_);
    members(json.out);
    json.out.EndObject();
    events_.push_back(json.str());
}

// Arguments are checked before anything is queued or set, so a line with the wrong ones leaves the
// game as it was.
std::string Driver::run(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) {
        return failure("empty command");
    }
    qe::InputQueue* input = director()->inputQueue();
    if (command == "step") {
        int frames = 0;
        if (!readArguments(words, {&frames}) || frames < 0 || frames > kMostFrames) {
            return failure("step takes a number of frames from 0 to " + std::to_string(kMostFrames));
        }
        return step(frames);
    }
    if (command == "down" || command == "move" || command == "up") {
        int finger = 0;
        float x = 0, y = 0;
        // The finger is read apart because it is an int while the point is two floats, and
        // readArguments takes one type at a time.
        if (!(words >> finger) || !readArguments(words, {&x, &y})) {
            return failure(command + " takes ID X Y");
        }
        qe::Vec2 point(x, y);
        if (command == "down") {
            input->touchDown(finger, point);
            // Down remembers the finger, up and cancel forget it, and move changes nothing.
            // shutdown relies on this to lift just the fingers still held.
            fingersDown_.insert(finger);
        } else if (command == "move") {
            input->touchMove(finger, point);
        } else {
            input->touchUp(finger, point);
            fingersDown_.erase(finger);
        }
        // Success means the touch is queued; the game has not seen it before the next step.
        return success();
    }
    if (command == "cancel") {
        int finger = 0;
        if (!readArguments(words, {&finger})) {
            return failure("cancel takes ID");
        }
        input->touchCancel(finger);
        fingersDown_.erase(finger);
        return success();
    }
    // The commands without arguments take nothing after them either, as the others take no extra words.
    bool bare = command == "back" || command == "background" || command == "foreground" || command == "stats" ||
                command == "screens";
    // tree is not among the bare commands, since its node name is optional.
    if (bare && !restOf(words).empty()) {
        return failure(command + " takes no arguments");
    }
    if (command == "back") {
        input->backKey();
        return success();
    }
    if (command == "tilt") {
        qe::Acceleration sample;
        if (!readArguments(words, {&sample.x, &sample.y, &sample.z})) {
            return failure("tilt takes X Y Z");
        }
        // Samples carry game time: two tilts with 30 frames stepped between them lie half a second
        // apart, however fast the driver ran.
        sample.timestamp = clock_;
        input->acceleration(sample);
        return success();
    }
    if (command == "background" || command == "foreground") {
        // Called directly and not through the input queue, so the change has been made when the
        // answer goes out, without a step.
        command == "background" ? enterBackground() : enterForeground();
        return success();
    }
    if (command == "tree") {
        return tree(restOf(words));
    }
    if (command == "shot") {
        // The rest of the line is taken whole, so a file name may contain blanks.
        std::string file = restOf(words);
        return file.empty() ? failure("shot takes FILE") : shot(file);
    }
    if (command == "open") {
        std::string screen = restOf(words);
        return screen.empty() ? failure("open takes SCREEN") : open(screen);
    }
    if (command == "await") {
        int milliseconds = 0;
        if (!readArguments(words, {&milliseconds}) || milliseconds < 0) {
            return failure("await takes MS");
        }
        return await(milliseconds);
    }
    if (command == "draw") {
        std::string mode = restOf(words);
        if (mode != "on" && mode != "off") {
            return failure("draw takes on or off");
        }
        // With drawing off, step runs the logic alone and its answer has no timings. shot still
        // draws.
        draw_ = mode == "on";
        return success();
    }
    if (command == "stats") {
        return stats();
    }
    if (command == "screens") {
        return screens();
    }
    if (command == "ads") {
        return ads(restOf(words));
    }
    if (command == "dish" || command == "packed" || command == "choice" || command == "permission") {
        return dishCommand(command, words);
    }
    return failure("unknown command \"" + command + "\"");
}

// "step 0" runs no frame but still answers with the state and the events waiting. When the
// director ends the game early, fewer frames run than were asked for, and the answer's frame
// number shows it.
std::string Driver::step(int frames)
{
    std::vector<Frame> timings;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    for (int i = 0; i < frames && !director()->isEnded(); ++i) {
        // Number and clock move before the frame runs, so events raised in it, and the time the
        // game reads, belong to this frame and not to the one before.
        ++frame_;
        clock_ += kFrameSeconds;
        auto start = Clock::now();
        director()->mainLoop(kFrameSeconds, false);
        if (draw_) {
            auto logicDone = Clock::now();
            director()->drawScene();
            qe::Renderer* renderer = director()->renderer();
            int drawCalls = renderer ? renderer->drawCalls() : 0;
            // finish comes before the last clock reading, so its time counts towards frameMs.
            if (renderer) {
                renderer->finish();
            }
            // If the logic is done after 3 ms and finish returns after 8 ms, the entry holds 8 and
            // 3, which leaves 5 ms for drawing.
            timings.push_back({ms(start, Clock::now()), ms(start, logicDone), drawCalls});
        }
    }
    // Null leaves the timing arrays out; with drawing on and no frames run they are present but
    // empty.
    return state(draw_ ? &timings : nullptr);
}

std::string Driver::state(const std::vector<Frame>* frames)
{
    qe::Director* d = director();
    Json json;
    JsonWriter& out = json.out;
    out.StartObject();
    out.Key("ok");
    out.Bool(true);
    out.Key("frame");
    out.Uint(frame_);
    out.Key("screen");
    out.String(screenName(d->runningScene()).c_str());
    out.Key("scenes");
    out.Int(d->sceneStackDepth());
    out.Key("changing");
    out.Bool(d->isChangingScene());
    out.Key("input");
    out.Bool(d->eventDispatcher()->isEnabled());
    out.Key("ended");
    out.Bool(d->isEnded());
    out.Key("events");
    out.StartArray();
    for (const std::string& event : events_) {
        // Each event is finished JSON already. String would quote it into a text value, so it is
        // inserted raw.
        out.RawValue(event.c_str(), event.size(), rapidjson::kObjectType);
    }
    out.EndArray();
    // Each event is handed out once: the next answer holds only what happened after this one.
    events_.clear();
    if (frames) {
        out.Key("frameMs");
        out.StartArray();
        // The three arrays run in parallel: the same index in frameMs, logicMs and drawCalls means
        // the same frame.
        for (const Frame& f : *frames) {
            out.Double(f.frameMs);
        }
        out.EndArray();
        out.Key("logicMs");
        out.StartArray();
        for (const Frame& f : *frames) {
            out.Double(f.logicMs);
        }
        out.EndArray();
        out.Key("drawCalls");
        out.StartArray();
        for (const Frame& f : *frames) {
            out.Int(f.drawCalls);
        }
        out.EndArray();
    }
    out.EndObject();
    return json.str();
}

std::string Driver::tree(const std::string& name)
{
    qe::Scene* scene = director()->runningScene();
    // An empty name means the whole scene. Without a running scene the search is skipped and node
    // is null. A name that is not found also gives a null node, under "ok":true, so callers must
    // look at node itself.
    qe::Node* node = scene && !name.empty() ? findNode(*scene, name) : scene;
    Json json;
    JsonWriter& out = json.out;
    out.StartObject();
    out.Key("ok");
    out.Bool(true);
    out.Key("size");
    qe::Size visible = director()->visibleSize();
    out.StartArray();
    out.Double(visible.width);
    out.Double(visible.height);
    out.EndArray();
    out.Key("node");
    if (node) {
        writeNode(out, *node);
    } else {
        out.Null();
    }
    out.EndObject();
    return json.str();
}

// Draws the scene afresh, so a picture can be had with drawing off. No logic runs and the frame
// number stays, so a shot does not disturb the run.
std::string Driver::shot(const std::string& file)
{
    qe::Renderer* renderer = director()->renderer();
    if (!renderer) {
        return failure("nothing can be drawn");
    }
    director()->drawScene();
    qe::Ref<qe::Image> image = renderer->captureFrame();
    // A failed capture and a failed write give the same answer.
    if (!image || !image->saveToFile(file)) {
        return failure("cannot write " + file);
    }
    return success();
}

// The new scene and its layer are made before the running ones are touched, so a screen that
// cannot be made leaves the game where it was.
std::string Driver::open(const std::string& screen)
{
    const auto* screens = MainScene::sceneCreates;
    if (!screens || !screens->count(screen)) {
        return failure("no screen \"" + screen + "\" in the scene list");
    }
    qe::Scene* scene = qe::Scene::createWithPhysics();
    qe::Layer* layer = screens->at(screen)();
    if (!scene || !layer) {
        return failure("screen \"" + screen + "\" could not be made");
    }
    scene->addChild(layer);
    // What the loading screen would have done when it ended.
    StartOver::install();
    // Going to the root first leaves one scene to replace: from a stack of three, two are popped
    // and the last gives way to the new screen. Replacing alone would keep the lower scenes
    // beneath it.
    director()->popToRootScene();
    // The dispatcher outlives the scenes, so input that the old screen had switched off would
    // otherwise stay off in the new one.
    director()->eventDispatcher()->setEnabled(true);
    director()->replaceScene(scene);
    return success();
}

// The words fall into two kinds. close acts on an advert that is open now and fails without one;
// fail, none and show just set the answer, whether or not an advert is open.
std::string Driver::ads(const std::string& mode)
{
    static const std::map<std::string, InterstitialAnswer> answers{
        {"fail", InterstitialAnswer::Fail}, {"none", InterstitialAnswer::None}, {"show", InterstitialAnswer::Show}};
    if (mode == "close") {
        return DesktopAds::closeInterstitial() ? success() : failure("no advert is open");
    }
    auto answer = answers.find(mode);
    if (answer == answers.end()) {
        return failure("ads takes fail, none, show or close");
    }
    DesktopAds::setInterstitialAnswer(answer->second);
    return success();
}

// Waits in real time for network requests while game time stands still, as no frame runs here.
// Running out of time is no failure: the answer is ok and pending tells how many requests are
// left. "await 0" just reports the count.
std::string Driver::await(int milliseconds)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (qe::HttpClient::getInstance()->pending() > 0 && std::chrono::steady_clock::now() < until) {
        // The short sleep keeps the wait from using a whole processor core; the limit may be
        // overrun by about as much.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Json json;
    json.out.StartObject();
    json.out.Key("ok");
    json.out.Bool(true);
    json.out.Key("pending");
    json.out.Int(qe::HttpClient::getInstance()->pending());
    json.out.EndObject();
    return json.str();
}

// Lists the names that open accepts, from the same table. Before that table exists the list is
// empty, while open refuses every name.
std::string Driver::screens()
{
    Json json;
    JsonWriter& out = json.out;
    out.StartObject();
    out.Key("ok");
    out.Bool(true);
    out.Key("screens");
    out.StartArray();
    if (MainScene::sceneCreates) {
        for (const auto& [name, factory] : *MainScene::sceneCreates) {
            out.String(name.c_str());
        }
    }
    out.EndArray();
    out.EndObject();
    return json.str();
}

// Figures for comparing two moments of a run: taken before and after a visit to a screen, objects
// and textureBytes show what the visit left behind. Nothing is changed or stepped, and waiting
// events stay for the next step.
std::string Driver::stats()
{
    qe::AudioEngine* audio = qe::AudioEngine::getInstance();
    Json json;
    JsonWriter& out = json.out;
    out.StartObject();
    out.Key("ok");
    out.Bool(true);
    out.Key("objects");
    out.Int(qe::Object::liveCount());
    out.Key("textureBytes");
    out.Int64(qe::Renderer::textureBytes());
    out.Key("loops");
    out.StartArray();
    for (const std::string& loop : audio->playingLoops()) {
        out.String(loop.c_str());
    }
    out.EndArray();
    out.Key("music");
    out.String(audio->playingMusic().c_str());
    // Adds its members to this same object, so it has to come before the closing brace.
    writeDishState(out);
    out.EndObject();
    return json.str();
}
