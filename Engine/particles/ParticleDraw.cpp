// Drawing a particle system: one textured quad per live particle, all queued as one batch.

#include "particles/ParticleSystem.h"

#include "render/Texture2D.h"
#include "render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace qe {

namespace {

// A soft round dot, premultiplied, for systems without a picture.
Texture2D* softDot()
{
    static Ref<Texture2D> dot;
    // Stays null when the set-up below fails, so the next call tries again.
    if (!dot) {
        constexpr int kSize = 32;
        std::vector<uint8_t> pixels(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                // Brightness falls with the square of the distance left to the rim. A pixel next
                // to the centre is about 0.044 away, giving 0.956 squared times 255, or 233;
                // corners lie beyond 1 and clamp to 0. One value in all four bytes is white
                // already multiplied by its alpha.
                float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                auto value = static_cast<uint8_t>(std::lround(255 * fall * fall));
                std::fill_n(pixels.begin() + (y * kSize + x) * 4, 4, value);
            }
        }
        Texture2D* made = new Texture2D();
        if (made->initPremultiplied(kSize, kSize, pixels.data())) {
            dot = made;
        }
        made->release();
    }
    return dot.get();
}

Color4B premultiplied(const Color4F& c, float opacity)
{
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Opacity scales alpha first and reaches the colours through it. At full opacity, (1, 0.5, 0,
    // 0.5) becomes the bytes 128, 64, 0, 128.
    float a = std::clamp(c.a, 0.0f, 1.0f) * opacity;
    return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

} // namespace

void ParticleSystem::setTexture(Texture2D* texture)
{
    texture_ = texture;
    // Keeps the first draw from replacing this choice with the definition's picture, even when the
    // texture given is null.
    textureLoaded_ = true;
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform)
{
    if (particles_.empty()) {
        return;
    }
    if (!textureLoaded_) {
        // Loaded at the first drawing, where a GL context is sure to exist.
        textureLoaded_ = true;
        if (!definition_.texture.empty()) {
            texture_ = TextureCache::getInstance()->addImage(definition_.texture);
        }
    }
    Texture2D* texture = texture_ ? texture_.get() : softDot();
    if (!texture) {
        return;
    }
    Vec2 texels(texture->contentSize().width, texture->contentSize().height);
    // Same corner order as local below: lower left, lower right, upper right, upper left for an
    // unturned particle.
    Vec2 uv[4] = {texture->uvAt({0, texels.y}), texture->uvAt({texels.x, texels.y}), texture->uvAt({texels.x, 0}),
                  texture->uvAt({0, 0})};
    float opacity = displayedOpacity() / 255.0f;
    for (const Particle& p : particles_) {
        Vec2 at = particlePosition(p);
        float half = p.size / 2;
        // Spin is clockwise.
        float turn = -p.rotation * glm::pi<float>() / 180.0f;
        // Half the quad's width and height as turned vectors. With size 16 and rotation 90, ax is
        // (0, -8) and ay is (8, 0), so the lower left corner moves to the upper left.
        Vec2 ax(std::cos(turn) * half, std::sin(turn) * half);
        Vec2 ay(-ax.y, ax.x);
        Vec2 local[4] = {at - ax - ay, at + ax - ay, at + ax + ay, at - ax + ay};
        Color4B color = premultiplied(p.color, opacity);
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            glm::vec4 world = transform * glm::vec4(local[i], 0, 1);
            quad[i] = {Vec2(world.x, world.y), uv[i], color};
        }
        renderer.addQuad(texture, blend_, quad);
    }
}

} // namespace qe
