#pragma once
// The photo an eating screen takes: the running scene drawn without `leftOut` (its buttons), shown in a new album
// popup added to `owner` at `zOrder`, with the popup's opening sound. Input is off from the shot on; the popup
// turns it back on after its entrance, and at once when the photo cannot be made.

class AblumLayer;

namespace qe {
class Node;
} // namespace qe

// The popup, or null when it or the photo could not be made.
AblumLayer* showScreenPhoto(qe::Node* owner, qe::Node* leftOut, int zOrder);
