/*
 * Keeps the current scene on the stage, with the previous one beside it during a fade, and drives
 * each frame through step(). Scene changes work on running_, outgoing_ and fade_, and the last two
 * are set and cleared together. A scene that has left waits on the departed() list, which step()
 * and reset() empty, so that a handler inside it can return first. The state is shared without
 * locks, so all of it belongs to the main thread.
 */
#include "director.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "../input/event_dispatcher.h"
#include "action.h"
#include "memory_release.h"
#include "node.h"
#include "scene.h"
#include "scheduler.h"
#include "texture.h"
#include "trace.h"
#include "view.h"

namespace eng {

struct Director::Fade {
    double duration = 0.0;
    double elapsed = 0.0;
    Color3B color;
    // A fade started during a frame starts counting with the next one, like an action would.
    uint64_t startFrame = 0;
};

namespace {
std::thread::id g_mainThread;

// Scenes that have left the stage are released at the start of the next frame rather than at
// once: a replacement is usually asked for from inside the old scene's own code (a touch, a
// callback), which must not find its scene destroyed when it returns.
std::vector<std::shared_ptr<Scene>>& departed() {
    static auto* list = new std::vector<std::shared_ptr<Scene>>;
    return *list;
}

void releaseDeparted() {
    if (departed().empty()) return;
    // The list is taken out before the scenes die: a destructor that makes another scene depart
    // then adds to a fresh list, not to the one being cleared.
    auto scenes = std::move(departed());
    departed().clear();
    scenes.clear();
    returnFreedMemory();
}

void enterFully(Node& node) {
    node.onEnter();
    node.onEnterTransitionDidFinish();
}

// onExit() only pauses the tree's actions and schedules; cleanup() then removes them and the
// listeners while the node waits for its release.
void leave(Node& node) {
    node.onExit();
    node.cleanup();
}

void announce(const Scene& scene) { trace::emit("scene", {{"name", scene.getName()}}); }
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes held by other statics may still be released at exit and call in.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      textureCache_(std::make_unique<TextureCache>()) {
    // The thread that first calls getInstance() becomes the main thread. The services built above
    // must not call getInstance() from their constructors, as its static is still being
    // initialised.
    g_mainThread = std::this_thread::get_id();
}

bool Director::isMainThread() const { return std::this_thread::get_id() == g_mainThread; }

void Director::setOpenGLView(std::shared_ptr<GLView> view) { view_ = std::move(view); }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(640.f, 960.f); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = scene;
    ++scenesEntered_;
    announce(*scene);
    enterFully(*scene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (fade_) finishFade();
    if (!running_) {
        runWithScene(std::move(scene));
        return;
    }
    std::shared_ptr<Scene> old = std::move(running_);
    // running_ already names the new scene while the old one exits, so what the old one changes on
    // its way out is not traced.
    running_ = scene;
    old->onExitTransitionDidStart();
    leave(*old);
    departed().push_back(std::move(old));
    ++scenesEntered_;
    announce(*scene);
    enterFully(*scene);
}

// A replacement asked for during a fade first completes that fade, then starts its own.
void Director::replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds, Color3B color) {
    if (!scene) return;
    if (!running_) {
        runWithScene(std::move(scene));
        return;
    }
    if (fade_) finishFade();
    // The negated test catches NaN as well as zero and negative times; getTransitionProgress()
    // divides by the duration.
    if (!(seconds > 0.f)) {
        replaceScene(std::move(scene));
        return;
    }
    outgoing_ = std::move(running_);
    running_ = scene;
    fade_ = std::make_unique<Fade>();
    fade_->duration = seconds;
    fade_->color = color;
    // A 0.5 s fade asked for by a scheduled callback in frame 10 stores 10, is passed over by that
    // step's check, then gains 1/60 s in each of frames 11 to 40 and ends there.
    fade_->startFrame = frames_;
    // The old scene stops its business before the new one starts its own (music, timers).
    outgoing_->onExitTransitionDidStart();
    ++scenesEntered_;
    announce(*scene);
    // fade_ is set by now, so children the scene adds in onEnter() are not sent
    // onEnterTransitionDidFinish() early; finishFade() reaches them.
    scene->onEnter();
}

void Director::finishFade() {
    // Cleared first, so that isInTransition() is false during the notifications below and a
    // replacement asked for from one of them does not end this fade again.
    fade_.reset();
    std::shared_ptr<Scene> old = std::move(outgoing_);
    if (old) {
        leave(*old);
        departed().push_back(std::move(old));
    }
    if (running_) running_->onEnterTransitionDidFinish();
}

Scene* Director::getRunningScene() const { return running_.get(); }
Scene* Director::getOutgoingScene() const { return outgoing_.get(); }
bool Director::isInTransition() const { return fade_ != nullptr; }

float Director::getTransitionProgress() const {
    if (!fade_) return 0.f;
    return float(std::clamp(fade_->elapsed / fade_->duration, 0.0, 1.0));
}

Color3B Director::getTransitionColor() const { return fade_ ? fade_->color : Color3B::black(); }

void Director::mainLoop() { step(float(interval_)); }

void Director::step(float dt) {
    const uint64_t callbacksBefore = scheduler_->callbacksRun(), stepsBefore = actionManager_->stepsRun();
    const uint64_t scenesBefore = scenesEntered_;
    const bool fadingBefore = fade_ != nullptr;
    scheduler_->runMainThreadQueue();
    releaseDeparted();
    stageChanged_ = scheduler_->callbacksRun() != callbacksBefore;
    if (!animating_) return;
    totalTime_ += dt;
    ++frames_;
    scheduler_->update(dt);
    actionManager_->update(dt);
    // Held for the step: an extension may replace the scene.
    std::shared_ptr<Scene> running = running_, outgoing = outgoing_;
    if (running) running->stepExtensions(dt);
    if (outgoing) outgoing->stepExtensions(dt);
    if (fade_ && fade_->startFrame != frames_) {
        fade_->elapsed += dt;
        if (fade_->elapsed + Action::kTimeTolerance >= fade_->duration) finishFade();
    }
    bool extended = (running && running->hasExtensions()) || (outgoing && outgoing->hasExtensions());
    // These references must go before releaseDeparted(), or a scene that has left would stay alive
    // through them until after the heaps are trimmed.
    running.reset();
    outgoing.reset();
    releaseDeparted();
    if (scenesEntered_ != scenesTrimmedFor_) {
        scenesTrimmedFor_ = scenesEntered_;
        returnFreedMemory();
    }
    // fadingBefore covers the frame in which the fade ends, when fade_ is already null.
    stageChanged_ = extended || fadingBefore || fade_ || scenesEntered_ != scenesBefore ||
                    scheduler_->callbacksRun() != callbacksBefore || actionManager_->stepsRun() != stepsBefore;
}

void Director::setNotificationNode(std::shared_ptr<Node> node) {
    if (notification_ == node) return;
    std::shared_ptr<Node> old = std::move(notification_);
    // Unlike a scene, the old node does not go to departed(): if this was the last reference, it
    // is destroyed on return.
    notification_ = node;
    if (old) leave(*old);
    if (node) enterFully(*node);
}

void Director::reset() {
    fade_.reset();
    std::shared_ptr<Scene> outgoing = std::move(outgoing_), running = std::move(running_);
    std::shared_ptr<Node> notification = std::move(notification_);
    if (outgoing) leave(*outgoing);
    if (running) leave(*running);
    if (notification) leave(*notification);
    outgoing.reset();
    running.reset();
    notification.reset();
    releaseDeparted();
    // The services are emptied after the nodes, whose destructors still call on them. The view,
    // the interval and scenesEntered_ keep their values.
    dispatcher_->clear();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    textureCache_->removeAllTextures();
    totalTime_ = 0.0;
    frames_ = 0;
    animating_ = true;
    ending_ = false;
}

}  // namespace eng
