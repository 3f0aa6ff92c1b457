/*
 * Turns the text of a script target into a design point in two separate stages: parsing builds a
 * Target without looking at the stage, and resolving searches the live node tree at the moment of
 * the call. A path can therefore be parsed before its node exists, and one Target may find
 * different nodes at different times. The running scene is searched first, then the notification
 * node.
 */
#include "target.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "../core/director.h"
#include "../core/node.h"
#include "../core/scene.h"

namespace eng {
namespace {

// The number must fill the whole text, so "", "12px" and " 5" fail. from_chars also reads "inf"
// and "nan", which isfinite turns away.
bool parseCoordinate(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string formatNumber(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::string Target::describe() const {
    if (isPoint) return formatNumber(point.x) + "," + formatNumber(point.y);
    std::string text = "@";
    for (size_t i = 0; i < path.size(); ++i) text += (i ? "/" : "") + path[i];
    return text;
}

bool parseTarget(const std::string& text, Target& out) {
    Target t;
    if (!text.empty() && text[0] == '@') {
        t.isPoint = false;
        // For "@LevelUp/home" the slash is at 8, so the first pass takes "LevelUp" and the second
        // starts at 9 and takes "home". The empty-name check refuses "@", "@a/" and "@a//b".
        size_t start = 1;
        while (true) {
            size_t slash = text.find('/', start);
            size_t length = slash == std::string::npos ? std::string::npos : slash - start;
            std::string name = text.substr(start, length);
            if (name.empty()) return false;
            t.path.push_back(name);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        out = t;
        return true;
    }
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    if (!parseCoordinate(text.substr(0, comma), t.point.x)) return false;
    // A second comma lands in this part and stops the number early, so "1,2,3" is refused.
    if (!parseCoordinate(text.substr(comma + 1), t.point.y)) return false;
    out = t;
    return true;
}

Node* findPath(Node* root, const std::vector<std::string>& path) {
    if (!root || path.empty()) return nullptr;
    // The first name may be the root itself; findDescendant walks below it in pre-order.
    Node* node = root->getName() == path[0] ? root : root->findDescendant(path[0]);
    // There is no going back: the node found for one name is kept even if another node of that
    // name has the rest of the path below it.
    for (size_t i = 1; node && i < path.size(); ++i) node = node->findDescendant(path[i]);
    return node;
}

Node* resolveNode(const Target& target, std::string& error) {
    Director* director = Director::getInstance();
    if (Node* found = findPath(director->getRunningScene(), target.path)) return found;
    if (Node* found = findPath(director->getNotificationNode(), target.path)) return found;
    error = "no node " + target.describe() +
            (director->getRunningScene() ? " on the stage" : ": no scene is running");
    return nullptr;
}

Vec2 nodePoint(const Node& node) {
    Size size = node.getContentSize();
    if (size.width == 0.f && size.height == 0.f) {
        Node* parent = node.getParent();
        // A node's position is in its parent's space, so the parent converts it; without a parent
        // it is taken as it stands.
        return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    }
    Rect box = node.getNodeToWorldTransform().apply(Rect(Vec2(), size));
    return {box.getMidX(), box.getMidY()};
}

Vec2 nodeSize(const Node& node) {
    Rect box = node.getNodeToWorldTransform().apply(Rect(Vec2(), node.getContentSize()));
    return {box.size.width, box.size.height};
}

bool resolvePoint(const Target& target, Vec2& out, std::string& error) {
    if (target.isPoint) {
        out = target.point;
        return true;
    }
    // On failure out keeps its old value and error holds the reason.
    Node* node = resolveNode(target, error);
    if (!node) return false;
    out = nodePoint(*node);
    return true;
}

}  // namespace eng
