// The bridge's selector registry and the conversions between JSON and eng::Value.
//
// Incoming text (from the host, through eng::HostChannel) is parsed by CPPNativeCallHandler and
// delivered by HandleMessage to the first entry of that name: its selector runs as an action on
// its target, so on the main thread at the target's next action step. A banner-height report
// (parameters holding "bundleid") is stored by the bridge itself instead.
#pragma once

#include <jansson.h>

#include <string>
#include <vector>

#include "bridge/ndk_callback_node.h"
#include "engine/core/value.h"

class NDKHelper {
public:
    static std::vector<NDKCallbackNode> selectorList;

    static void AddSelector(const std::string& group, const std::string& name, NDKSelector selector,
                            eng::Node* target);
    // The order of the remaining entries may change.
    static void RemoveSelectorsInGroup(const std::string& group);
    // Moves the last entry into the removed one's place.
    static void RemoveAtIndex(size_t index);
    static void PrintSelectorList();

    // New reference; the caller releases it. Anything but dictionaries, arrays and strings
    // becomes JSON null.
    static json_t* GetJsonFromObject(const eng::Value& object);
    // Integers, reals and booleans become strings; null becomes a null Value ("no object").
    static eng::Value GetObjectFromJson(const json_t* json);

    // name and params are borrowed and may be null.
    static void HandleMessage(const json_t* name, const json_t* params);

    // Makes CPPNativeCallHandler the host channel's game receiver.
    static void installReceiver();
};

// Parses one message of the host and hands it to HandleMessage. Text that cannot be parsed, or
// that is larger or deeper than any message of ours, gets one line on standard error and
// nothing else.
void CPPNativeCallHandler(const std::string& text);

// What incoming text may be: far beyond any message the host sends.
inline constexpr size_t kMaxIncomingBytes = 64 * 1024;
inline constexpr int kMaxIncomingDepth = 32;
