#include "run_view/effects/game_effect_layer.h"

namespace jolvak {
namespace {

/// How far beyond the left edge an effect is out of sight even in the widest zoom.
constexpr float kDropMargin = 300;

} // namespace

bool GameEffectLayer::init() {
    setAnchorPoint({0.5f, 0.5f});
    batch = addChild(SpriteBatchNode::create("FX_Jump.png"));
    return true;
}

void GameEffectLayer::addFX(Sprite* effect) {
    batch->addChild(effect);
}

void GameEffectLayer::scrollVirtical(float dy) {
    for (Node* effect : batch->getChildren())
        effect->moveBy({0, dy});
}

void GameEffectLayer::scrollHorizen(float dx) {
    std::vector<Node*> leftBehind;
    for (Node* effect : batch->getChildren()) {
        effect->moveBy({dx, 0});
        if (effect->getPositionX() < -(effect->getWidth() + kDropMargin))
            leftBehind.push_back(effect);
    }
    for (Node* effect : leftBehind)
        batch->removeChild(effect);
}

} // namespace jolvak
