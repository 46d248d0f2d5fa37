/*
 * Keeps a tree of placed nodes and walks it to convert coordinates, pass on life-cycle events and
 * draw. A parent holds its children by `Ref`, sorted by z, while `parent` is a plain pointer that
 * attaching sets and removal or destruction clears. Entering and leaving the scene go from parent
 * to child and switch each node's `Activity`, which carries its actions and schedules. Transforms
 * are composed anew on each walk, so moving a node leaves nothing stale.
 */
#include "engine/nodes/node.h"

#include "engine/internal/activity.h"
#include "engine/internal/renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another `Ref`, and its plain `parent` pointer would
    // then dangle.
    for (const Ref<Node>& child : children)
        child->parent = nullptr;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    // Clockwise, hence the minus: 90 degrees gives (0, -1), an x axis pointing down. Stored so
    // that `nodeToParent` needs no trigonometry.
    turnedXAxis = {std::cos(radians), -std::sin(radians)};
}

Affine Node::nodeToParent() const {
    Affine m{turnedXAxis.x * scale.x, turnedXAxis.y * scale.x, -turnedXAxis.y * scale.y, turnedXAxis.x * scale.y};
    const Vec2 pivot = contentSize.at(anchor.x, anchor.y);
    // `m` has no translation yet. With size 100 x 50, anchor (0.5, 0.5) and scale 2 it takes the
    // pivot from (50, 25) to (100, 50), so the shift is (-100, -50), or (-50, -25) when placed by
    // corner.
    const Vec2 shift = (placedByCorner ? pivot : Vec2{}) - m.apply(pivot);
    m.tx = position.x + shift.x;
    m.ty = position.y + shift.y;
    return m;
}

Affine Node::nodeToWorld() const {
    return parent ? parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorld().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorld().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return nodeToParent().bounds({{}, contentSize});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorld().bounds({{}, contentSize});
}

void Node::setClipRect(std::optional<Rect> windowBox) {
    clip = windowBox;
    clipIsLocal = false;
}

void Node::setLocalClipRect(std::optional<Rect> localBox) {
    clip = localBox;
    clipIsLocal = true;
}

void Node::attach(Node* child, std::optional<int> z, std::optional<int> childTag) {
    assert(child && !child->parent);
    // The z-order must be set before `insertInOrder` searches by it, and the parent before
    // `onEnter` runs the child's handlers.
    child->zOrder = z.value_or(child->zOrder);
    child->tag = childTag.value_or(child->tag);
    child->parent = this;
    mayHaveCover = mayHaveCover || child->coversWindow;
    insertInOrder(child);
    if (running)
        child->onEnter();
    // The child's own `onEnter` may have removed it again, so `running` is asked anew.
    if (transitionFinished && child->running)
        child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound puts the child after its equals: a new 0 among 0, 0, 1 goes third.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

void Node::setZOrder(int z) {
    zOrder = z;
    if (!parent)
        return;
    // Holds the node while it is out of the list, where the parent's `Ref` may be the last. Even
    // an unchanged z moves it behind its equals in the list, so it is drawn after them.
    const Ref<Node> self = this;
    std::erase(parent->children, self);
    parent->insertInOrder(self);
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (!child || child->parent != this)
        return;
    // Comes first, so that the child outlives its handlers and the erasure below. `onExit` still
    // sees the parent.
    autorelease(child);
    if (child->running)
        child->onExit();
    if (withCleanup)
        child->cleanup();
    child->parent = nullptr;
    std::erase(children, child);
}

void Node::removeChildByTag(int childTag, bool withCleanup) {
    removeChild(findChild(childTag), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    for (const Ref<Node>& child : std::vector(children))
        removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup) {
    if (parent)
        parent->removeChild(this, withCleanup);
}

Node* Node::findChild(int childTag) const {
    // With duplicate tags the first in drawing order wins.
    const auto child = std::ranges::find(children, childTag, &Node::tag);
    return child == children.end() ? nullptr : child->get();
}

// The three walks below go over a copy, because a child's handler may add or remove its siblings.

void Node::onEnter() {
    running = true;
    if (activity)
        activity->setRunning(true);
    for (const Ref<Node>& child : std::vector(children)) {
        // A handler may have taken this node out of the scene, moved the child elsewhere, or added
        // a child that `attach` has already entered.
        if (running && child->parent == this && !child->running)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished = true;
    for (const Ref<Node>& child : std::vector(children)) {
        if (child->running && !child->transitionFinished)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    running = false;
    transitionFinished = false;
    if (activity)
        activity->setRunning(false);
    for (const Ref<Node>& child : std::vector(children)) {
        if (child->running)
            child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children)
        child->cleanup();
}

Activity& Node::ownActivity() {
    if (!activity) {
        activity = std::make_unique<Activity>(*this);
        // The node may have entered the scene before its first action or schedule, so the new
        // activity takes over the present state.
        activity->setRunning(running);
    }
    return *activity;
}

void Node::runAction(const Action& action) {
    ownActivity().runAction(action);
}

void Node::runAfter(float seconds, std::function<void()> callBack) {
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callBack))}));
}

void Node::stopAllActions() {
    if (activity)
        activity->stopActions();
}

int Node::numberOfRunningActions() const {
    return activity ? activity->countActions() : 0;
}

void Node::schedule(std::string_view key, std::function<void(float)> callBack, float interval) {
    ownActivity().schedule(key, std::move(callBack), interval);
}

void Node::unschedule(std::string_view key) {
    if (activity)
        activity->unschedule(key);
}

void Node::unscheduleAll() {
    if (activity)
        activity->unscheduleAll();
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!visible)
        return;
    const DrawState own{parentState.transform * nodeToParent(), modulate(parentState.tint, color, opacity)};
    // Lives to the end of the function, so the clip also holds for the children.
    std::optional<Renderer::ClipScope> clipScope;
    if (clip)
        clipScope.emplace(renderer, (clipIsLocal ? own.transform : renderer.designToPixels()).bounds(*clip));

    DrawState inherited{own.transform, cascadesColor ? own.tint : parentState.tint};
    // Colour and opacity cascade separately. Without cascading, children get what this node was
    // given, not its own tint.
    inherited.tint.a = cascadesOpacity ? own.tint.a : parentState.tint.a;

    // Drawing starts at the last visible cover: of A, cover B, cover C, D only C and D are
    // visited. This node's own picture is still drawn.
    auto child = children.begin();
    for (auto cover = child; mayHaveCover && cover != children.end(); ++cover) {
        if ((*cover)->coversWindow && (*cover)->visible)
            child = cover;
    }
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(renderer, inherited);
    if (own.tint.a > 0)
        draw(renderer, own);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, inherited);
}

} // namespace engine
