#pragma once
// Builds a SceneFile from the JSON of a scene file and of the files it includes. Internal to the stage module.

#include "stage/SceneFile.h"
#include "stage/SceneJson.h"

#include <string>
#include <vector>

namespace qe {

class SceneReader
{
public:
    explicit SceneReader(SceneFile& out) : out_(out) {}
    // Throws std::runtime_error naming the file (the included one where it lies) and the place.
    void read(const std::string& text, const std::string& name);

private:
    // The root of a file: its pictures, animations and node tree.
    Node* readFile(const std::string& text, const std::string& name);
    Node* readNode(const scene_json::Field& field);
    Node* readInclude(const scene_json::Field& field);
    void readCommon(Node* node, const scene_json::Field& field, Placement& placement);
    void readKeys(Node* node, const scene_json::Field& field);
    void readAnimations(const scene_json::Field& field);
    void readPictures(const scene_json::Field& field);
    Timeline* timeline();

    SceneFile& out_;
    std::vector<std::string> files_; // the include chain, to refuse cycles
};

} // namespace qe
