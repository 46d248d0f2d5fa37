/*
 * Sizes scenes and layers to the window, and keeps a layer's input registration in step with
 * whether it is running. The setters store their value and enrol again only while the layer runs;
 * otherwise onEnter enrols with what was stored last. Leaving enrols with everything off.
 */
#include "engine/nodes/layer.h"

#include "engine/base/director.h"
#include "engine/internal/renderer.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

void fitWindow(Node& node) {
    node.setContentSize(winSize());
    node.setAnchorPoint({0.5f, 0.5f});
}

} // namespace

Scene::Scene() {
    placeByCorner();
    fitWindow(*this);
}

Layer::Layer() {
    placeByCorner();
    fitWindow(*this);
}

Layer::~Layer() {
    // A layer destroyed while still running has not been through onExit, so it withdraws here.
    if (isRunning())
        input().enrol(this, false, false, std::nullopt);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    updateRegistration();
}

void Layer::setTargetedTouchPriority(std::optional<int> priority) {
    targetedPriority = priority;
    updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled = enabled;
    updateRegistration();
}

void Layer::onEnter() {
    input().enrol(this, touchEnabled, keypadEnabled, targetedPriority);
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    input().enrol(this, false, false, std::nullopt);
}

void Layer::updateRegistration() {
    if (isRunning())
        input().enrol(this, touchEnabled, keypadEnabled, targetedPriority);
}

bool LayerColor::init(Color4 fill) {
    return init(fill, winSize());
}

bool LayerColor::init(Color4 fill, Size size) {
    setColor({fill.r, fill.g, fill.b});
    // The colour is set without alpha, so the fill's alpha becomes the node's opacity.
    setOpacity(fill.a);
    setContentSize(size);
    return true;
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    // With no texture the quad is a plain fill, tinted by `state`.
    renderer.drawQuad(nullptr, {}, {{}, getContentSize()}, state, Blend::Normal);
}

} // namespace engine
