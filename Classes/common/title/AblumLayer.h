#pragma once
// The photo popup over an eating screen: it shows the rendered meal in "contanier" (covering it) or inside a mask
// on "popup_bg", saves it to the gallery ("btn_ablum") or mails it ("btn_share") once the storage permission has
// been granted, and closes ("btn_close"), running the close callback.
//
//     AblumLayer* album = AblumLayer::create();
//     album->closeCallback = [this] { ... };
//     addChild(album, 100);
//     album->setRender(renderTarget);

#include "screens/BaseStepLayer.h"

#include "core/Ref.h"
#include "render/Image.h"

#include <functional>
#include <string>

namespace qe {
class RenderTexture;
class Sprite;
} // namespace qe

class AblumLayer : public DynClass<AblumLayer, BaseStepLayer>
{
public:
    static std::string mailTitle;
    static std::string mailcontent;
    static constexpr const char* kDefaultFile = "popLayer/albumLayer.stg";
    // Only the storage bit of the platform's permission mask.
    static constexpr long kStoragePermission = 8388608;
    static constexpr int kSaveRequest = 1;
    static constexpr int kShareRequest = 2;

    static AblumLayer* create() { return DynClass::create(); }
    static AblumLayer* create(const std::string& sceneFile) { return DynClass::create(sceneFile); }
    bool init() { return init(kDefaultFile); }
    bool init(const std::string& file);

    const std::string& getMaskPath() const { return maskPath; }
    void setMaskPath(const std::string& path) { maskPath = path; }
    float getScaleMask() const { return scaleMask; }
    void setScaleMask(float scale) { scaleMask = scale; }
    // Takes the rendered meal; set the mask first, if any.
    void setRender(qe::RenderTexture* render);
    const std::string& getSharePath() const { return sharePath; }

    void touchEnd(qe::Widget* widget) override;
    void onPermissionGrantedResult(int requestCode, bool granted);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    const char* className() const override { return "AblumLayer"; }

    std::function<void()> closeCallback;

private:
    void showCovering(qe::Sprite* photo);
    void showMasked(qe::Sprite* photo, qe::Sprite* mask);
    void askPermission(int requestCode);
    void save();
    void share();
    void close();

    std::string maskPath;
    float scaleMask = 1.0f;
    qe::Ref<qe::Image> image;
    std::string sharePath;
    std::string sceneFile = kDefaultFile;
};
