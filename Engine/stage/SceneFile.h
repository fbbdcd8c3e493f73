#pragma once
// A scene file (`.stg`, see docs/scene-format.md) read into a node tree with its timeline.
// The file's nodes have cascade opacity on. Nodes docked to an edge or the centre, and positions or sizes given in
// percent, are placed by `layout` against their parent's size; `load` lays the tree out at the root's own size.
// The pictures the file lists stay loaded, and in the sprite-frame cache under their paths, while it lives.
// The pictures its nodes and list name are decoded side by side on worker threads while the tree is built.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "stage/Placement.h"
#include "stage/Timeline.h"

#include <string>
#include <vector>

namespace qe {

class Node;
class Texture2D;

class SceneFile : public Object
{
public:
    // Reads the file through the search paths. A missing or malformed file gives one log line naming the file and
    // the place, and null.
    static SceneFile* load(const std::string& file);
    // The same from text; `name` stands for the file in messages and includes resolve as usual.
    static SceneFile* parse(const std::string& text, const std::string& name);

    Node* root() const { return root_.get(); }
    // Null when the file has no animations and no keys.
    Timeline* timeline() const { return timeline_.get(); }
    const std::string& fileName() const { return file_; }

    // Gives the root `size` and places the docked and percent-placed nodes again, parents before children.
    void layout(Size size);

    bool init() { return true; }

private:
    friend class SceneReader;
    std::string file_;
    Ref<Node> root_;
    Ref<Timeline> timeline_;
    std::vector<Placement> placements_;
    std::vector<Ref<Texture2D>> keptPictures_;
};

} // namespace qe
