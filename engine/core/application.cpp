/*
 * Keeps the latest constructed application reachable through a static call, and holds the GL
 * attributes apart from it, so they need no instance.
 */
#include "application.h"

namespace eng {

namespace {
Application* g_application = nullptr;
GLContextAttrs g_contextAttrs;
}  // namespace

Application::Application() { g_application = this; }

Application::~Application() {
    // A newer application may have taken the pointer; destroying an older one must not clear it.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return g_contextAttrs; }

}  // namespace eng
