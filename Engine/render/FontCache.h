#pragma once
// Open TrueType fonts by path and size (render/ sources only). Fonts stay open for the run: the game uses a few.

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace qe {

// The font, or null after one missing report for that path.
TTF_Font* openFont(const std::string& path, int pixelSize);

} // namespace qe
