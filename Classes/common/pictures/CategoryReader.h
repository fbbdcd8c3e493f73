#pragma once
// Picture paths of a decoration category: its icons and its numbered pictures.

#include <string>
#include <vector>

class CategoryReader
{
public:
    // "icon_category/C/C0.png", "icon_category/C/C1.png", ... as many as the folder holds.
    static std::vector<std::string> getIconPath(const std::string& category);
    // "category/C/C<index>.png" when the file is there, else the same ending in ".jpg".
    static std::string getCategoryPath(const std::string& category, int index);
};
