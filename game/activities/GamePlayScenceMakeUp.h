// Level 8, make-up. The bride sits close up on the curtained stage; five categories of make-up
// (eye shadows, lipsticks, blushes, lashes and liners, face gems and stickers), twelve of each.
// A chosen one flies onto her face; a lipstick also colours her closed lips, the picture of the
// same number. The buttons keep bobbing the whole time.
#pragma once

#include <memory>

#include "activities/wardrobe_scene.h"

namespace eng {
class PhysicsWorld;
class Scene;
}  // namespace eng

class GamePlayScenceMakeUp : public WardrobeScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlayScenceMakeUp> create(eng::PhysicsWorld* world);

    GamePlayScenceMakeUp();

protected:
    void loadCompanions() override;
    void arrived(int category, int item) override;

private:
    eng::Sprite* closedLips = nullptr;  // "lip2": shown and hidden by the bride's own file
};
