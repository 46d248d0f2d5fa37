// A stretched button with a word on it.
#pragma once

#include "ui/buttons.h"

namespace jolvak {

class StrokeText;

struct ButtonLook {
    std::string_view frame = "ui_btn_box_03.png";
    float inset = 15;
    float captionSize = 0.4f;   ///< of the button's height
    float captionHeight = 0.5f; ///< where the caption's centre lies, of the button's height
};

class CaptionedButton : public Creatable<CaptionedButton, BtnScale9Sprite> {
public:
    bool init(std::string_view text, Size size, const ButtonLook& look = {});

    StrokeText* getCaption() const { return caption; }

private:
    StrokeText* caption = nullptr;
};

} // namespace jolvak
