#include "stage/SceneFile.h"

#include "core/Log.h"
#include "render/Texture2D.h"
#include "scene/Node.h"
#include "stage/SceneReader.h"
#include "storage/FileUtils.h"

namespace qe {

SceneFile* SceneFile::load(const std::string& file)
{
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(file);
    if (!text) {
        FileUtils::getInstance()->reportMissing(file);
        log("scene file {}: cannot be read", file);
        return nullptr;
    }
    return parse(*text, file);
}

SceneFile* SceneFile::parse(const std::string& text, const std::string& name)
{
    Ref<SceneFile> scene = qe::create<SceneFile>();
    scene->file_ = name;
    try {
        SceneReader(*scene).read(text, name);
    } catch (const std::runtime_error& e) {
        log("scene file {}", e.what());
        return nullptr;
    }
    if (scene->timeline_) {
        scene->timeline_->attach(scene->root_);
    }
    scene->layout(scene->root_->contentSize());
    return scene.get();
}

void SceneFile::layout(Size size)
{
    root_->setContentSize(size);
    for (const Placement& placement : placements_) {
        placement.apply();
    }
}

} // namespace qe
