/*
 * Runs the icon bar of a decoration screen and saves pictures of nodes. `creatIcon` fills the bar
 * for a category and shifts its contents by `slideOffset`; `showCatagore` plays the stage
 * animation and then moves them back by the same amount, so each showing needs a `creatIcon`
 * before it. Taps on icons arrive in `catagoreClick`, which ends in the derived screen's
 * `freeClick`.
 */
#include "decorate/BaseDecorationLayer.h"

#include "dialog/MyDialog.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "pictures/CategoryReader.h"
#include "pictures/NodePicture.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "render/RenderTexture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"
#include "ui/Widget.h"

using namespace qe;

const std::string BaseDecorationLayer::categorySound = "sound/other/category_selection_1.mp3";

namespace {
constexpr int kMarkerZ = -1;
} // namespace

// A vertical bar starts 400 points up, at (0, 400), and a horizontal one 400 points to the left,
// at (-400, 0), relative to its resting place.
Vec2 BaseDecorationLayer::slideOffset() const
{
    bool vertical = iconList && iconList->direction() == ScrollView::Direction::VERTICAL;
    return vertical ? Vec2(0, kSlide) : Vec2(-kSlide, 0);
}

void BaseDecorationLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    // Comes after the base method, so that any action it has put on the button is stopped too.
    if (Node* next = studioLayer ? studioLayer->getNodeByName("btn_next") : nullptr) {
        next->stopAllActions();
    }
}

void BaseDecorationLayer::stopPrompt()
{
    BaseStepLayer::stopPrompt();
    if (Node* down = studioLayer ? studioLayer->getNodeByName("down") : nullptr) {
        down->stopAllActions();
        down->setVisible(false);
    }
}

void BaseDecorationLayer::touchEnd(Widget* widget)
{
    if (widget->name() != resetButtonName) {
        return;
    }
    MyDialog* dialog = MyDialog::create(resetQuestion, MyDialog::twoBtnPath);
    Scene* running = Director::getInstance()->runningScene();
    if (!dialog || !running) {
        return;
    }
    // The callback holds a plain pointer to this screen, so the screen must outlive the dialog,
    // which hangs on the running scene and not on this layer.
    dialog->dialogCallBack = [this](MyDialog*, int result) {
        if (result == 0) {
            reset();
        }
    };
    running->addChild(dialog, MyDialog::kZOrder);
}

PVN::MyBaseAdapter* BaseDecorationLayer::createAdapter(const std::string& category)
{
    return PVN::MyBaseAdapter::create(getIconPath(category));
}

std::vector<std::string> BaseDecorationLayer::getIconPath(const std::string& category)
{
    return CategoryReader::getIconPath(category);
}

void BaseDecorationLayer::creatIcon(size_t index)
{
    if (index >= categories.size()) {
        return;
    }
    // The marker is a child of the last tapped icon, which the new adapter is about to replace.
    // The member reference keeps it alive without a parent until the next tap.
    if (selectionMarker) {
        selectionMarker->removeFromParent();
    }
    // Set even when there is no icon bar, so the current category can be relied on either way.
    currentCategory = categories[index];
    if (!iconList) {
        return;
    }
    PVN::MyBaseAdapter* adapter = createAdapter(currentCategory);
    iconList->changeAdapter(adapter);
    Node* inner = iconList->innerContainer();
    inner->setPosition(inner->position() + slideOffset());
    adapter->setItemClick(
        [this](PVN::EventSprite* item, size_t i, PVN::MyScollView* list) { catagoreClick(item, i, list); });
}

void BaseDecorationLayer::showCatagore()
{
    studioLayer->playAction(
        showAnimation,
        [this] {
            // Checked here and not before the animation, because this runs only when the animation
            // calls back.
            if (!iconList) {
                return;
            }
            // The action belongs to the list's own inner container; a strong reference inside it
            // would make the list hold itself alive while the slide runs.
            Weak<PVN::MyScollView> list(iconList.get());
            iconList->innerContainer()->runAction(
                Sequence::create({MoveBy::create(kSlideSeconds, -slideOffset()), CallFunc::create([list] {
                                      if (PVN::MyScollView* l = list.get()) {
                                          for (const Ref<PVN::EventSprite>& item : l->getItems()) {
                                              item->runAction(ActionHelper::getScaleBtnAction());
                                          }
                                      }
                                  })}));
            showEnd();
        },
        false);
}

void BaseDecorationLayer::hideCatagore()
{
    studioLayer->playAction(
        hideAnimation, [this] { hideEnd(); }, false);
}

void BaseDecorationLayer::catagoreClick(PVN::EventSprite* item, size_t index, PVN::MyScollView* list)
{
    if (selectionMarker) {
        // A node can have only one parent, so the marker has to leave the previous icon before it
        // joins this one.
        selectionMarker->removeFromParent();
        selectionMarker->setPosition(PlinthHelper::getNodeCenterLocal(item));
        item->addChild(selectionMarker.get(), kMarkerZ);
    }
    SoundPlayer::getInstance()->playEffect(categorySound);
    freeClick(item, index, list);
}

// This changes the live nodes and is not undone here: after `saveImage` the handles stay disabled
// until other code enables them.
void BaseDecorationLayer::hideUi(Node* node)
{
    PlinthHelper::visitAllNode(node, [](Node* n) {
        if (Component* handles = n->getComponent("TouchScaleRoteComponent")) {
            handles->setEnabled(false);
        }
    });
}

bool BaseDecorationLayer::renderToFile(Node* node, Size size, const std::string& path)
{
    Ref<RenderTexture> picture = drawNodePicture(node, size);
    // A picture that could not be drawn gives false without trying to write the file.
    return picture && picture->saveToFile(path);
}

void BaseDecorationLayer::saveImage(Node* node, Size size, const std::string& name)
{
    std::string path = FileUtils::getInstance()->getWritablePath() + name;
    // Textures are cached by path, so an earlier picture of the same name would otherwise still be
    // shown after the file is overwritten.
    TextureCache::getInstance()->removeTextureForKey(path);
    hideUi(node);
    renderToFile(node, size, path);
}
