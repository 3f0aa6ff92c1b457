// Scene files, pictures and a running stage made for one test in a fresh asset folder.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/temp_dir.h"
#include "engine/scene/scene_reader.h"

namespace eng::testing {

// Googletest builds a new fixture object for each test, so the folder and the recorded lines start
// empty. The Director, file paths, reader cache and log settings are global, so SetUp and TearDown
// have to reset them or put them back.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils* files = FileUtils::getInstance();
        oldRoot_ = files->getAssetRoot();
        oldPaths_ = files->getSearchPaths();
        files->setAssetRoot(dir.path());
        files->setSearchPaths({});
        // Tests reuse names such as arm.csb with different contents, and a cached parse would win
        // over the new file on disk.
        SceneReader::purgeCache();
        log::setQuiet(true);
        log::resetErrorCount();
        // Log events become "tag: text" lines and the rest are kept whole, so a test can count
        // events without log lines among them. The callback captures this, so it must be removed
        // before the fixture dies.
        listener_ = trace::addListener([this](const trace::Event& e) {
            if (e.ev == "log") logged.push_back(e.mainValue() + ": " + trace::valueText(*e.field("text")));
            else events.push_back(e);
        });
    }

    void TearDown() override {
        // Removed first, so that nothing the resets below may emit is recorded.
        trace::removeListener(listener_);
        Director::getInstance()->reset();
        SceneReader::purgeCache();
        FileUtils::getInstance()->setAssetRoot(oldRoot_);
        FileUtils::getInstance()->setSearchPaths(oldPaths_);
        log::setQuiet(false);
    }

    void write(const std::string& name, const std::string& text) { test::writeFile(dir / name, text); }

    // A picture of one colour, w x h pixels.
    void writePng(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
        test::writeFile(dir / name, "");
        // A failed ASSERT returns from this helper, not from the calling test, and needs the
        // helper to return void.
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Runs a scene holding the node, so that its actions are stepped by the Director.
    void stage(const std::shared_ptr<Node>& node) {
        scene = Scene::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
    }

    // Game frames of 1/60 s.
    void frames(int n) {
        // The fixed step makes results independent of the clock: 30 frames are always half a
        // second of game time.
        for (int i = 0; i < n; ++i) Director::getInstance()->step(1.f / 60.f);
    }

    bool loggedContaining(const std::string& part) const {
        // Searches warnings as well as errors; tests that care about the difference also check
        // log::errorCount().
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    test::TempDir dir;
    std::shared_ptr<Scene> scene;
    std::vector<std::string> logged;  // "tag: text"
    std::vector<trace::Event> events;

private:
    std::string oldRoot_;
    std::vector<std::string> oldPaths_;
    int listener_ = -1;
};

}  // namespace eng::testing
