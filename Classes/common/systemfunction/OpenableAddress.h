#pragma once
// Which addresses the game hands to the system opener: web and store pages, and the game's own privacy page, so
// that an address from the promotion server cannot open a local file or start another program.

#include <string>

bool isWebOrStoreAddress(const std::string& url);

// The game's own privacy page, set by the start-up; it may be a file address of a page shipped with the game.
void setPrivacyPage(std::string address);
const std::string& privacyPage();

// A web or store address, or the privacy page.
bool isOpenableAddress(const std::string& url);
