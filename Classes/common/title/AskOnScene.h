#pragma once
// A yes-or-no question in the game's two-button popup, over whatever screen runs; `onYes` runs once the popup has
// gone, when yes was pressed. Nothing happens without a running scene.

#include <functional>
#include <string>

void askOnRunningScene(const std::string& question, std::function<void()> onYes);
