/*
 * Opens a font at the first request for its path and size and hands the same pointer to later
 * callers. The cache owns the fonts, so callers must not close them.
 */
#include "render/FontCache.h"

#include "storage/FileUtils.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

namespace qe {

namespace {
// Closed when the program ends.
struct OpenFonts
{
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> missing;
    ~OpenFonts()
    {
        // Fonts must be closed before TTF_Quit shuts the library down.
        for (auto& entry : fonts) {
            TTF_CloseFont(entry.second);
        }
        if (TTF_WasInit()) {
            TTF_Quit();
        }
    }
};
} // namespace

TTF_Font* openFont(const std::string& path, int pixelSize)
{
    static OpenFonts open;
    auto& fonts = open.fonts;
    auto& missing = open.missing;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return nullptr;
    }
    const auto key = std::make_pair(path, pixelSize);
    if (auto found = fonts.find(key); found != fonts.end()) {
        return found->second;
    }
    // Failures are kept by path alone, so one failed open refuses that path at sizes not yet open,
    // without touching the disk or reporting again.
    if (missing.count(path)) {
        return nullptr;
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    TTF_Font* font = full.empty() ? nullptr : TTF_OpenFont(full.c_str(), pixelSize);
    if (!font) {
        missing.insert(path);
        FileUtils::getInstance()->reportMissing(path);
        return nullptr;
    }
    fonts[key] = font;
    return font;
}

} // namespace qe
