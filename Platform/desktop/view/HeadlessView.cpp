#include "view/HeadlessView.h"

HeadlessView* HeadlessView::create(int width, int height, std::string& error)
{
    return qe::create<HeadlessView>(width, height, error);
}

bool HeadlessView::init(int width, int height, std::string& error)
{
    if (!surface_.open("Quillaby", width, height, SDL_WINDOW_HIDDEN, error)) {
        return false;
    }
    setFrameSize(qe::Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}
