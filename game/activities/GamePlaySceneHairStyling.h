// Level 5, the styling table, in free play. The bride's hair is six locks, three on each side of
// her face; four tools lie on the table: scissors, a spray, a curler and a straightener. A tool
// dragged onto the region of a lock snaps back, works, and the lock changes: cut short, grown
// long again, curled or straightened, in any order and as often as the child likes. Each use
// blocks touches for 2.5 s. The child leaves by next, home, or takes photos with the camera.
#pragma once

#include <array>
#include <memory>

#include "activities/activity_scene.h"
#include "activities/photo.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneHairStyling : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneHairStyling> create(eng::PhysicsWorld* world);

    GamePlaySceneHairStyling();
    ~GamePlaySceneHairStyling() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;
    bool takePhoto() override;

private:
    enum ToolKind { Scissors, Spray, Curler, Straightener };

    void addTools();
    // Tool t reached lock k: the lock greys while the tool works, then takes its new look.
    void work(int t, int k);
    void restyle(int t, int k);
    std::string lockPicture(int k, bool curled) const;

    eng::Node* background = nullptr;
    eng::Node* girl = nullptr;
    eng::Node* working = nullptr;
    std::array<eng::Sprite*, 6> locks{};
    std::array<eng::Node*, 6> regions{};
    std::array<eng::Node*, 4> toolNodes{};
    std::array<bool, 6> shortLock{};

    std::shared_ptr<eng::Timeline> backgroundTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> girlToolTimeline;
    std::shared_ptr<eng::Timeline> workingTimeline;

    Toolbox tools{*this};
    std::array<Tool*, 4> tool{};
    Photo photo{*this};
};
