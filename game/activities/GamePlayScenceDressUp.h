// Level 9, dress-up. The bride stands on the curtained stage; five categories (gowns, bags,
// sashes and capelets, earrings, gloves, bracelets and bouquets), twelve of each. A chosen one
// flies onto her and she shows it off; a gown's top brings its matching skirt, a pair of earrings
// goes on both ears. The buttons bob once as they come in.
#pragma once

#include <memory>

#include "activities/wardrobe_scene.h"

namespace eng {
class PhysicsWorld;
class Scene;
class Timeline;
}  // namespace eng

class GamePlayScenceDressUp : public WardrobeScene {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlayScenceDressUp> create(eng::PhysicsWorld* world);

    GamePlayScenceDressUp();

protected:
    void loadCompanions() override;
    void arrived(int category, int item) override;

private:
    std::shared_ptr<eng::Timeline> girlReactions;  // the second player of the bride's file
    eng::Sprite* secondEarring = nullptr;
    eng::Sprite* lowerDress = nullptr;
};
