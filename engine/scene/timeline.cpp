/*
 * Plays the parsed tracks of a scene file on a live node tree. Starting on a node resolves the
 * track paths into bindings; after that, advance moves the current frame and apply writes the
 * values through those bindings. Plays and go-tos only set the frame, range and flags, then apply
 * at once, or leave a pending mark that startWithTarget picks up. The parsed data is shared and
 * read-only, while frame, range and bindings belong to one player.
 */
#include "timeline.h"

#include <algorithm>
#include <cmath>

#include "../core/log.h"
#include "../core/node.h"
#include "../core/sprite.h"
#include "../core/trace.h"
#include "timeline_data.h"

namespace eng {

namespace {

// Game time in float seconds times the frame rate lands a hair off whole frames; this much
// below a whole frame counts as that frame.
constexpr double kFrameSlack = 1e-3;

// Stands in for missing data, so data_ is never null and the methods below read it unchecked.
const std::shared_ptr<const TimelineData>& emptyData() {
    static const std::shared_ptr<const TimelineData> empty = std::make_shared<TimelineData>();
    return empty;
}

// With the slack, 11.9995 counts as frame 12, while 11.99 is still frame 11.
int wholeFrame(double frame) { return int(std::floor(frame + kFrameSlack)); }

// The keyframe in force at a whole frame: the last one at or before it (the first before it).
size_t heldIndex(const Track& track, int frame) {
    // Relies on keyframes sorted by frame. With keys at 0, 10 and 20, frame 10 finds the key at
    // 20, and one step back gives index 1.
    auto it = std::upper_bound(track.keyframes.begin(), track.keyframes.end(), frame,
                               [](int f, const Keyframe& k) { return f < k.frame; });
    return it == track.keyframes.begin() ? 0 : size_t(it - track.keyframes.begin() - 1);
}

void interpolate(const Track& track, double frame, float out[3]) {
    const auto& keys = track.keyframes;
    // Once both ends are handled here, the search below has a key on either side. It also steps
    // past keys sharing a frame, so b.frame is greater than a.frame and the division is never by
    // zero.
    if (frame <= keys.front().frame || keys.size() == 1) {
        std::copy(keys.front().v, keys.front().v + 3, out);
        return;
    }
    if (frame >= keys.back().frame) {
        std::copy(keys.back().v, keys.back().v + 3, out);
        return;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](double f, const Keyframe& k) { return f < k.frame; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Between keys at 10 and 20, frame 12.5 gives t = 0.25. The earlier key's ease shapes the
    // whole stretch up to the next one.
    float t = float((frame - a.frame) / double(b.frame - a.frame));
    float eased = applyEase(a.ease, t);
    for (int i = 0; i < 3; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * eased;
}

// Clamped before the cast, since a byte would wrap: 260 would turn into 4.
uint8_t toByte(float f) { return uint8_t(std::lround(std::clamp(f, 0.f, 255.f))); }

Color3B colourOf(const float v[3]) { return Color3B{toByte(v[0]), toByte(v[1]), toByte(v[2])}; }

// A colour track reports where it rests on a key, not every shade on the way there.
void setColour(Node& node, const Track& track, const float v[3]) {
    // Compared after rounding to bytes, so a blend that comes within rounding of a key's colour
    // counts as resting on it.
    Color3B c = colourOf(v);
    bool atKey = std::any_of(track.keyframes.begin(), track.keyframes.end(),
                             [c](const Keyframe& k) { return colourOf(k.v) == c; });
    node.tweenColor(c, atKey);
}

void setInterpolated(Node& node, TrackProperty property, const float v[3]) {
    switch (property) {
        case TrackProperty::Position: node.setPosition(v[0], v[1]); break;
        case TrackProperty::Scale: node.setScale(v[0], v[1]); break;
        case TrackProperty::Rotation: node.setRotation(v[0]); break;
        case TrackProperty::Skew:
            node.setSkewX(v[0]);
            node.setSkewY(v[1]);
            break;
        case TrackProperty::Opacity: node.setOpacity(toByte(v[0])); break;
        default: break;
    }
}

void setHeld(Node& node, TrackProperty property, const Keyframe& key) {
    switch (property) {
        case TrackProperty::Visible: node.setVisible(key.v[0] > 0.5f); break;
        case TrackProperty::Z:
            // A forced apply comes here even when the keyframe has not changed, hence the
            // comparison first.
            if (node.getLocalZOrder() != int(key.v[0])) node.setLocalZOrder(int(key.v[0]));
            break;
        case TrackProperty::Image:
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(key.text);
            break;
        default: break;
    }
}

}  // namespace

// A track matched to its node. The track pointer points into data_, which the player keeps alive.
// The initial lastHeld of -1 equals no index, so the first apply sets the held value.
struct Timeline::Binding {
    const Track* track = nullptr;
    std::weak_ptr<Node> node;  // empty for the root, which is the target itself
    bool isRoot = false;
    bool inRange = true;
    // The held keyframe last set, so that a held value is set when a keyframe is crossed and
    // otherwise left to whoever else changes it.
    long lastHeld = -1;
};

Timeline::Timeline() : Timeline(nullptr) {}

// Until something is played, the range is the whole file, from 0 to its duration.
Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(data ? std::move(data) : emptyData()) {
    duration_ = act::kForever;
    rangeEnd_ = data_->duration;
}

// Defined here because destroying the vector of bindings needs the complete Binding type, which
// the header only declares.
Timeline::~Timeline() = default;

int Timeline::getCurrentFrame() const { return wholeFrame(frame_); }
int Timeline::getDurationFrames() const { return data_->duration; }
float Timeline::getFps() const { return data_->fps; }

bool Timeline::hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }

std::vector<std::string> Timeline::animationNames() const {
    std::vector<std::string> names;
    for (const NamedRange& range : data_->animations) names.push_back(range.name);
    return names;
}

AnimationInfo Timeline::getAnimation(const std::string& name) const {
    const NamedRange* range = data_->findAnimation(name);
    if (!range) return {};
    return {range->name, range->start, range->end};
}

// An unknown name returns before any state changes, so a range already playing carries on.
void Timeline::play(const std::string& name, bool loop) {
    const NamedRange* range = data_->findAnimation(name);
    if (!range) {
        log::error("timeline", "no animation %s in %s", name.c_str(),
                   data_->file.empty() ? "(no file)" : data_->file.c_str());
        return;
    }
    Node* target = liveTarget();
    trace::emit("anim", {{"name", name}, {"node", target ? target->getName() : std::string()}, {"loop", loop}});
    startRange(range->start, range->end, loop);
}

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) {
    // A backwards range would break the loop arithmetic in advance: an end one below start makes
    // the period zero. Equal start and end is a valid range of one frame.
    if (end < start) {
        log::error("timeline", "frames %d to %d of %s run backwards; nothing plays", start, end, data_->file.c_str());
        return;
    }
    startRange(start, end, loop);
}

void Timeline::startRange(int start, int end, bool loop) {
    rangeStart_ = start;
    rangeEnd_ = end;
    loop_ = loop;
    frame_ = start;
    playing_ = true;
    showEveryTrack_ = false;
    // Must follow the new range and precede apply, which skips bindings marked out of range.
    // Without a target, resolveTracks marks them again at the start.
    markTracksInRange();
    if (liveTarget()) apply(false, true);
    else pendingApply_ = true;
}

// Leaves the play range as it was, so the frame may lie outside it; resume checks for that.
void Timeline::gotoFrameAndPause(int frame) {
    frame_ = frame;
    playing_ = false;
    showEveryTrack_ = true;
    if (liveTarget()) apply(true, true);
    else pendingApply_ = true;
}

void Timeline::pause() { playing_ = false; }

// With a range of 10 to 30 played once, a pause at 20 resumes, but frame 30 or a go-to frame 5
// stays put. A looping range also resumes from beyond its end, and advance wraps it.
void Timeline::resume() {
    if (playing_) return;
    // A play that ran to its end stays there; otherwise carry on in the current range.
    if (frame_ >= rangeStart_ && (loop_ || frame_ < rangeEnd_)) {
        playing_ = true;
        showEveryTrack_ = false;
    }
}

std::shared_ptr<Action> Timeline::clone() const { return std::make_shared<Timeline>(data_); }

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    targetHandle_ = target ? target->weakHandle() : std::weak_ptr<Node>();
    // A handle already expired at the start can't show later that the node has gone, so liveTarget
    // consults it only if it was live here.
    targetShared_ = !targetHandle_.expired();
    resolveTracks();
    if (pendingApply_ && liveTarget()) {
        pendingApply_ = false;
        apply(showEveryTrack_, true);
    }
}

