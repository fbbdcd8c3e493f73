#pragma once
// The entry of the native game: what runs once the engine has launched the application, and when it goes to the
// background and comes back. The application object holds no state.

#include <functional>
#include <string>

namespace qe {
class GLView;
}

struct GLContextAttrs
{
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class AppDelegate
{
public:
    // How the platform makes a GL view of a name, for a launch that finds none; may be empty where the host
    // always installs its view first.
    using ViewMaker = std::function<qe::GLView*(const std::string& name, const GLContextAttrs& attrs)>;

    explicit AppDelegate(ViewMaker makeView = {}) : makeView_(std::move(makeView)) {}

    static GLContextAttrs glContextAttrs() { return {}; }
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    ViewMaker makeView_;
};
