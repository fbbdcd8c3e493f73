#include "view/HeadlessView.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// Off-screen surfaces by size, kept for the whole process: making a GL context is slow, and a GL driver that is
// torn down loses memory that leak checks would then blame on the game.
GLSurface* surfaceOfSize(int width, int height, std::string& error)
{
    static auto* surfaces = new std::map<std::pair<int, int>, std::unique_ptr<GLSurface>>();
    std::unique_ptr<GLSurface>& slot = (*surfaces)[{width, height}];
    if (!slot) {
        auto made = std::make_unique<GLSurface>();
        if (!made->open("Quillaby", width, height, SDL_WINDOW_HIDDEN, error)) {
            surfaces->erase({width, height});
            return nullptr;
        }
        slot = std::move(made);
    }
    return slot.get();
}

} // namespace

HeadlessView* HeadlessView::create(int width, int height, std::string& error)
{
    return qe::create<HeadlessView>(width, height, error);
}

bool HeadlessView::init(int width, int height, std::string& error)
{
    surface_ = surfaceOfSize(width, height, error);
    if (!surface_) {
        return false;
    }
    setFrameSize(qe::Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}
