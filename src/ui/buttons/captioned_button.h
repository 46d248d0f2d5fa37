// A stretched button with a word on it, dressed for its role.
#pragma once

#include "ui/buttons/button_role.h"
#include "ui/buttons/buttons.h"

#include <optional>

namespace jolvak {

class StrokeText;

struct ButtonLook {
    std::string_view frame = "ui_btn_box_03.png";
    float inset = 15;
    float captionSize = 0.4f;       ///< of the button's height
    float captionHeight = 0.5f;     ///< where the caption's centre lies, of the button's height
    std::optional<ButtonRole> role; ///< by default, what the caption says
};

class CaptionedButton : public Creatable<CaptionedButton, BtnScale9Sprite> {
public:
    bool init(std::string_view text, Size size, const ButtonLook& look = {});

    StrokeText* getCaption() const { return caption; }
    ButtonRole getRole() const { return role; }

private:
    StrokeText* caption = nullptr;
    ButtonRole role = ButtonRole::Confirm;
};

} // namespace jolvak
