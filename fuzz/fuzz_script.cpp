// An input script as the runner reads it, whole, before anything runs.
#include "engine/automation/script.h"
#include "fuzz_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::script::Script script = eng::script::parse(fuzz::text(data, size));
    for (const eng::script::Command& c : script.commands) (void)c.target.describe();
    return 0;
}
