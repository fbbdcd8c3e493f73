#pragma once
// The "loading" look both covers wear: the scene file's kitchen with three dots that pop up one after the other
// on a 2.3 s cycle, and the back key held while the cover is up.

#include "core/Ref.h"

#include <vector>

namespace qe {
class Node;
}

class LoadingLook
{
public:
    static constexpr const char* kFile = "loading/LoadingLayer.stg";

    // Loads the look into `cover`, starts the dots' cycle on it and fits the background; the dots, in order.
    static std::vector<qe::Node*> dressUp(qe::Node* cover);
    // From now on the back key does nothing while `cover` stays in the scene graph.
    static void holdBackKey(qe::Node* cover);

private:
    static void popDots(qe::Node* cover, const std::vector<qe::Node*>& dots);
    static void fitBackground(qe::Node* background);
};
