#pragma once
// Where a rendered picture is opaque, column by column: the sprinkle brush drops sprinkles only onto the food.

#include <vector>

namespace qe {
class RenderTexture;
} // namespace qe

class PicHelp
{
public:
    // One entry per column: the heights above the picture's bottom edge of the first and the last opaque row
    // (alpha above 150) counted from the top; 0 and 0 for a column without any.
    static void caluteImage(qe::RenderTexture* texture, std::vector<int>& tops, std::vector<int>& bottoms);
};
