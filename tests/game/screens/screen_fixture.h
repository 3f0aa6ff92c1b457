// The application frame's fresh stage, plus what the screens' tests need: taps in design space,
// the middle of a named node on screen, and the sounds and log lines a run produced.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/event_dispatcher.h"
#include "game/support/frame_fixture.h"

class ScreenTest : public FrameTest {
protected:
    // A new stage within one test (the stored settings stay).
    void freshStage() {
        director()->reset();
        setFrame(640.f, 960.f);
        director()->setAnimationInterval(1.0 / 30.0);
        events.clear();
    }

    void tap(eng::Vec2 at) {
        eng::EventDispatcher* events = director()->getEventDispatcher();
        events->dispatchTouch(eng::TouchPhase::Began, 1, at, at);
        director()->step(1.f / 30.f);
        events->dispatchTouch(eng::TouchPhase::Ended, 1, at, at);
    }

    // The centre of the node's box, in design space.
    static eng::Vec2 middleOf(const eng::Node* node) {
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 centre(box.getMidX(), box.getMidY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
    }

    // The first node of that name below the running scene; fails the test when there is none.
    static eng::Node* find(const std::string& name) {
        eng::Node* node = director()->getRunningScene()->findDescendant(name);
        EXPECT_NE(node, nullptr) << "no node " << name;
        return node;
    }

    // Every field value of one kind of event, in order ("effect" gives the files).
    std::vector<std::string> eventsOf(const std::string& kind, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& e : events)
            if (e.ev == kind)
                if (const auto* v = e.field(field)) values.push_back(eng::trace::valueText(*v));
        return values;
    }
    int countOf(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.ev == kind;
        return n;
    }
    std::vector<std::string> sounds() const { return eventsOf("effect", "file"); }
    std::vector<std::string> logLines() const { return eventsOf("log", "text"); }

    std::string runningSceneName() const {
        eng::Scene* scene = director()->getRunningScene();
        return scene ? scene->getName() : "";
    }
};
