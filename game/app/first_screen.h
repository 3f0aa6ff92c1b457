// The screen a launch begins with. Start-up only ever asks this one function, so changing the
// first screen never changes the start-up sequence.
#pragma once

#include <memory>

namespace eng {
class Scene;
}

std::shared_ptr<eng::Scene> createFirstScreen();
