#pragma once
// The keys the game answers. Hosts map their own keys onto these (a desktop window maps Escape to Back).

namespace qe {

enum class KeyCode
{
    Unknown,
    Back,
    Menu,
};

} // namespace qe
