// The game's version, as the build stamps it.
namespace pellavine {
const char* version() { return PELLAVINE_VERSION; }
}  // namespace pellavine
