/*
 * Looks up the GLX entry points through SDL once and keeps them in the object. The object is
 * handed out only when all four were found, so show() and drawableSize() call them unchecked. Both
 * ask for the display and drawable anew each time, so the window's context must be current on the
 * calling thread.
 */
#include "sub_buffer_present.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace eng {

bool isSoftwareRasteriser(const char* glRenderer) {
    if (!glRenderer) return false;
    // A substring is enough, since drivers add details: "llvmpipe (LLVM, 256 bits)" matches on its
    // first word. Case counts.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

std::unique_ptr<SubBufferPresent> SubBufferPresent::forCurrentContext() {
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::string(video) != "x11") return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    using QueryExtensions = const char* (*)(void*, int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto present = std::make_unique<SubBufferPresent>();
    present->copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    present->display_ = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    present->drawable_ = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    present->query_ = reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    if (!getString || !queryExtensions || !present->query_ || !present->copy_ || !present->display_ || !present->drawable_) return nullptr;
    constexpr unsigned kGlRenderer = 0x1F01;
    if (!isSoftwareRasteriser(reinterpret_cast<const char*>(getString(kGlRenderer)))) return nullptr;
    void* display = present->display_();
    if (!display || !present->drawable_()) return nullptr;  // not a GLX context
    const char* extensions = queryExtensions(display, 0);
    // A non-null address is no proof of support, as GLX may return one for a function it lacks;
    // the extension list decides.
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return present;
}

// With outputHeight 720, a part at y 10 and 30 high starts at GL row 680.
void SubBufferPresent::show(const PixelRect& part, int outputHeight) const {
    if (part.empty()) return;
    // GL counts rows from the bottom.
    copy_(display_(), drawable_(), part.x, outputHeight - part.y - part.height, part.width, part.height);
}

}  // namespace eng

namespace eng {

bool SubBufferPresent::drawableSize(int& width, int& height) const {
    constexpr int kGlxWidth = 0x801D, kGlxHeight = 0x801E;
    // Zeros survive a query that writes nothing, which makes the result false; width and height
    // are overwritten even then.
    unsigned w = 0, h = 0;
    query_(display_(), drawable_(), kGlxWidth, &w);
    query_(display_(), drawable_(), kGlxHeight, &h);
    width = int(w);
    height = int(h);
    return w > 0 && h > 0;
}

}  // namespace eng