Node* Timeline::liveTarget() const {
    if (!target_ || (targetShared_ && targetHandle_.expired())) return nullptr;
    return target_;
}

void Timeline::resolveTracks() {
    bindings_.clear();
    Node* root = liveTarget();
    if (!root) return;
    bindings_.reserve(data_->tracks.size());
    for (const Track& track : data_->tracks) {
        Node* node = root;
        size_t from = 0;
        const std::string& path = track.nodePath;
        // "a/b" looks up child a, then b under it. Empty parts are skipped, and an empty path
        // stays at the root. Nodes are looked up only here, so children added later are not bound
        // until the player starts again.
        while (node && from < path.size()) {
            size_t slash = path.find('/', from);
            if (slash == std::string::npos) slash = path.size();
            if (slash > from) node = node->getChildByName(path.substr(from, slash - from));
            from = slash + 1;
        }
        if (!node) continue;  // the tree lacks that path: the track is skipped
        Binding b;
        b.track = &track;
        b.isRoot = node == root;
        if (!b.isRoot) b.node = node->weakHandle();
        bindings_.push_back(std::move(b));
    }
    markTracksInRange();
}

void Timeline::markTracksInRange() {
    for (Binding& b : bindings_) b.inRange = b.track->hasKeyframeIn(rangeStart_, rangeEnd_);
}

