// The host's text as the bridge receives it: parsed, delivered to a registered selector or
// taken as a banner report, and the selector's action run on the next frame.
#include <memory>

#include "bridge/ndk_helper.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/host_channel.h"
#include "fuzz_stage.h"

namespace {

class Receiver : public eng::Node {
public:
    void got(eng::Node*, const eng::Value* data) {
        if (data) (void)data->asString();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpStage();
    static std::shared_ptr<Receiver> receiver = [] {
        auto node = std::make_shared<Receiver>();
        eng::Director::getInstance()->getRunningScene()->addChild(node);
        eng::HostChannel::markMainThread();
        eng::HostChannel::getInstance()->setHostSink([](const std::string&) {});
        return node;
    }();
    NDKHelper::selectorList.clear();
    for (const char* name : {"returnFromBanner", "onCloseReturn", "returnFromAD"})
        NDKHelper::AddSelector("fuzz", name, ndkSelector(&Receiver::got), receiver.get());
    CPPNativeCallHandler(fuzz::text(data, size));
    eng::Director::getInstance()->step(1.f / 30.f);
    return 0;
}
