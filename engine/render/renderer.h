// The renderer: draws the Director's scene (during a fade the outgoing one while the overlay
// darkens, the incoming one as it lifts), the fade overlay and the notification node, over
// SDL2's OpenGL renderer with linear filtering.
// Headless it renders into SDL's offscreen video driver at the frame size, so a captured frame
// is exactly what a window shows.
//
// Without a GPU every covered pixel costs CPU, so a frame draws straight into the back buffer,
// leaves out what cannot be seen (hidden by an opaque picture over the whole frame, outside the
// frame, fully transparent, a picture's transparent margins), and draws opaque pictures without
// blending. Where the back buffer keeps the frame (the offscreen surface; a window of a software
// rasteriser, shown part by part) only the parts that changed since the frame before are drawn
// again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

class Renderer {
public:
    // A hidden offscreen surface of that many pixels (SDL_VIDEODRIVER=offscreen).
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    // Draws into a window the desktop platform made, with the window's own renderer when it
    // has one.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();

    // The part of the output, in output pixels, that the frame fills (the rest stays black);
    // the whole output until set, or when set to an empty rectangle.
    void setFrameRect(int x, int y, int width, int height);
    // Draws one frame of the Director's stage into the back buffer, to be presented next.
    void draw();
    // Shows the frame drawn last.
    void present();
    // The window's picture was lost or spoilt (exposed, resized): the next frame is drawn and
    // shown whole.
    void invalidate();
    // The window's size, place or fullscreen state changed: the next frame is drawn whole and
    // presented whole, by a swap, which gives the back buffer the window's size again.
    void windowChanged();
    void drawFrame() {
        draw();
        present();
    }
    // The frame drawn last (the frame rectangle only), RGBA, top row first. Read between draw() and present() it costs a
    // readback only; after the present the back buffer no longer holds it, so it is drawn again.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool savePNG(const std::string& path);
    SDL_Renderer* sdlRenderer() const;

    // Whether draw() draws what lies over the game: the notification node (the host's banner and
    // adverts, views of their own on a phone) and the finger mark. A capture leaves them out.
    void setOverlayShown(bool shown);

    // A finger mark drawn over everything at that design point (a scripted run in a window
    // shows its touches); hidden again with shown false.
    void showTouch(bool shown, Vec2 design = {});

    // Whether a blended picture's fully opaque middle is drawn without blending, which leaves
    // the frame the same (on unless set). Off, every blended picture is blended whole: a frame
    // to compare with.
    void setOpaqueMiddlesUnblended(bool unblended);

    // What the last frame cost the rasteriser.
    struct FrameCost {
        double pixels = 0;  // covered by all draws, overdraw counted
        int drawCalls = 0;
        double blendedPixels = 0;  // of them, blended with what lay below
    };
    FrameCost lastFrameCost() const;

private:
    Renderer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// RGBA pixels, top row first, as a PNG file; false (and a warning) when the file could not be
// written whole. Safe on any thread.
bool writePNG(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path);

// Screen capture: asked for at any time, taken after the next frame is drawn, answered on the
// main thread with (succeeded, full path). The platform loop calls fulfilPending() after it
// has drawn a frame; a headless run draws one only when something is pending. The frame's own
// work is the readback: the picture is encoded and written on a thread of its own, and the
// answer comes on a later frame, once the file is whole (in the same frame for awaitAnswers()). What lies over the game (the host's
// banner and adverts, the finger mark) is left out, as a phone's capture leaves out the views
// above the game's.
class ScreenCapture {
public:
    using Callback = std::function<void(bool succeeded, const std::string& path)>;
    // A relative file name goes into the capture folder (the writable folder while it can take
    // captures, else the run's own).
    static void request(const std::string& file, Callback callback);
    // Where a capture of that name is written now (and was, when nothing failed since).
    static std::string pathFor(const std::string& file);
    static bool hasPending();
    static void fulfilPending(Renderer& renderer);
    // Waits until every capture taken has been written and gives the answers now, on the main
    // thread: a headless run does, right after fulfilPending(), so that its answers come in the
    // frame of the capture, every time.
    static void awaitAnswers();
};

}  // namespace eng
