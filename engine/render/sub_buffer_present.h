// Shows parts of a window's back buffer without swapping it, so that the back buffer keeps the
// frame for the next one to draw only its changes over (GLX_MESA_copy_sub_buffer). Used where
// the GL driver draws on the CPU, the one place where redrawing unchanged pixels is what costs;
// elsewhere frames are swapped and drawn whole.
#pragma once

#include <memory>

#include "frame_damage.h"

namespace eng {

class SubBufferPresent {
public:
    // For the GL context current now; null unless it is a software rasteriser under GLX that
    // can copy parts of its back buffer.
    static std::unique_ptr<SubBufferPresent> forCurrentContext();

    // Copies that part of the back buffer (output pixels, top row first) to the window.
    void show(const PixelRect& part, int outputHeight) const;
    // The window's size as the X server has it now (a round trip); false when it cannot say.
    bool drawableSize(int& width, int& height) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using CurrentDrawable = unsigned long (*)();
    using CurrentDisplay = void* (*)();
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

    CopySubBuffer copy_ = nullptr;
    CurrentDisplay display_ = nullptr;
    CurrentDrawable drawable_ = nullptr;
    QueryDrawable query_ = nullptr;
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(const char* glRenderer);

}  // namespace eng
