#include "bridge/ndk_helper.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "base/banner_fit.h"
#include "base/stored_settings.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/platform/host_channel.h"

std::vector<NDKCallbackNode> NDKHelper::selectorList;

namespace {

constexpr const char* kTag = "NDKHelper";

// The banner height as the host reports it: a decimal integer with leading blanks and one sign,
// read up to the first non-digit; 0 when there is no number. Clamped to int, never overflowing.
int parseReportedHeight(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // stays clamped below
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void storeBannerReport(const json_t* bundleid) {
    // Whatever kind of value came, its text form is what is read (a number 100 reads as "100").
    int height = parseReportedHeight(NDKHelper::GetObjectFromJson(bundleid).asString());
    if (!bannerHeightFits(height, deviceSceneHeight())) {
        // The band would cover the game's own buttons, or all of it: no band, no banner.
        eng::log::warn(kTag, "a banner %d pixels high does not fit a screen %d pixels high: refused", height,
                       deviceSceneHeight());
        SendMessageWithParams("hideAd", nullptr);
        return;
    }
    stored::adData.set(height);
    stored::scaleY.set(true);
    measureBannerFit(height);
    SendMessageWithParams("hideAd", nullptr);
    eng::log::debug(kTag, "breaked here");
}

// Deeper nesting than this is refused before the parser sees it. Strings are skipped, so
// brackets inside them do not count. Answers the line of the first offending bracket, or 0.
int lineOfExcessNesting(const std::string& text) {
    int depth = 0, line = 1;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMaxIncomingDepth) return line;
        } else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return 0;
}

void printParseError(int line, const char* message) {
    std::fprintf(stderr, "error: on line %d: %s\n", line, message);
}

}  // namespace

void NDKHelper::AddSelector(const std::string& group, const std::string& name, NDKSelector selector,
                            eng::Node* target) {
    selectorList.emplace_back(group, name, std::move(selector), target);
}

void NDKHelper::RemoveSelectorsInGroup(const std::string& group) {
    for (size_t i = 0; i < selectorList.size();) {
        if (selectorList[i].getGroup() == group)
            RemoveAtIndex(i);
        else
            ++i;
    }
}

void NDKHelper::RemoveAtIndex(size_t index) {
    if (index >= selectorList.size()) return;
    if (index + 1 != selectorList.size()) selectorList[index] = std::move(selectorList.back());
    selectorList.pop_back();
}

void NDKHelper::PrintSelectorList() {
    for (const NDKCallbackNode& entry : selectorList)
        eng::log::debug(kTag, "%s %s", entry.getGroup().c_str(), entry.getName().c_str());
}

json_t* NDKHelper::GetJsonFromObject(const eng::Value& object) {
    switch (object.type()) {
    case eng::Value::Type::Dictionary: {
        json_t* json = json_object();
        for (const auto& [key, value] : object.asDictionary())
            json_object_set_new(json, key.c_str(), GetJsonFromObject(value));
        return json;
    }
    case eng::Value::Type::Array: {
        json_t* json = json_array();
        for (const eng::Value& value : object.asArray())
            json_array_append_new(json, GetJsonFromObject(value));
        return json;
    }
    case eng::Value::Type::String:
        // Keys and strings of our own values may hold any bytes; jansson refuses invalid UTF-8.
        if (json_t* text = json_stringn(object.asString().data(), object.asString().size())) return text;
        return json_null();
    case eng::Value::Type::Null:
        break;
    }
    return json_null();
}

eng::Value NDKHelper::GetObjectFromJson(const json_t* json) {
    if (!json) return {};
    switch (json_typeof(json)) {
    case JSON_OBJECT: {
        eng::Value::Dictionary dictionary;
        const char* key;
        json_t* value;
        json_object_foreach(const_cast<json_t*>(json), key, value)
            dictionary.emplace(key, GetObjectFromJson(value));
        return eng::Value(std::move(dictionary));
    }
    case JSON_ARRAY: {
        eng::Value::Array array;
        size_t index;
        json_t* value;
        json_array_foreach(json, index, value) array.push_back(GetObjectFromJson(value));
        return eng::Value(std::move(array));
    }
    case JSON_STRING:
        return eng::Value(std::string(json_string_value(json), json_string_length(json)));
    case JSON_INTEGER:
        return eng::Value(std::to_string(json_integer_value(json)));
    case JSON_REAL: {
        char text[64];
        std::snprintf(text, sizeof text, "%g", json_real_value(json));
        return eng::Value(text);
    }
    case JSON_TRUE:
        return eng::Value("1");
    case JSON_FALSE:
        return eng::Value("0");
    case JSON_NULL:
        break;
    }
    return {};
}

void NDKHelper::HandleMessage(const json_t* name, const json_t* params) {
    if (!json_is_string(name)) return;
    const std::string wanted = json_string_value(name);

    bool registered = std::any_of(selectorList.begin(), selectorList.end(),
                                  [&wanted](const NDKCallbackNode& entry) { return entry.getName() == wanted; });
    if (!registered) return;
    // The banner report is the bridge's own and calls no target: it is kept even when the screen
    // that asked for it has gone (a child who taps home before the answer would otherwise get
    // the banner's room only one screen later).
    if (const json_t* bundleid = json_object_get(params, "bundleid")) {
        storeBannerReport(bundleid);
        return;
    }

    // The first live entry of that name. An entry whose target has gone is dropped on the way:
    // it must never be called, and it must not hide a live entry behind it.
    size_t i = 0;
    while (i < selectorList.size()) {
        if (selectorList[i].getName() != wanted) {
            ++i;
        } else if (!selectorList[i].isTargetAlive()) {
            RemoveAtIndex(i);
        } else {
            break;
        }
    }
    if (i == selectorList.size()) return;

    const NDKCallbackNode& entry = selectorList[i];
    std::shared_ptr<eng::Node> target = entry.lockTarget();
    auto data = params ? std::make_shared<eng::Value>(GetObjectFromJson(params)) : nullptr;
    std::weak_ptr<eng::Node> weakTarget = target;
    NDKSelector selector = entry.getSelector();
    target->runAction(eng::act::call([weakTarget, selector, data] {
        if (std::shared_ptr<eng::Node> alive = weakTarget.lock()) selector(alive.get(), data.get());
    }));
}

void NDKHelper::installReceiver() { eng::HostChannel::getInstance()->setGameReceiver(CPPNativeCallHandler); }

void CPPNativeCallHandler(const std::string& text) {
    if (text.size() > kMaxIncomingBytes) {
        printParseError(1, "message too long");
        return;
    }
    if (int line = lineOfExcessNesting(text)) {
        printParseError(line, "message nested too deeply");
        return;
    }
    json_error_t error;
    json_t* root = json_loadb(text.data(), text.size(), 0, &error);
    if (!root) {
        printParseError(error.line, error.text);
        return;
    }
    const json_t* name = json_object_get(root, "calling_method_name");
    eng::trace::emit(
        "recv", {{"name", std::string(json_is_string(name) ? json_string_value(name) : "")}, {"json", text}});
    NDKHelper::HandleMessage(name, json_object_get(root, "calling_method_params"));
    json_decref(root);
}
