// --view: one scene file on a plain scene instead of the game, its animation looped if named.
#pragma once

#include <string>

#include "../core/application.h"

namespace eng {

// Whether the file can be shown: it is found (as a path or under the asset search paths) and
// has the animation, if one is named; false with what is wrong and a hint (the animations it
// has) otherwise.
bool checkViewerFile(const std::string& file, const std::string& animation, std::string& why, std::string& hint);

class ViewerApp : public Application {
public:
    ViewerApp(std::string file, std::string animation);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string file_, animation_;
};

}  // namespace eng
