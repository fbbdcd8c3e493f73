/*
 * Scans a picture's columns for their first and last opaque rows and stores these as heights from
 * the bottom edge.
 */
#include "PicHelp.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/RenderTexture.h"

namespace {
constexpr uint8_t kOpaqueAlpha = 150;
} // namespace

void PicHelp::caluteImage(qe::RenderTexture* texture, std::vector<int>& tops, std::vector<int>& bottoms)
{
    // Cleared first, so a missing texture or image leaves both lists empty.
    tops.clear();
    bottoms.clear();
    qe::Ref<qe::Image> image = texture ? texture->newImage() : nullptr;
    if (!image) {
        return;
    }
    const int width = image->width(), height = image->height();
    for (int x = 0; x < width; ++x) {
        int first = -1, last = -1;
        for (int y = 0; y < height; ++y) {
            if (image->alphaAt(x, y) > kOpaqueAlpha) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        // With height 100 and opaque rows 20 to 79, this stores 80 and 21.
        tops.push_back(first < 0 ? 0 : height - first);
        bottoms.push_back(last < 0 ? 0 : height - last);
    }
}
