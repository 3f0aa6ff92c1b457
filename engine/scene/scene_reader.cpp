#include "scene_reader.h"

#include <algorithm>
#include <utility>

#include "../core/director.h"
#include "../core/log.h"
#include "../core/node.h"
#include "../core/sprite.h"
#include "../core/texture.h"
#include "../platform/file_utils.h"
#include "../render/particle_system.h"
#include "scene_document.h"
#include "timeline.h"
#include "timeline_data.h"

namespace eng {

namespace {

// Instances inside instances are fine; a chain this long is a file that includes itself in a
// way the cycle check cannot see (or an art mistake), and stops here.
constexpr size_t kMaxInstanceDepth = 16;
// Our largest screen has a few hundred nodes. Files that each instance the next twice double at
// every step, well inside the depth limit, and would build millions: the tree stops here.
constexpr size_t kMaxNodesPerTree = 20000;

struct BuildContext {
    // The scene files being built, outermost first: an instance of one of them is a cycle.
    std::vector<std::string> files;
    size_t nodes = 0;
    bool reportedDepth = false;  // a doubling tree would report every one of its deepest leaves
    bool full() const { return nodes >= kMaxNodesPerTree; }
};

std::shared_ptr<Sprite> placeholderSprite() {
    return Sprite::createWithTexture(Director::getInstance()->getTextureCache()->placeholder());
}

// Centres a placeholder on its parent's anchor, where the missing thing would have been.
void addPlaceholder(Node* parent) {
    auto sprite = placeholderSprite();
    sprite->setPosition(parent->getAnchorPointInPoints());
    parent->addChild(sprite);
}

// The instance's own fields win over its sub-file root's.
NodeRecord mergeInstance(const NodeRecord& instance, const NodeRecord& subRoot) {
    NodeRecord merged = subRoot;
    merged.name = instance.name;
    auto take = [](auto& into, const auto& from) {
        if (from) into = from;
    };
    take(merged.position, instance.position);
    take(merged.anchor, instance.anchor);
    if (!merged.anchor) merged.anchor = Vec2(0.5f, 0.5f);
    take(merged.size, instance.size);
    take(merged.scale, instance.scale);
    take(merged.rotation, instance.rotation);
    take(merged.skew, instance.skew);
    take(merged.visible, instance.visible);
    take(merged.opacity, instance.opacity);
    take(merged.color, instance.color);
    take(merged.z, instance.z);
    take(merged.rect, instance.rect);
    take(merged.flipX, instance.flipX);
    take(merged.flipY, instance.flipY);
    if (!instance.image.empty()) merged.image = instance.image;
    if (!instance.particle.empty()) merged.particle = instance.particle;
    return merged;
}

std::shared_ptr<Node> buildNode(const NodeRecord& record, BuildContext& ctx);
void addChildren(Node& node, const std::vector<NodeRecord>& children, BuildContext& ctx);

std::shared_ptr<Node> buildSprite(const NodeRecord& record, const BuildContext& ctx) {
    std::shared_ptr<Sprite> sprite;
    if (record.image.empty()) {
        sprite = Sprite::create();
    } else if (Director::getInstance()->getTextureCache()->getTextureForKey(record.image) ||
               FileUtils::getInstance()->isFileExist(record.image)) {
        sprite = Sprite::create(record.image);  // an image decoded before needs no look on the disk
    } else {
        log::error("scene", "%s: image %s of \"%s\" not found", ctx.files.back().c_str(), record.image.c_str(),
                   record.name.c_str());
        sprite = placeholderSprite();
    }
    if (record.rect) sprite->setTextureRect(*record.rect);
    if (record.flipX) sprite->setFlippedX(*record.flipX);
    if (record.flipY) sprite->setFlippedY(*record.flipY);
    return sprite;  // a sprite's anchor is its centre unless the file says otherwise
}

std::shared_ptr<Node> buildParticle(const NodeRecord& record, const BuildContext& ctx) {
    if (!record.particle.empty() && FileUtils::getInstance()->isFileExist(record.particle))
        return ParticleSystem::create(record.particle);
    log::error("scene", "%s: particle definition %s of \"%s\" not found", ctx.files.back().c_str(),
               record.particle.empty() ? "(none named)" : record.particle.c_str(), record.name.c_str());
    // An idle system keeps the node's kind, so code that restarts it still works.
    auto system = std::make_shared<ParticleSystem>();
    system->stopSystem();
    addPlaceholder(system.get());
    return system;
}

void addChildren(Node& node, const std::vector<NodeRecord>& children, BuildContext& ctx) {
    for (const auto& childSpec : children) {
        if (ctx.full()) return;
        auto child = buildNode(childSpec, ctx);
        int z = child->getLocalZOrder();
        node.addChild(std::move(child), z, childSpec.name);
    }
}

std::shared_ptr<Node> buildInstance(const NodeRecord& record, BuildContext& ctx) {
    std::shared_ptr<const SceneDocument> sub;
    if (std::find(ctx.files.begin(), ctx.files.end(), record.file) != ctx.files.end()) {
        log::error("scene", "%s: instance \"%s\" of %s would include itself", ctx.files.back().c_str(),
                   record.name.c_str(), record.file.c_str());
    } else if (ctx.files.size() >= kMaxInstanceDepth) {
        if (!std::exchange(ctx.reportedDepth, true))
            log::error("scene", "%s: instance \"%s\" of %s nests instances too deeply", ctx.files.back().c_str(),
                       record.name.c_str(), record.file.c_str());
    } else {
        sub = loadSceneDocument(record.file);  // logs a missing file itself
    }
    NodeRecord own = record;
    own.children.clear();
    std::shared_ptr<Node> node;
    if (sub) {
        ctx.files.push_back(record.file);
        node = buildNode(mergeInstance(own, sub->root), ctx);
        ctx.files.pop_back();
    } else {
        own.kind = NodeKind::Node;
        if (!own.anchor) own.anchor = Vec2(0.5f, 0.5f);
        node = buildNode(own, ctx);
        addPlaceholder(node.get());
    }
    addChildren(*node, record.children, ctx);
    return node;
}

void applyFields(Node& node, const NodeRecord& record) {
    node.setName(record.name);
    if (record.size) node.setContentSize(*record.size);
    if (record.anchor) node.setAnchorPoint(*record.anchor);
    if (record.position) node.setPosition(*record.position);
    if (record.scale) node.setScale(record.scale->x, record.scale->y);
    if (record.rotation) node.setRotation(*record.rotation);
    if (record.skew) {
        node.setSkewX(record.skew->x);
        node.setSkewY(record.skew->y);
    }
    if (record.visible) node.setVisible(*record.visible);
    if (record.opacity) node.setOpacity(*record.opacity);
    if (record.color) node.setColor(*record.color);
    if (record.z) node.setLocalZOrder(*record.z);
}

std::shared_ptr<Node> buildNode(const NodeRecord& record, BuildContext& ctx) {
    if (++ctx.nodes == kMaxNodesPerTree)
        log::error("scene", "%s: more than %zu nodes; the rest of the tree is left out", ctx.files.front().c_str(),
                   kMaxNodesPerTree);
    std::shared_ptr<Node> node;
    switch (record.kind) {
        case NodeKind::Node: node = Node::create(); break;
        case NodeKind::Sprite: node = buildSprite(record, ctx); break;
        case NodeKind::Particle: node = buildParticle(record, ctx); break;
        case NodeKind::Instance:
            if (record.file.empty()) {
                node = Node::create();
                node->setAnchorPoint(Vec2(0.5f, 0.5f));
                break;
            }
            return buildInstance(record, ctx);
    }
    applyFields(*node, record);
    addChildren(*node, record.children, ctx);
    return node;
}

// The pictures a tree of this document may show, its instances' and its timeline's included.
void collectImages(const SceneDocument& doc, std::vector<std::string>& images, std::vector<std::string>& seen) {
    if (std::find(seen.begin(), seen.end(), doc.path) != seen.end() || seen.size() >= kMaxInstanceDepth) return;
    seen.push_back(doc.path);
    auto walk = [&](auto&& self, const NodeRecord& record) -> void {
        if (!record.image.empty()) images.push_back(record.image);
        // A missing sub-file is reported once, by the build.
        if (record.kind == NodeKind::Instance && FileUtils::getInstance()->isFileExist(record.file))
            if (auto sub = loadSceneDocument(record.file)) collectImages(*sub, images, seen);
        for (const NodeRecord& child : record.children) self(self, child);
    };
    walk(walk, doc.root);
    if (doc.timeline)
        for (const Track& track : doc.timeline->tracks)
            if (track.property == TrackProperty::Image)
                for (const Keyframe& key : track.keyframes) images.push_back(key.text);
}

}  // namespace

std::shared_ptr<Node> SceneReader::createNode(const std::string& file) {
    auto doc = loadSceneDocument(file);
    if (!doc) return Node::create();
    // Decoding is most of a build's time: all of it at once, on every core, before the tree.
    std::vector<std::string> images, seen;
    collectImages(*doc, images, seen);
    Director::getInstance()->getTextureCache()->preload(images);
    BuildContext ctx;
    ctx.files.push_back(file);
    return buildNode(doc->root, ctx);
}

std::shared_ptr<Timeline> SceneReader::createTimeline(const std::string& file) {
    auto doc = loadSceneDocument(file);
    if (!doc) {
        // Empty, but it still names its file when asked for an animation.
        auto empty = std::make_shared<TimelineData>();
        empty->file = file;
        return std::make_shared<Timeline>(std::move(empty));
    }
    return std::make_shared<Timeline>(doc->timeline);
}

void SceneReader::purgeCache() { purgeSceneDocuments(); }

}  // namespace eng
