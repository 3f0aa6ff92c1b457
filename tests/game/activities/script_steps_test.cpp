#include "activities/script_steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/activities/activity_fixture.h"

using ::testing::ElementsAre;

namespace {

class ScriptSteps : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        layer = putOnStage(eng::Layer::create());
    }
    // Whole frames from the start, as the table's delays add up.
    std::function<void()> note(int id) {
        return [this, id] { happened.push_back({id, std::lround(director()->getTotalTime() * 30.0)}); };
    }

    struct Happening {
        int id;
        long frame;
        bool operator==(const Happening&) const = default;
    };
    eng::Layer* layer = nullptr;
    std::vector<Happening> happened;
};

TEST_F(ScriptSteps, EachDelayStartsWhenTheStepBeforeItHasHappened) {
    runSteps(layer, {{0.5f, note(1)}, {3.6666f, note(2)}, {1.f, nothing}, {2.f, note(3)}, {0.f, note(4)}});
    advance(8.0);
    // 0.5 s, then 3.6666 s more (110 frames), a silent second, 2 s, and a step with no wait.
    EXPECT_THAT(happened,
                ElementsAre(Happening{1, 15}, Happening{2, 125}, Happening{3, 215}, Happening{4, 215}));
}

TEST_F(ScriptSteps, StoppingTheLayersActionsStopsTheStepsToCome) {
    runSteps(layer, {{0.5f, note(1)}, {0.5f, note(2)}});
    advance(0.6);
    layer->stopAllActions();
    advance(2.0);
    EXPECT_THAT(happened, ElementsAre(Happening{1, 15}));
}

}  // namespace
