// The card a grown-up passes before the game hands any link out of itself (a store page, the
// privacy page): three number words ("seven", "two", "nine") to tap as digits, in that order,
// on a keypad of six. A child who cannot read yet cannot pass it; a wrong key or the cross
// closes it and nothing opens, and so does the back key, which nothing below hears while the
// gate shows. It lies over the whole running screen and takes every touch while it shows. Its state is traced as "gate": "shown", "passed", "failed".
//
//   ParentalGate::openLink(storeLink(appId));
//
// The keys that answer are named "gateKey1" to "gateKey3" in the order a grown-up taps them
// (the others "gateDecoy1" to "gateDecoy3"), and the question comes from the game's seeded
// random source, so a script passes the gate as a grown-up would.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
enum class KeyCode;
struct Touch;
}  // namespace eng

class ParentalGate : public eng::Layer {
public:
    // The link goes to the URL opener once the gate is passed; at once when a parent turned the
    // gate off (--no-parental-gate).
    static void openLink(const std::string& url);
    // Shows the gate over the running scene; `passed` runs when a grown-up answers it.
    static void show(std::function<void()> passed);

    static std::shared_ptr<ParentalGate> create(std::function<void()> passed);
    bool init(std::function<void()> passed);
    ~ParentalGate() override;

    void onEnter() override;
    const std::array<int, 3>& answer() const { return digits; }

private:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onKey(eng::KeyCode key, bool released, eng::Event* event);
    void finish(bool passed);

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<eng::EventListenerKeyboard> keyboardListener;
    std::function<void()> onPassed;
    std::array<int, 3> digits{};
    std::array<eng::Node*, 6> keys{};  // the three answers in order, then the decoys
    eng::Node* closeButton = nullptr;
    int answered = 0;
    bool done = false;
};