void Timeline::apply(bool everyTrack, bool force) {
    Node* root = liveTarget();
    if (!root) return;
    // In a loop the frame runs on past the end for almost one frame: with range 0 to 10, 10.6 is
    // shown as 10, so the last frame gets its full time before the wrap.
    double frame = everyTrack ? frame_ : std::clamp(frame_, double(rangeStart_), double(rangeEnd_));
    int whole = wholeFrame(frame);
    for (Binding& b : bindings_) {
        if (!everyTrack && !b.inRange) continue;
        std::shared_ptr<Node> held;
        Node* node = root;
        if (!b.isRoot) {
            // The lock keeps the node alive while its setters run; a node that has gone is
            // skipped.
            held = b.node.lock();
            node = held.get();
            if (!node) continue;
        }
        const Track& track = *b.track;
        if (isHeld(track.property)) {
            long index = long(heldIndex(track, whole));
            if (!force && index == b.lastHeld) continue;
            b.lastHeld = index;
            setHeld(*node, track.property, track.keyframes[size_t(index)]);
        } else {
            float v[3];
            interpolate(track, frame, v);
            if (track.property == TrackProperty::Color) setColour(*node, track, v);
            else setInterpolated(*node, track.property, v);
        }
    }
}

double Timeline::advance(double dt) {
    // Written as a negated test so that a NaN step is refused too.
    if (!playing_ || done_ || !(dt > 0.0) || !liveTarget()) return 0.0;
    frame_ += dt * data_->fps;
    if (!loop_) {
        if (frame_ + kFrameSlack >= rangeEnd_) {
            // The state is settled and the last frame shown before the callback runs, so a play
            // started inside it is not overwritten. Calling a copy keeps the function alive if the
            // callback clears or replaces itself.
            frame_ = rangeEnd_;
            playing_ = false;
            apply(false, false);
            // The callback may play, pause or stop this very player, so nothing follows it.
            if (auto callback = lastFrameCallback_) callback();
            return 0.0;
        }
    } else {
        // Frames run start, ..., end, start, ...: a cycle is one frame longer than end - start.
        double period = double(rangeEnd_ - rangeStart_ + 1);
        // For range 10 to 30 the period is 21, so frame 31.5 becomes 10.5; a step spanning several
        // cycles wraps as well.
        double offset = std::fmod(frame_ - rangeStart_, period);
        // An offset of 20.9995 would otherwise round up to frame 31, past the end.
        if (offset + kFrameSlack >= period) offset = 0.0;
        frame_ = rangeStart_ + offset;
    }
    apply(false, false);
    return 0.0;
}

}  // namespace eng
