/*
 * Compares a block of an X11 window with expected RGBA bytes and stops at the first difference;
 * another video system, a short buffer or a failed read counts as no match.
 */
#include "window_pixels.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool windowShowsPixels(SDL_Window* window, const std::vector<uint8_t>& rgba, int width, int height, int x0, int y0) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
    if (rgba.size() < size_t(width) * size_t(height) * 4) return false;
    // Waits until the server has handled what this connection sent so far, so the read comes after
    // it.
    XSync(wm.info.x11.display, False);
    XImage* image = XGetImage(wm.info.x11.display, wm.info.x11.window, x0, y0, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool same = true;
    for (int y = 0; y < height && same; ++y)
        for (int x = 0; x < width && same; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            const uint8_t* q = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            // Takes the pixel as 0xRRGGBB, so 0xff8000 matches 255, 128, 0; alpha is not compared.
            same = ((p >> 16) & 0xff) == q[0] && ((p >> 8) & 0xff) == q[1] && (p & 0xff) == q[2];
        }
    XDestroyImage(image);
    return same;
}
