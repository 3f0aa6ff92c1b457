// The effect helpers every screen, popup and panel carries: the shared scene-touch flag, a few
// looping node effects and the scene change. The touch flag is the stored "touchState", so it
// is one flag for every layer on screen at once.
#pragma once

#include <memory>
#include <string>

#include "base/load_banner.h"
#include "engine/core/math.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class Animations : public loadBanner {
public:
    // Every new screen starts with touches enabled, whatever the screen before it left behind.
    Animations();
    ~Animations() override;

    static void enableSceneTouch();
    static void disableSceneTouch();
    static bool isSceneTouchEnable();

    // Forever, each cycle bounce-eased: wait t, scale to scale1 in t, wait t, scale to scale2 in t.
    static void scaleUpDown(eng::Node* node, float t, float scale1, float scale2);
    // Forever: fade in 0.05 s, hold, fade out 0.05 s, stay hidden 5 s.
    static void eyeBlink(eng::Node* node, float hold);
    // Forever, each cycle exponentially eased: move by (dx, dy) in d, then back in d.
    static void shakeNodeEase(eng::Node* node, float dx, float dy, float d);

    // The 0.5 s fade through black to the new scene; a null scene runs nothing.
    static void runScene(std::shared_ptr<eng::Scene> scene);
    static void runWithInterScene(std::shared_ptr<eng::Scene> scene);

    // Helpers kept so that the class stays complete; no screen needs them today.
    static void shakeNode(eng::Node* node, float dx, float dy, float d);
    static void shakeNodeRandom(eng::Node* node, float dx, float dy, float d);
    static void reSetNode(eng::Node* node);
    static void removeNodeFromScreen(eng::Node* node, float delay);
    static bool checkCollosion(eng::Sprite* a, eng::Sprite* b);
    static int getQuardent(eng::Vec2 p, eng::Vec2 q);
    static void iMover(float factor, eng::Node* node, eng::Vec2 base, eng::Vec2 point);
    static void changeTexture(eng::Sprite* sprite, const std::string& file);
    static eng::Rect getChildRect(eng::Node* parent, eng::Node* child);
    // Frames "<prefix>0.png" .. "<prefix><count-1>.png" (or back down when reversed), each shown
    // secondsPerFrame, `loops` times; the picture shown before comes back at the end.
    static void playAnimation(eng::Node* node, int count, const std::string& prefix, float secondsPerFrame,
                              unsigned loops, bool reverse);
};
