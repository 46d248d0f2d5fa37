// Buttons. They take no touches themselves: their screen, or its `ButtonGroup`, presses and releases them.
#pragma once

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

namespace jolvak {

/// The feel that all buttons share: they shrink while held, bounce back, and click.
class Button {
public:
    virtual ~Button() = default;
    virtual Node& node() = 0;

    bool getIsClick() const { return pressed; }
    /// With no animation and no sound.
    void setIsClick(bool isPressed) { pressed = isPressed; }
    /// With no animation; a release clicks.
    void setIsRunClick(bool isPressed);

    void BtnClick();
    /// Lets go in silence.
    void BtnUnClick();
    /// Lets go with the click.
    void BtnRun();
    void BtnUnClickCompleted() { pressed = false; }

private:
    bool pressed = false;
};

class BtnSprite : public Creatable<BtnSprite, Sprite>, public Button {
public:
    static BtnSprite* createWithSpriteFrameName(std::string_view frameName) { return create(frameName); }

    bool init(std::string_view frameName) { return initWithSpriteFrameName(frameName); }
    Node& node() override { return *this; }
};

/// A button stretched to any size.
class BtnScale9Sprite : public Creatable<BtnScale9Sprite, Scale9Sprite>, public Button {
public:
    static BtnScale9Sprite* createWithSpriteFrameName(std::string_view frameName, Size size, Size insetsLeftTop,
                                                      Size insetsRightBottom) {
        return create(frameName, size, insetsLeftTop, insetsRightBottom);
    }

    bool init(std::string_view frameName, Size size, Size insetsLeftTop, Size insetsRightBottom);
    Node& node() override { return *this; }

    /// Size and insets stay.
    void setDisplayFrame(std::string_view frameName) { setSpriteFrame(frameName); }
};

} // namespace jolvak
