// The element of the scene graph: a placed box with children, actions and schedules.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Activity;
class Renderer;

/// What a node is drawn with: its own space to the target's pixels, and its colour and opacity.
struct DrawState {
    Affine transform;
    Color4 tint{255, 255, 255, 255};
};

class Node : public Creatable<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    bool init() { return true; }

    // Placement. The anchor, a fraction of the content size, lies at the position in the parent's space, whose origin
    // is the parent's lower left corner. Rotation is clockwise, in degrees.

    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPosition(Vec2 point) { position = point; }
    void setPosition(float x, float y) { position = {x, y}; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    void moveBy(Vec2 offset) { position += offset; }

    Vec2 getAnchorPoint() const { return anchor; }
    void setAnchorPoint(Vec2 fraction) { anchor = fraction; }

    Size getContentSize() const { return contentSize; }
    float getWidth() const { return contentSize.width; }
    float getHeight() const { return contentSize.height; }
    void setContentSize(Size size) { contentSize = size; }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float factor) { scale = {factor, factor}; }
    void setScaleX(float factor) { scale.x = factor; }
    void setScaleY(float factor) { scale.y = factor; }

    float getRotation() const { return rotation; }
    void setRotation(float degrees);

    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// In the parent's space; scale and rotation count, visibility does not.
    Rect boundingBox() const;
    /// The same in the window's space.
    Rect worldBoundingBox() const;

    // Appearance. Hiding passes to the children; colour and opacity only when asked.

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    Color3 getColor() const { return color; }
    void setColor(Color3 newColor) { color = newColor; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t newOpacity) { opacity = newOpacity; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }

    /// Scissors this node and its children to a box given in the window's design points.
    void setClipRect(std::optional<Rect> windowBox);
    /// The same with a box in this node's own space, so that it moves with the node.
    void setLocalClipRect(std::optional<Rect> localBox);

    // The tree. Children are kept in drawing order: by z, then by insertion. Negative z lies behind the parent.

    /// Returns the child, which keeps its own z-order and tag where none is given.
    template <std::derived_from<Node> T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        attach(child, z, childTag);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        return addChild(child.get(), z, childTag);
    }
    template <std::derived_from<Node> T>
    T* addChildAt(T* child, Vec2 point, std::optional<int> z = {}) {
        child->Node::setPosition(point);
        return addChild(child, z);
    }

    /// A removed node lives to the end of the frame, so it may remove itself. Clean-up stops the actions and
    /// schedules of its whole subtree. Null, or another node's child, is ignored.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int childTag, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    Node* getParent() const { return parent; }
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// Among the direct children; null when there is none or it is not a `T`.
    template <class T = Node>
    T* getChildByTag(int childTag) const {
        return dynamic_cast<T*>(findChild(childTag));
    }

    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    void setZOrder(int z);

    // Life cycle. An override calls its base.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    bool isRunning() const { return running; }
    void cleanup();

    // Actions and schedules run while the node is in the running scene, hidden or not.

    void runAction(const Action& action);
    /// Shorthand for running a delay followed by a call.
    void runAfter(float seconds, std::function<void()> callBack);
    /// This node's only; no call-back fires.
    void stopAllActions();
    int numberOfRunningActions() const;

    /// Calls back every frame, or every `interval` seconds, with the time since the last call. Scheduling the same
    /// member or key again only changes its interval.
    template <class Self>
    void schedule(void (Self::*member)(float), float interval = 0) {
        schedule(keyOf(member), std::bind_front(member, static_cast<Self*>(this)), interval);
    }
    void schedule(std::string_view key, std::function<void(float)> callBack, float interval = 0);

    template <class Self>
    void unschedule(void (Self::*member)(float)) {
        unschedule(keyOf(member));
    }
    void unschedule(std::string_view key);
    void unscheduleAll();

    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*dt*/) {}

    /// Draws this node and its children.
    void visit(Renderer& renderer, const DrawState& parentState);

protected:
    /// Draws this node's own picture.
    virtual void draw(Renderer&, const DrawState&) {}

    /// The position then names the lower left corner; the anchor is only the centre of scaling and rotation.
    void placeByCorner() { placedByCorner = true; }
    /// Promises, before it has a parent, to be opaque all over the window. The siblings behind it are then not drawn.
    void coverWindow() { coversWindow = true; }

private:
    template <class Member>
    static std::string_view keyOf(const Member& member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }

    void attach(Node* child, std::optional<int> z, std::optional<int> childTag);
    void insertInOrder(Ref<Node> child);
    Node* findChild(int childTag) const;
    Activity& ownActivity();

    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    Vec2 turnedXAxis{1, 0};
    Color3 color = kWhite;
    std::uint8_t opacity = kOpaque;
    bool visible = true;
    bool placedByCorner = false;
    bool coversWindow = false;
    bool mayHaveCover = false;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool running = false;
    bool transitionFinished = false;
    bool clipIsLocal = false;
    std::optional<Rect> clip;
    int zOrder = 0;
    int tag = kNoTag;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::unique_ptr<Activity> activity;
};

} // namespace engine
