// The shadow under the intro's hopping hero.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// Scale and opacity go to its picture, which lies off its own position and so shrinks on the spot.
class HeroShadowSprite : public Creatable<HeroShadowSprite, Sprite> {
public:
    static constexpr std::string_view kFrame = "pimrok_shadow.png";
    static constexpr float kFullScale = 0.9f;
    static constexpr std::uint8_t kFullOpacity = 200;

    bool init() {
        picture = addChildAt(Sprite::createWithSpriteFrameName(kFrame), {-12, -18});
        setDefault();
        return true;
    }

    void setScale(float factor) { picture->setScale(factor); }
    void setOpacity(std::uint8_t newOpacity) { picture->setOpacity(newOpacity); }
    void setDefault() {
        setScale(kFullScale);
        setOpacity(kFullOpacity);
    }

private:
    Sprite* picture = nullptr;
};

} // namespace jolvak
