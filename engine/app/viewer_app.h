// --view: one scene file on a plain scene instead of the game, its animation looped if named.
#pragma once

#include <string>
#include <vector>

#include "../core/application.h"

namespace eng {

class ViewerApp : public Application {
public:
    ViewerApp(std::string file, std::string animation, std::vector<std::string> searchPaths);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string file_, animation_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
