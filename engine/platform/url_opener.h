// Hands links to the platform. Every link is recorded (trace "url"), as the game asked for it. On
// desktop, http and https links go to the desktop's opener as one argument of an argument
// vector, never through a shell; a store link ("market://details?id=…", "market://search?q=…")
// opens the store's web page instead, and other schemes have no handler there and are only
// logged. Headless, links are only recorded.
#pragma once

#include <string>

namespace eng {

class UrlOpener {
public:
    enum class Mode { RecordOnly, Desktop };
    static void setMode(Mode mode);
    static Mode mode();
    // Answers whether a handler took the link: false when only recorded (headless, or a scheme
    // the desktop has no handler for), which is no error.
    static bool open(const std::string& url);
    // What the desktop opens for a link: the store's web page for a store link, else the link.
    static std::string desktopAddressOf(const std::string& url);
};

}  // namespace eng
