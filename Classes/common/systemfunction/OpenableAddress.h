#pragma once
// Which addresses the game hands to the system opener: web and store pages only, so that an address from the
// promotion server cannot open a local file or start another program.

#include <string>

bool isWebOrStoreAddress(const std::string& url);
