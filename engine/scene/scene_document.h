// A scene file as read from the disk: the node descriptions and the parsed timeline. Documents
// are cached by full path, so a file is parsed once however many trees and players are made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/color.h"
#include "../core/math.h"
#include "timeline_data.h"

namespace eng {

enum class NodeKind { Node, Sprite, Particle, Instance };

// Every field the file leaves out stays empty, so that an instance can tell which of its
// sub-file root's properties it overrides.
struct NodeRecord {
    std::string name;
    NodeKind kind = NodeKind::Node;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<Vec2> skew;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<int> z;
    std::string image;
    std::optional<Rect> rect;
    std::optional<bool> flipX, flipY;
    std::string particle;
    std::string file;
    std::vector<NodeRecord> children;
};

struct SceneDocument {
    std::string file;  // the name it was asked for, for messages
    std::string path;  // where it was found
    NodeRecord root;
    std::shared_ptr<const TimelineData> timeline;
};

// The document of a scene file, or null (logged as an error) when it is missing or malformed.
std::shared_ptr<const SceneDocument> loadSceneDocument(const std::string& file);
// Parses text that claims to come from `file`; null (logged) when it is malformed.
std::shared_ptr<SceneDocument> parseSceneDocument(const std::string& file, const std::string& text);
void purgeSceneDocuments();

}  // namespace eng
