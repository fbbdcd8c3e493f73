#pragma once
// The privacy page's address, a setting of the build: a web address as it stands, or a page shipped with the
// resources (the default), given as a file address.

#include <string>

class PrivacyPage
{
public:
    static std::string address();
};
