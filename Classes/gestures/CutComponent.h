#pragma once
// Drives a knife (the owner): first the player drags it onto the food ("move_to_target"), then pulls it along
// a series of cut lines, each from one cut point to the next; each finished line is "cut_count" with the number
// of cuts so far, the last one is followed by "cut_end". While cutting, the knife's own picture is hidden and its
// child "inner" (the blade) shows.
//
//     CutComponent* cut = CutComponent::create();
//     cut->setTarget(ZRRect::create(foodRect));
//     cut->setCutPoints(points);   // start and end of each cut, in the knife's parent space
//     knife->addComponent(cut);

#include "components/TouchLineComonent.h"
#include "components/TouchMoveComponent.h"
#include "components/ZRComponent.h"

#include "core/Geometry.h"

#include <string>
#include <vector>

class ZRPolygon;

class CutComponent : public DynClass<CutComponent, ZRComponent>
{
public:
    static const std::string move_to_target;
    static const std::string cut_count;
    static const std::string cut_end;

    bool init() override;
    // The food the knife must be dragged onto.
    void setTarget(ZRPolygon* target);
    void setCutPoints(const std::vector<qe::Vec2>& points) { cutPoints_ = points; }
    // Moves the knife along the present cut line by the line component's projected movement.
    void touchMoveCut(ZRComponent* component, OperateListner* listener);

    int getCutCount() const { return cutCount_; }

    // The line component of the present cut is a child component too, but one that is replaced per cut.
    void setEnabled(bool enabled) override;
    void onAdd() override;
    void onRemove() override;

private:
    static constexpr float kToFirstPoint = 0.05f;
    static constexpr float kToNextPoint = 0.2f;

    void dragMoved();
    // Starts the cut from the first remaining point to the second.
    void startCut();
    void finishCut(qe::Vec2 reached);
    // A line component for the next cut, carried like a child.
    void makeLine();
    void dropLine();
    void pauseBlade();
    qe::Node* blade() const;

    std::vector<qe::Vec2> cutPoints_;
    int cutCount_ = 0;
    qe::Ref<TouchLineComonent> line_;
    qe::Ref<TouchMoveComponent> move_;
    qe::Vec2 knife_{0, 0};
};
