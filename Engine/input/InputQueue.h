#pragma once
// Where hosts (the desktop window, the driver, a device) put raw input, and where the director takes it from
// at the start of each frame. So input takes one road whatever its source, and arrives in the next frame.
//
// Applying a frame's input: each finger is reported moving at most once (its latest place), a held pointer
// stays inside the visible area, only the first finger down counts unless multitouch is on (the others are
// ignored until they lift), the accelerometer gives its latest sample, once. While the dispatcher is off,
// touches, keys and samples are dropped, and a finger that was held stays ignored until it lifts.

#include "core/Geometry.h"
#include "core/Ref.h"
#include "input/Acceleration.h"
#include "input/KeyCode.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace qe {

class EventDispatcher;
class Touch;

class InputQueue
{
public:
    // --- the host's side; may be called from any thread ---
    void touchDown(int finger, Vec2 worldPoint);
    void touchMove(int finger, Vec2 worldPoint);
    void touchUp(int finger, Vec2 worldPoint);
    void touchCancel(int finger);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    // A press and release of the back key.
    void backKey();
    void acceleration(const Acceleration& sample);

    // --- the director's side ---
    void setMultipleTouchEnabled(bool on) { multitouch_ = on; }
    bool isMultipleTouchEnabled() const { return multitouch_; }
    // Hands what came in since the last call to the dispatcher.
    void apply(EventDispatcher& dispatcher, const Rect& visibleArea);
    // Forgets pending input and every finger down, without telling anyone (the director's reset).
    void clear();

private:
    enum class Kind
    {
        Down,
        Move,
        Up,
        Cancel,
        KeyDown,
        KeyUp
    };
    struct Raw
    {
        Kind kind;
        int finger = 0;
        Vec2 point{0, 0};
        KeyCode key = KeyCode::Unknown;
    };

    void push(const Raw& raw);
    void forgetCancelled(const EventDispatcher& dispatcher);
    // While input is off: only keeps track of which fingers are down.
    void drop(const Raw& raw);
    void handle(EventDispatcher& dispatcher, const Raw& raw, const Rect& visibleArea);
    void flushMove(EventDispatcher& dispatcher, int finger);
    void flushMoves(EventDispatcher& dispatcher);
    void end(EventDispatcher& dispatcher, int finger, bool cancelled, std::optional<Vec2> point);

    std::mutex mutex_;
    std::vector<Raw> pending_;
    std::optional<Acceleration> sample_;

    bool multitouch_ = false;
    std::map<int, Ref<Touch>> held_;
    // Fingers down that listeners never hear of.
    std::set<int> ignored_;
    // This frame's latest place of each moved finger, in the order the fingers first moved.
    std::vector<std::pair<int, Vec2>> moves_;
};

} // namespace qe
