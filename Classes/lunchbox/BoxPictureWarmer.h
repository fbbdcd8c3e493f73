#pragma once
// Brings large pictures into the texture cache before a screen shows them all at once: they are decoded (and
// reduced to the share of their texels they are held at) on worker threads, then uploaded one a frame, and held
// while the owner lives (a screen that has come on drops the textures only the cache holds). The box list's sixty
// pictures would otherwise be decoded and uploaded in the frame that opens it.

#include "core/Ref.h"
#include "render/Texture2D.h"
#include "scene/Node.h"

#include <string>
#include <vector>

class BoxPictureWarmer : public qe::Component
{
public:
    static constexpr const char* kName = "BoxPictureWarmer";

    static BoxPictureWarmer* create(std::vector<std::string> files, float held = 1)
    {
        return qe::create<BoxPictureWarmer>(files, held);
    }
    bool init(std::vector<std::string> files, float held);

    void onAdd() override;
    void update(float dt) override;
    bool wantsUpdate() const override { return next_ < files_.size(); }

    // Whether every picture is uploaded.
    bool done() const { return next_ >= files_.size(); }

protected:
    BoxPictureWarmer() = default;
    ~BoxPictureWarmer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    std::vector<std::string> files_;
    float held_ = 1;
    size_t next_ = 0;
    std::vector<qe::Ref<qe::Texture2D>> textures_;
};
