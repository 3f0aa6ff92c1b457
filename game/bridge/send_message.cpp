/*
 * Turns a bridge call into JSON text with jansson and passes it to the host channel, tracing the
 * same string that it sends.
 */
#include "bridge/send_message.h"

#include <jansson.h>

#include <cstdlib>

#include "bridge/ndk_helper.h"
#include "engine/core/trace.h"
#include "engine/platform/host_channel.h"

std::string bridgeMessageText(const std::string& methodName, const eng::Value* params) {
    if (methodName.empty()) return {};
    json_t* message = json_object();
    json_object_set_new(message, "calling_method_name", json_string(methodName.c_str()));
    // The _new setters take over the reference they are given, so the one json_decref below
    // releases the whole tree.
    if (params) json_object_set_new(message, "calling_method_params", NDKHelper::GetJsonFromObject(*params));
    char* dumped = json_dumps(message, JSON_COMPACT | JSON_ENSURE_ASCII);
    // json_dumps returns null on failure; that becomes an empty text, which SendMessageWithParams
    // does not send.
    std::string text = dumped ? dumped : "";
    std::free(dumped);
    json_decref(message);
    return text;
}

void SendMessageWithParams(const std::string& methodName, const eng::Value* params) {
    std::string text = bridgeMessageText(methodName, params);
    if (text.empty()) return;
    eng::trace::emit("send", {{"name", methodName}, {"json", text}});
    // Without a host (none attached), the message is dropped, as when the host lacks the method.
    eng::HostChannel::getInstance()->sendToHost(text);
}

eng::Value bundleIdParams(const std::string& id) {
    return eng::Value(eng::Value::Dictionary{{"bundleid", id}});
}
