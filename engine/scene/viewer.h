// The scene viewer: one scene file on a plain scene, optionally playing one animation looped,
// so that art and timelines can be checked by eye (pellavine --view FILE [--play ANIMATION]).
#pragma once

#include <memory>
#include <string>

namespace eng {

class Scene;

std::shared_ptr<Scene> createViewerScene(const std::string& file, const std::string& animation);

}  // namespace eng
