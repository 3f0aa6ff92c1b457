// Outgoing bridge messages: {"calling_method_name": NAME, "calling_method_params": PARAMS} as
// compact ASCII-only JSON text, handed to the host channel.
#pragma once

#include <string>

#include "engine/core/value.h"

// An empty name sends nothing; null parameters leave the parameters key out.
void SendMessageWithParams(const std::string& methodName, const eng::Value* params);

// The one-key parameter dictionary the advertisement requests carry: {"bundleid": ID}.
eng::Value bundleIdParams(const std::string& id);

// The exact text SendMessageWithParams would send ("" for an empty name).
std::string bridgeMessageText(const std::string& methodName, const eng::Value* params);
