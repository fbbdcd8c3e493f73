#pragma once
// Giving a scene-file node a new picture by name: a file path, or else a sprite-frame name. Only sprites take one;
// a missing picture leaves the sprite as it was (the loader logs it).

#include <string>

namespace qe {

class Node;
class Texture2D;

void setNodePicture(Node* node, const std::string& picture);

// Whether the name stands for a frame of the sprite-frame cache rather than a file.
bool isFramePicture(const std::string& picture);

// Loads a picture to keep, entering it into the sprite-frame cache under its path; null when it is missing.
Texture2D* keepPicture(const std::string& path);

} // namespace qe
