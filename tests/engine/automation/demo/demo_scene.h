// The automation demo's one screen: a few plain nodes that an input script can find, touch and
// watch, each telling what happened through a log line or a stored setting.
#pragma once

#include <memory>

namespace eng {
class Scene;
}

namespace demo {

// "DemoScene": "top" swallows the touches it claims, so "bottom" beneath it never sees them;
// "mover" walks from (100,100) to (300,200) between 0.5 s and 1.5 s and logs "arrived";
// "handle" follows the finger and stores how many moves it saw; "errorButton" logs an error,
// "quitButton" ends the game, "captureButton" asks for a screen capture.
std::shared_ptr<eng::Scene> createDemoScene();

}  // namespace demo
