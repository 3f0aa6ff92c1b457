// The application frame's fresh stage, plus what the screens' tests need: a second fresh stage
// within one test, taps in design space, nodes found by name, and the log lines a run produced.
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

    // The first node of that name below the running scene; fails the test when there is none.
    static eng::Node* find(const std::string& name) {
        eng::Node* node = director()->getRunningScene()->findDescendant(name);
        EXPECT_NE(node, nullptr) << "no node " << name;
        return node;
    }

    int countOf(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.ev == kind;
        return n;
    }
    std::vector<std::string> logLines() const { return eventsOf("log", "text"); }
};
