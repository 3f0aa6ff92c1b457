// A fresh stage for the application frame's tests: a 640 x 960 view, stored settings in a
// temporary file, the bridge's receiver installed, and every message the game sends to the host
// collected instead of sent; with the trace a run produced, its sounds, and where nodes are.
#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/ndk_helper.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/core/view.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/host_channel.h"
#include "engine/platform/settings.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HostChannel::markMainThread();
        char pattern[] = "/tmp/pellavine-frame-XXXXXX";
        dir_ = mkdtemp(pattern);
        eng::UserDefault::getInstance()->open(dir_ + "/settings.sqlite");
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setAssetRoot(PELLAVINE_ASSET_DIR);
        files->setSearchPaths({"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"});
        eng::AudioEngine::getInstance()->init(false);
        director()->reset();
        setFrame(640.f, 960.f);
        director()->setAnimationInterval(1.0 / 30.0);
        NDKHelper::selectorList.clear();
        NDKHelper::installReceiver();
        eng::HostChannel::getInstance()->setHostSink(
            [this](const std::string& text) { sent.push_back(text); });
        traceListener_ = eng::trace::addListener([this](const eng::trace::Event& e) { events.push_back(e); });
    }

    void TearDown() override {
        eng::trace::removeListener(traceListener_);
        eng::HostChannel::getInstance()->setHostSink(nullptr);
        eng::HostChannel::getInstance()->setGameReceiver(nullptr);
        NDKHelper::selectorList.clear();
        director()->reset();
        eng::AudioEngine::getInstance()->shutdown();
        eng::UserDefault::getInstance()->close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }

    // A view for a frame of that many device pixels, the 640 x 960 design stretched onto it.
    void setFrame(float width, float height) {
        auto view = eng::GLView::create("test");
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(640.f, 960.f, eng::ResolutionPolicy::ExactFit);
        director()->setOpenGLView(view);
    }

    // Runs whole frames of 1/30 s.
    void advance(double seconds) {
        long frames = std::lround(seconds * 30.0);
        for (long i = 0; i < frames; ++i) director()->step(1.f / 30.f);
    }

    // The node alone on a running scene.
    template <class T>
    T* putOnStage(std::shared_ptr<T> node) {
        auto scene = eng::Scene::create();
        T* raw = node.get();
        scene->addChild(std::move(node));
        director()->runWithScene(scene);
        return raw;
    }

    // The "calling_method_name" of every message sent so far.
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const std::string& text : sent) {
            json_t* message = json_loads(text.c_str(), 0, nullptr);
            const char* name = json_string_value(json_object_get(message, "calling_method_name"));
            names.push_back(name ? name : "?");
            json_decref(message);
        }
        return names;
    }

    // The stored text form of a key, or "(unset)".
    static std::string setting(const std::string& key) {
        std::string text;
        return eng::UserDefault::getInstance()->textForKey(key, text) ? text : "(unset)";
    }

    static void receive(const std::string& text) { eng::HostChannel::getInstance()->receiveFromHost(text); }

    // The centre of the node's box, in design space.
    static eng::Vec2 middleOf(const eng::Node* node) {
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 centre(box.getMidX(), box.getMidY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
    }

    // Every field value of one kind of event, in order ("effect" gives the files).
    std::vector<std::string> eventsOf(const std::string& kind, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& e : events)
            if (e.ev == kind)
                if (const auto* v = e.field(field)) values.push_back(eng::trace::valueText(*v));
        return values;
    }
    std::vector<std::string> sounds() const { return eventsOf("effect", "file"); }

    static std::string runningSceneName() {
        eng::Scene* scene = director()->getRunningScene();
        return scene ? scene->getName() : "";
    }

    std::vector<std::string> sent;
    std::vector<eng::trace::Event> events;

private:
    std::string dir_;
    int traceListener_ = 0;
};
