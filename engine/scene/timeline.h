// The timeline player of a scene file: an action that never finishes, run on a node of the
// file's shape (node->runAction(timeline)). It plays one named animation at a time, once
// (holding the last frame) or looping (after `end` comes `start` again), at the file's frame
// rate in game time. Stop it with node->stopAction(timeline); the node keeps its current look.
//
// While an animation plays, only the tracks with a keyframe inside its range are set, so two
// players of one file on one node (an idle loop and a reaction) do not undo each other. Going
// to a frame and pausing sets every track.
//
// Calls made before the player runs on a node (gotoFrameAndPause, play) are remembered and
// take effect when it starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/action.h"

namespace eng {

struct TimelineData;

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

class Timeline : public Action {
public:
    // An empty player (no tracks, no animations).
    Timeline();
    explicit Timeline(std::shared_ptr<const TimelineData> data);
    ~Timeline() override;

    // Plays a named animation from its first frame. A name the file lacks is logged as an
    // error and nothing plays.
    void play(const std::string& name, bool loop);
    // Sets every track at that frame and stops advancing.
    void gotoFrameAndPause(int frame);
    // Plays the frame range [start, end] like an animation.
    void gotoFrameAndPlay(int start, int end, bool loop);
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    // The whole frame the player is on.
    int getCurrentFrame() const;
    int getStartFrame() const { return rangeStart_; }
    int getEndFrame() const { return rangeEnd_; }
    // The file's last frame and frame rate.
    int getDurationFrames() const;
    float getFps() const;

    bool hasAnimation(const std::string& name) const;
    // The names of the file's animations, in the file's order.
    std::vector<std::string> animationNames() const;
    // The animation's frame range; an empty info (name "") when the file lacks it.
    AnimationInfo getAnimation(const std::string& name) const;

    // Called each time a play that does not loop reaches its last frame.
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallback() { lastFrameCallback_ = nullptr; }

    // --- Action ----------------------------------------------------------------------------
    // It finishes only when stopped. A stopped player still shows frames it is sent to on
    // its node, but no longer advances until it is run again.
    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    double advance(double dt) override;
    // Unused: a timeline is driven by frames, not by normalised time.
    void update(float) override {}
    // A fresh player of the same file, at its first frame, paused.
    std::shared_ptr<Action> clone() const override;

private:
    struct Binding;

    void resolveTracks();
    void markTracksInRange();
    // The node it runs on, or null when it runs on none (or that node is gone).
    Node* liveTarget() const;
    void apply(bool everyTrack, bool force);
    void startRange(int start, int end, bool loop);

    std::shared_ptr<const TimelineData> data_;
    std::weak_ptr<Node> targetHandle_;
    bool targetShared_ = false;
    std::vector<Binding> bindings_;
    std::function<void()> lastFrameCallback_;
    double frame_ = 0.0;
    int rangeStart_ = 0;
    int rangeEnd_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    // Whether the frame to show was set by a go-to (every track) or by a play (its range).
    bool showEveryTrack_ = true;
    bool pendingApply_ = false;
};

}  // namespace eng
