#pragma once
// Motions that several screens of the module share: the zoom on the stove, the spoon's dip into mash and the
// mash appearing on the spoon, and the scene file's hint hand taking the place of the base's.

#include "core/Geometry.h"
#include "core/Ref.h"

#include <initializer_list>

namespace qe {
class ActionInterval;
class Animate;
class FiniteTimeAction;
class Node;
} // namespace qe
class StudioLayer;

namespace meltbake {

constexpr float kZoomSeconds = 2.5f;

// The view swoops down onto the stove: "bg" from 1.4 times its scale, the prop layer from 1.3, both jumping up
// 200 points into place.
void zoomIn(qe::Node* background, qe::Node* props);
// The reverse, from where they are.
void zoomOut(qe::Node* background, qe::Node* props);

// The spoon scrapes: up-right and tilted back, the scrape sound, then down into `low` from `at` while tipping
// forward.
qe::FiniteTimeAction* dip(qe::Vec2 at, qe::Vec2 low);
constexpr qe::Vec2 kDipLow{-15, -45};

// What the spoon picked up shows and grows, 0.6 s into the dip.
void showScooped(qe::Node* scooped);

// Loads the screen's scene file into `scene` and adds it to `screen`, makes its "finger" the hint hand and hides
// the named nodes.
void openScene(qe::Node* screen, qe::Ref<StudioLayer>& scene, const char* file, qe::Ref<qe::Node>& hand,
               std::initializer_list<const char*> hidden);

// The file's "finger" becomes the hint hand in place of `baseHand`, which goes; `baseHand` stays without one.
void adoptFinger(qe::Ref<qe::Node>& baseHand, StudioLayer* scene);

// The waves that make stretched mash wobble: 3 s on 1 x 200 tiles, 2 waves of 8 points, swaying sideways.
qe::ActionInterval* mashWaves();

// One run through the pictures `format` makes with each number, `seconds` apiece.
qe::Animate* pictures(const char* format, std::initializer_list<int> numbers, float seconds);

} // namespace meltbake
