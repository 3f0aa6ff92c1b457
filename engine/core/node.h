// Node: the scene-graph element. A parent owns its children (shared_ptr); everything else keeps
// plain pointers to nodes of its own tree, or a weak handle (weakHandle()) when it may outlive
// the node. Opacity and colour always cascade to children.
//
// Children are kept in the order they were added; drawing and touch priority use
// sortedChildren(), ordered by local z-order and then by arrival.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "color.h"
#include "math.h"
#include "render_queue.h"

namespace eng {

class Action;
class Scene;
struct Touch;

class Node : public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- hierarchy -------------------------------------------------------------------------
    Node* addChild(std::shared_ptr<Node> child);
    Node* addChild(std::shared_ptr<Node> child, int localZOrder);
    Node* addChild(std::shared_ptr<Node> child, int localZOrder, const std::string& name);
    Node* addChild(std::shared_ptr<Node> child, int localZOrder, int tag);
    // Removing with cleanup stops the child's actions, schedules and listeners.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder);

    // Changes whenever any node anywhere gains, loses or reorders a child: what depends on
    // the shape of the trees (the draw order of touch listeners) can be kept until it moves.
    static uint64_t treeRevision();

    Node* getParent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // Children in draw order: local z-order, then order of arrival.
    const std::vector<Node*>& sortedChildren() const;
    Node* getChildByName(const std::string& name) const;  // direct children only
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // The first node of that name in a pre-order walk below this one (children in arrival order).
    Node* findDescendant(const std::string& name) const;

    std::shared_ptr<Node> sharedHandle() { return shared_from_this(); }
    std::weak_ptr<Node> weakHandle() { return weak_from_this(); }

    // --- geometry ----------------------------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return size_; }

    void setScale(float s) { setScaleX(s); setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    void setScaleX(float s);
    void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Position, anchor, scale, rotation and skew of this node in its parent's space.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    // The content rectangle carried into the parent's space.
    Rect getBoundingBox() const;

    // --- appearance --------------------------------------------------------------------------
    // A show or hide, and a colour, of a named node on the stage is traced when it changes.
    void setVisible(bool v);
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;  // own opacity times every parent's
    void setColor(Color3B c);
    // A tween's colour on its way: traced only where it comes to rest on one of its key colours
    // (`atKey`), so that a tint fading in is one trace line and not one a frame.
    void tweenColor(Color3B c, bool atKey);
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;  // own colour times every parent's

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

    // --- life on the stage ---------------------------------------------------------------------
    // Each passes the notification to the children. While off the stage a node's actions,
    // schedules and listeners are paused.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    Scene* getScene() const;

    // --- actions and schedules ---------------------------------------------------------------
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // A keyed callback every `interval` seconds (0: every frame).
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // --- drawing -------------------------------------------------------------------------------
    // Walks this subtree in draw order, calling draw() with the node-to-design transform.
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, const DrawState& parentState);
    // Adds this node's own geometry; the default node draws nothing.
    virtual void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state);

protected:
    void markTransformDirty() { transformDirty_ = true; }
    // Whether a change this node makes to what it shows goes to the trace: someone listens, the
    // node has a name to report, and it is on the running screen (or the layer above screens).
    // Asked only after the value has really changed, so a still node costs nothing.
    bool tracesAppearance() const;

private:
    void insertChild(std::shared_ptr<Node> child, int localZOrder);
    void markChildrenUnsorted() { sortedDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    mutable std::vector<Node*> sorted_;
    mutable bool sortedDirty_ = true;
    unsigned arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f, skewX_ = 0.f, skewY_ = 0.f;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    Color3B tracedColor_;  // the colour last set outright or last reached by a tween
    int localZ_ = 0;
    float globalZ_ = 0.f;
    std::string name_;
    int tag_ = -1;
    bool running_ = false;
};

}  // namespace eng
