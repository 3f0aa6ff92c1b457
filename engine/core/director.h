// Director: the running scene, scene replacement through a fade, the frame clock and the
// engine-wide services (scheduler, actions, events, textures, view).
//
// Scene life: a scene run first gets onEnter and at once onEnterTransitionDidFinish. On a fade
// the incoming scene gets onEnter when the fade starts and onEnterTransitionDidFinish when it
// ends; the outgoing one gets onExitTransitionDidStart when the fade starts and onExit when it
// ends, then is released. Touches that arrive during a fade are dropped. A replacement asked
// for during a fade first completes that fade at once, then starts its own. A scene that has
// left is released only once no code of it can be running: at the end of the frame whose fade
// ended, or at the start of the next frame after replaceScene (usually asked for by a handler of
// the scene itself).
//
// Each scene that enters emits the trace event "scene" with its name (the screen's class name).
//
// Game time advances only through mainLoop()/step(): one frame interval per frame.
#pragma once

#include <functional>
#include <memory>

#include "color.h"
#include "math.h"

namespace eng {

class ActionManager;
class Node;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();

    // View and sizes. The window size is the design size (content scale 1).
    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::shared_ptr<GLView> view);
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return getWinSize(); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // Scenes.
    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);  // at once, no transition
    void replaceSceneWithFade(std::shared_ptr<Scene> scene, float seconds, Color3B color);
    // The incoming scene during a fade.
    Scene* getRunningScene() const;
    Scene* getOutgoingScene() const;  // during a fade, else null
    bool isInTransition() const;
    // 0..1 through the current fade; the overlay's opacity is 1 - |2p - 1|.
    float getTransitionProgress() const;
    Color3B getTransitionColor() const;

    // Frame loop.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame: the main-thread queue, then (if animating) scheduler, actions, extensions of
    // the running scenes and the fade, each by the frame interval.
    void mainLoop();
    void step(float dt);
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }
    // How many scenes have entered the stage so far (each one a screen built).
    uint64_t getScenesEntered() const { return scenesEntered_; }
    // Whether the last step may have changed what the stage shows: a callback, an action, a
    // scene, a fade or a scene extension ran. A window need not draw a frame again otherwise.
    bool didLastStepChangeStage() const { return stageChanged_; }

    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    // A node drawn above every scene and stepped with them (the desktop host's adverts). Its
    // listeners take part in touch dispatch above the scenes.
    void setNotificationNode(std::shared_ptr<Node> node);
    Node* getNotificationNode() const { return notification_.get(); }

    // Whether the caller runs on the game's thread (the one that first asked for the Director).
    bool isMainThread() const;

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

    // Tears everything down to a fresh state (tests, and the end of a run).
    void reset();

private:
    Director();
    struct Fade;
    void finishFade();

    std::shared_ptr<GLView> view_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> outgoing_;
    std::shared_ptr<Node> notification_;
    std::unique_ptr<Fade> fade_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    double interval_ = 1.0 / 60.0;
    double totalTime_ = 0.0;
    uint64_t frames_ = 0;
    uint64_t scenesEntered_ = 0;
    uint64_t scenesTrimmedFor_ = 0;  // the heaps were last handed back after that screen's build
    bool stageChanged_ = true;
    bool animating_ = true;
    bool ending_ = false;
    bool displayStats_ = false;
};

}  // namespace eng
