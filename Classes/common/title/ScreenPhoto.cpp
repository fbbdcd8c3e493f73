/*
 * Photographs the running scene and opens the album on the result. The popup is made only after
 * the shot, so it cannot appear in its own picture, and the left-out node is hidden just for the
 * drawing.
 */
#include "title/ScreenPhoto.h"

#include "helpers/SoundPlayer.h"
#include "pictures/NodePicture.h"
#include "title/AblumLayer.h"

#include "input/EventDispatcher.h"
#include "render/RenderTexture.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace {
const char* const kPopUp = "sound/general/pop_up_open.mp3";
} // namespace

AblumLayer* showScreenPhoto(qe::Node* owner, qe::Node* leftOut, int zOrder)
{
    qe::Director* director = qe::Director::getInstance();
    director->eventDispatcher()->setEnabled(false);
    if (leftOut) {
        leftOut->setVisible(false);
    }
    qe::Ref<qe::RenderTexture> photo = drawNodePicture(director->runningScene(), director->visibleSize());
    if (leftOut) {
        leftOut->setVisible(true);
    }
    AblumLayer* album = AblumLayer::create();
    // No popup will run its entrance here, so input has to be restored at once.
    if (!album || !photo) {
        director->eventDispatcher()->setEnabled(true);
        return nullptr;
    }
    owner->addChild(album, zOrder);
    album->setRender(photo);
    SoundPlayer::getInstance()->playEffect(kPopUp);
    return album;
}
