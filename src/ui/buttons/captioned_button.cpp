/*
 * Builds a stretched button whose frame follows its role, with the caption laid on top.
 */
#include "ui/buttons/captioned_button.h"

#include "ui/layout.h"

namespace jolvak {

bool CaptionedButton::init(std::string_view text, Size size, const ButtonLook& look) {
    const Size insets(look.inset, look.inset);
    role = look.role.value_or(roleOfCaption(text));
    BtnScale9Sprite::init(frameForRole(look.frame, role), size, insets, insets);
    // A button 80 high with the default look gets a caption of size 32.
    caption = addText(this, text, look.captionSize * size.height, size.at(0.5f, look.captionHeight));
    return true;
}

} // namespace jolvak
