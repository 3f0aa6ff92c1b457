#include "scene_reader.h"

#include <algorithm>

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
constexpr size_t kMaxInstanceDepth = 32;

struct BuildContext {
    // The scene files being built, outermost first: an instance of one of them is a cycle.
    std::vector<std::string> files;
};

std::shared_ptr<Sprite> placeholderSprite() {
    auto sprite = Sprite::createWithTexture(Director::getInstance()->getTextureCache()->placeholder());
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    return sprite;
}

// Centres a placeholder on its parent's anchor, where the missing thing would have been.
void addPlaceholder(Node* parent) {
    auto sprite = placeholderSprite();
    sprite->setPosition(parent->getAnchorPointInPoints());
    parent->addChild(sprite);
}

// The instance's own fields win over its sub-file root's.
NodeSpec mergeInstance(const NodeSpec& instance, const NodeSpec& subRoot) {
    NodeSpec merged = subRoot;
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

std::shared_ptr<Node> buildNode(const NodeSpec& spec, BuildContext& ctx);
void addChildren(Node& node, const std::vector<NodeSpec>& children, BuildContext& ctx);

std::shared_ptr<Node> buildSprite(const NodeSpec& spec, const BuildContext& ctx) {
    std::shared_ptr<Sprite> sprite;
    auto cached = spec.image.empty() ? nullptr : Director::getInstance()->getTextureCache()->getTextureForKey(spec.image);
    if (spec.image.empty()) {
        sprite = Sprite::create();
    } else if (cached && !cached->isPlaceholder()) {
        sprite = Sprite::create(spec.image);  // decoded before: no need to look on the disk
    } else if (!FileUtils::getInstance()->isFileExist(spec.image)) {
        log::error("scene", "%s: image %s of \"%s\" not found", ctx.files.back().c_str(), spec.image.c_str(),
                   spec.name.c_str());
        sprite = Sprite::createWithTexture(Director::getInstance()->getTextureCache()->placeholder());
    } else {
        sprite = Sprite::create(spec.image);
    }
    if (spec.rect) sprite->setTextureRect(*spec.rect);
    if (spec.flipX) sprite->setFlippedX(*spec.flipX);
    if (spec.flipY) sprite->setFlippedY(*spec.flipY);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    return sprite;
}

std::shared_ptr<Node> buildParticle(const NodeSpec& spec, const BuildContext& ctx) {
    if (!spec.particle.empty() && FileUtils::getInstance()->isFileExist(spec.particle))
        return ParticleSystem::create(spec.particle);
    log::error("scene", "%s: particle definition %s of \"%s\" not found", ctx.files.back().c_str(),
               spec.particle.empty() ? "(none named)" : spec.particle.c_str(), spec.name.c_str());
    // An idle system keeps the node's kind, so code that restarts it still works.
    auto system = std::make_shared<ParticleSystem>();
    system->stopSystem();
    addPlaceholder(system.get());
    return system;
}

void addChildren(Node& node, const std::vector<NodeSpec>& children, BuildContext& ctx) {
    for (const auto& childSpec : children) {
        auto child = buildNode(childSpec, ctx);
        int z = child->getLocalZOrder();
        node.addChild(std::move(child), z, childSpec.name);
    }
}

std::shared_ptr<Node> buildInstance(const NodeSpec& spec, BuildContext& ctx) {
    std::shared_ptr<const SceneDocument> sub;
    if (std::find(ctx.files.begin(), ctx.files.end(), spec.file) != ctx.files.end()) {
        log::error("scene", "%s: instance \"%s\" of %s would include itself", ctx.files.back().c_str(),
                   spec.name.c_str(), spec.file.c_str());
    } else if (ctx.files.size() >= kMaxInstanceDepth) {
        log::error("scene", "%s: instance \"%s\" of %s nests instances too deeply", ctx.files.back().c_str(),
                   spec.name.c_str(), spec.file.c_str());
    } else {
        sub = loadSceneDocument(spec.file);  // logs a missing file itself
    }
    NodeSpec own = spec;
    own.children.clear();
    std::shared_ptr<Node> node;
    if (sub) {
        ctx.files.push_back(spec.file);
        node = buildNode(mergeInstance(own, sub->root), ctx);
        ctx.files.pop_back();
    } else {
        own.kind = NodeKind::Node;
        if (!own.anchor) own.anchor = Vec2(0.5f, 0.5f);
        node = buildNode(own, ctx);
        addPlaceholder(node.get());
    }
    addChildren(*node, spec.children, ctx);
    return node;
}

void applyFields(Node& node, const NodeSpec& spec) {
    node.setName(spec.name);
    if (spec.size) node.setContentSize(*spec.size);
    if (spec.anchor) node.setAnchorPoint(*spec.anchor);
    if (spec.position) node.setPosition(*spec.position);
    if (spec.scale) node.setScale(spec.scale->x, spec.scale->y);
    if (spec.rotation) node.setRotation(*spec.rotation);
    if (spec.skew) {
        node.setSkewX(spec.skew->x);
        node.setSkewY(spec.skew->y);
    }
    if (spec.visible) node.setVisible(*spec.visible);
    if (spec.opacity) node.setOpacity(*spec.opacity);
    if (spec.color) node.setColor(*spec.color);
    if (spec.z) node.setLocalZOrder(*spec.z);
}

std::shared_ptr<Node> buildNode(const NodeSpec& spec, BuildContext& ctx) {
    std::shared_ptr<Node> node;
    switch (spec.kind) {
        case NodeKind::Node: node = Node::create(); break;
        case NodeKind::Sprite: node = buildSprite(spec, ctx); break;
        case NodeKind::Particle: node = buildParticle(spec, ctx); break;
        case NodeKind::Instance:
            if (spec.file.empty()) {
                node = Node::create();
                node->setAnchorPoint(Vec2(0.5f, 0.5f));
                break;
            }
            return buildInstance(spec, ctx);
    }
    applyFields(*node, spec);
    addChildren(*node, spec.children, ctx);
    return node;
}

}  // namespace

std::shared_ptr<Node> SceneReader::createNode(const std::string& file) {
    auto doc = loadSceneDocument(file);
    if (!doc) return Node::create();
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
