// The camera: the buttons step aside, the screen is captured to "GalleryImageName.png" in the
// capture folder (the writable folder while it can take it), and the picture is shown at half size for two seconds before it slides off the
// bottom edge. Every photo is also kept as a new file in the child's photo folder, never
// overwritten; the scene keeps only the last few photo sprites, so that fifty photos cannot run
// the game out of memory. A level may instead take the picture somewhere else once it is kept
// (the party's photo opens the snapshot screen).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ActivityScene;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class Photo {
public:
    static constexpr const char* kFile = "GalleryImageName.png";
    static constexpr size_t kKeptSprites = 3;

    explicit Photo(ActivityScene& scene) : scene_(scene) {}

    // The scene's own nodes that step aside with the buttons (the category buttons, their panel),
    // and what else the scene does before the capture (the grid slides out).
    std::vector<eng::Node*> alsoHidden;
    std::function<void()> beforeCapture;
    // The cheer that sounds with the shutter (none when null), and how long the scene stands
    // still, its buttons gone, before the capture.
    const char* cheer = "sounds/completion.mp3";
    float captureDelay = 0.f;
    // When set, a photo that worked is kept and handed here instead of being shown on the stage;
    // touch stays off, the buttons stay away. A failed one comes back as always, then onFailed.
    std::function<void(const std::string& kept)> onTaken;
    std::function<void()> onFailed;

    void take();
    // The capture's answer: touch and the banner fit come back; on success the buttons come back
    // and the photo is shown and kept. A failed capture brings the buttons back too.
    void onScreenShot(bool succeeded, const std::string& file);

    const std::deque<eng::Sprite*>& sprites() const { return sprites_; }

private:
    void capture();
    void showButtons(bool shown);

    ActivityScene& scene_;
    std::deque<eng::Sprite*> sprites_;
};
