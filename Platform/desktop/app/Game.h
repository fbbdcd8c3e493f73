#pragma once
// What both desktop hosts do with the game: give it its folders, start it, and send it to the background and
// back. The window program and the driver differ only in the view and in where input and time come from.

#include <string>

namespace qe {
class GLView;
}

// Has large blocks of memory mapped one by one, so that each goes back to the system when freed: pictures and
// textures come and go with every screen, and the allocator would otherwise keep their space as its own.
void returnFreedMemory();

// Points the file lookups at the resources and the writable folder (which must end in "/").
void prepareFiles(const std::string& resources, const std::string& writable);

// Installs the view and starts the first scene; with `sceneList`, the developer list of screens. False when the
// view's GL context cannot draw.
bool startGame(qe::GLView* view, bool sceneList = false);

// The application leaves the foreground / returns.
void enterBackground();
void enterForeground();

// Ends the run in good order: every scene exits, pending objects go, sound stops.
void stopGame();
