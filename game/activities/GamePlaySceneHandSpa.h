// Level 7, the hand spa: the bride's two hands lie on a towel and the child gives them a
// manicure, one tool at a time, from two panels that come in one after the other:
//   first panel   the cream (rub it onto both hands), the shower (tap), the towel (rub the hands
//                 dry), the nail clipper (tap), the nail file (tap)
//   second panel  the bowl of bubbles (tap: the hands soak), the remover with its cotton pad (rub
//                 the old polish off), one of five colours (the first touched goes on both
//                 hands), the brush (paint both hands); then the level-complete popup
// The cream and the brush count each hand's overlay where the finger is over it, and finish only
// when both hands are done. The remover and the brush share one move counter; the cream and the
// towel have their own.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/activity_scene.h"
#include "activities/rub_rule.h"
#include "activities/toolbox.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
}  // namespace eng

class GamePlaySceneHandSpa : public ActivityScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneHandSpa> create(eng::PhysicsWorld* world);

    GamePlaySceneHandSpa();
    ~GamePlaySceneHandSpa() override;

protected:
    void resetState() override;
    void loadStage() override;
    Steps entrySteps() override;

private:
    void addFirstPanelTools();
    void addSecondPanelTools();
    void addColours();
    // The bride's happy face, on her second timeline so that her breathing goes on under it.
    void reaction();
    void chooseColour(int k);

    Steps showerSteps();
    Steps clipperSteps();
    Steps fileSteps();
    Steps bowlSteps();

    eng::Node* girl = nullptr;
    eng::Node* working1 = nullptr;
    eng::Node* working2 = nullptr;
    eng::Node* colourGrid = nullptr;
    eng::Node* cotton = nullptr;
    std::array<eng::Node*, 5> firstNodes{};
    std::array<eng::Node*, 3> secondNodes{};
    std::array<eng::Node*, 5> colourNodes{};
    std::array<eng::Node*, 4> masks{};  // "mask1" to "mask4": cream on each hand, wet hands, old polish
    std::array<eng::Sprite*, 2> polish{};

    std::shared_ptr<eng::Timeline> backTimeline;
    std::shared_ptr<eng::Timeline> girlTimeline;
    std::shared_ptr<eng::Timeline> reactionTimeline;
    std::shared_ptr<eng::Timeline> firstTimeline;
    std::shared_ptr<eng::Timeline> secondTimeline;

    // First-panel tools 0-4, second-panel tools 0-2, then the colours: the order a touch tries
    // them. Their enable flags are the script's position.
    Toolbox tools{*this};
    std::array<Tool*, 5> first{};
    std::array<Tool*, 3> second{};
    std::array<Tool*, 5> colours{};
    RubCounter creamMoves, towelMoves, secondPanelMoves;
};
