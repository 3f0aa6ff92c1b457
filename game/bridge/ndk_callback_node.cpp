/*
 * Fills a registry entry; a null target becomes an empty weak handle, which counts as expired from
 * the start.
 */
#include "bridge/ndk_callback_node.h"

NDKCallbackNode::NDKCallbackNode(std::string group, std::string name, NDKSelector selector, eng::Node* target)
    : selector_(std::move(selector)),
      name_(std::move(name)),
      group_(std::move(group)),
      target_(target ? target->weakHandle() : std::weak_ptr<eng::Node>()) {}
