// The bases of the screens: a layer with buttons that hands touches on to its parts, and the shaded pop-up.
#pragma once

#include "ui/buttons/button_group.h"

namespace jolvak {

class CaptionedButton;
struct ButtonLook;

/// Does not ask for touches itself: its parent passes them in, unless the subclass calls `setTouchEnabled`.
class TouchLayer : public Layer {
public:
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    /// Lets go of the pressed button without acting.
    void cancelTouch() { buttons.cancel(); }

protected:
    /// While it is visible and in the tree, `part` gets the touches that no button here takes. Returns it.
    template <std::derived_from<Layer> T>
    T* passTouchesTo(T* part) {
        enlist(parts, part);
        return part;
    }

    /// While it is visible and in the tree, `cover` gets every touch and nothing else here does. Returns it.
    template <std::derived_from<Layer> T>
    T* yieldTouchesTo(T* cover) {
        enlist(covers, cover);
        return cover;
    }

    /// Whether a cover is getting the touches.
    bool isCovered() const;

    ButtonGroup buttons{*this};

private:
    using Layers = std::vector<Ref<Layer>>;
    using Handler = void (Layer::*)(const Touch&);

    static void enlist(Layers& layers, Layer* layer);
    bool offerToCover(Handler handler, const Touch& touch);
    void offerToParts(Handler handler, const Touch& touch);

    Layers parts;
    Layers covers;
};

/// A pop-up. The back key closes it at once.
class Modal : public TouchLayer {
public:
    /// Asks the pop-up's owner to remove it.
    virtual void destoryPopUp() = 0;
    void keyBackClicked() override { destoryPopUp(); }

protected:
    /// Dims the whole window, behind every other child.
    void addBackdrop(Color4 shade = {0, 0, 0, 200});

    /// A captioned button that is placed and wired in one go.
    CaptionedButton* addButton(std::string_view caption, Size size, Vec2 place, std::function<void()> action,
                               int z = 0);
    CaptionedButton* addButton(std::string_view caption, Size size, Vec2 place, std::function<void()> action, int z,
                               const ButtonLook& look);
    CaptionedButton* addCloseButton(Size size, Vec2 place, int z = 0);
};

} // namespace jolvak
