// Placeholder until the application frame lands: the real entry point parses the flags and
// runs the game headless or in a window.
#include <cstdio>

int main() {
    std::puts("pellavine: not built yet");
    return 0;
}
