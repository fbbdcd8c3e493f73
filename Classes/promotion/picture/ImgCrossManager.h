#pragma once
// The full-screen promotion picture shown after a dish is packed. It ends, through `doneCallback`, when the
// player closes it, when its data or picture cannot be had, or 6 s after its data came without a picture; a tap
// on the picture opens the app's store page. Nodes are held weakly: answers may come after the scene has gone.

#include "server/ImgData.h"

#include "helpers/SingleInstance.h"

#include "core/Geometry.h"
#include "core/Ref.h"

#include <functional>
#include <string>

namespace qe {
class Node;
class Texture2D;
} // namespace qe

class ImgCrossManager : public SingleInstance<ImgCrossManager>
{
public:
    static constexpr float kDataDelay = 0.15f;
    static constexpr float kGiveUp = 6;

    // Opens the popup on the running scene, unless one exists.
    void showCrossImg();
    // The popup's content for the parsed data.
    void createImg(const ImgData& data);
    // The picture, from the cache or downloaded.
    void createHttpImg(const ImgData& data);
    // Forgets the popup (its nodes go with their scene).
    void stopCrossImg();
    // Does nothing.
    void showIcon() {}

    // Set by the caller right after showCrossImg; runs when the popup ends.
    std::function<void()> doneCallback;

private:
    friend class SingleInstance<ImgCrossManager>;
    ImgCrossManager() = default;

    static qe::Size popupSize();
    void onData(const std::string& body);
    void onGiveUp();
    void addCloseButton(qe::Node* popup);
    void placePicture(qe::Texture2D* texture, const std::string& storeUrl);
    void close();
    void done();

    qe::Weak<qe::Node> popup_;
    qe::Weak<qe::Node> root_;
    bool shown_ = false;
};
