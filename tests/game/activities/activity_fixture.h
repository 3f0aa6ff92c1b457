// The application frame's fresh stage, plus what the activities' tests need: touches in design
// space, each followed by a frame so that the activity has answered before the next one.
#pragma once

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
};
