/*
 * Leaves the making of the opening scene to Policy.
 */
#include "app/first_screen.h"

#include "engine/core/scene.h"
#include "screens/Policy.h"

std::shared_ptr<eng::Scene> createFirstScreen() { return Policy::createScene(); }
