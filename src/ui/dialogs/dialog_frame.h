// What the lobby's two dialogs look like: a titled panel over a shade, with cancel and OK beneath it.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class DialogFrame : public Modal {
public:
    /// What OK does.
    virtual void buyItem() = 0;

protected:
    static constexpr Size kPanelSize{446, 357};
    static constexpr float kFontSize = 26;
    static constexpr int kTextZ = 3;

    /// `height` is that of the panel's centre, as a fraction of the window's.
    void addFrame(float height);
    void showOnlyOk();

    Node* panel = nullptr;

private:
    CaptionedButton* okButton = nullptr;
    CaptionedButton* cancelButton = nullptr;
};

} // namespace jolvak
