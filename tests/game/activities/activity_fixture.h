// The application frame's fresh stage, plus what the activities' tests need: touches in design
// space, the middle of a node on screen, and the sounds and animations a run produced.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"
#include "game/support/frame_fixture.h"

class ActivityTest : public FrameTest {
protected:
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        director()->getEventDispatcher()->dispatchTouch(phase, 1, at, at);
        director()->step(1.f / 30.f);
    }
    void tap(eng::Vec2 at) {
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Ended, at);
    }

    // The centre of the node's box, in design space.
    static eng::Vec2 middleOf(const eng::Node* node) {
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 centre(box.getMidX(), box.getMidY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
    }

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
};
