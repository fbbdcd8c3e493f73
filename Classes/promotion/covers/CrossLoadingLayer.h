#pragma once
// The full-screen "loading" cover under the promotion list and picture while their data loads. Its owner
// removes it.

#include "scene/Layer.h"

#include <vector>

class CrossLoadingLayer : public qe::Layer
{
public:
    static CrossLoadingLayer* create();
    bool init();

    void onEnterTransitionDidFinish() override;
    const char* className() const override { return "CrossLoadingLayer"; }

protected:
    CrossLoadingLayer() = default;
    ~CrossLoadingLayer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    // Children of the cover's own scene-file layer.
    std::vector<qe::Node*> dots_;
};
