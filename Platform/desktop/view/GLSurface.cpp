/*
 * Opens an SDL window together with its GL context and owns both until destruction.
 */
#include "view/GLSurface.h"

GLSurface::~GLSurface()
{
    // The context goes before the window it was made for. Either may be null after a failed open.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

// Call it once for each object, since the members are overwritten without freeing what they held.
// If only the context fails, the window stays for the destructor to destroy.
bool GLSurface::open(const char* title, int width, int height, Uint32 windowFlags, std::string& error)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               windowFlags | SDL_WINDOW_OPENGL);
    if (!window_) {
        error = std::string("Cannot open a window: ") + SDL_GetError() + ".";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("This computer offers no OpenGL ES 2 with a stencil buffer: ") + SDL_GetError() + ".";
        return false;
    }
    return true;
}

bool GLSurface::makeCurrent() const
{
    return context_ && SDL_GL_MakeCurrent(window_, context_) == 0;
}

void GLSurface::drawableSize(int& width, int& height) const
{
    SDL_GL_GetDrawableSize(window_, &width, &height);
}
