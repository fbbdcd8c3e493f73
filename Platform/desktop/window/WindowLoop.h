#pragma once
// The window program's frame loop: game logic at a fixed 60 steps a second whatever the display's rate,
// drawing after each step that ran, sleeping (or waiting for input) in between, and no work at all while the
// window is minimised (the game is in the background then).

class Controls;
class WindowView;

// Runs until the window closes or the game ends.
void runWindowLoop(WindowView& view, Controls& controls);
