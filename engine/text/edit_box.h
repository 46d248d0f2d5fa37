// One line of text typed by the player, through the input method where there is one.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/text/label.h"

namespace engine {

/// Anchored at its centre. It takes its own touches while it is shown: a tap on it starts the entry; a tap elsewhere
/// or the return key ends it.
class EditBox : public Creatable<EditBox, Node> {
public:
    bool init(Size size, Scale9Sprite* background, std::string_view fontFile);

    const std::string& getText() const { return text; }
    void setText(std::string_view newText);
    void setPlaceHolder(std::string_view hint);
    void setFontColor(Color3 textColor);
    /// In characters.
    void setMaxLength(int characters) { maxLength = characters; }

    void beginEditing();
    void endEditing();

    // From the keyboard.
    void insertText(std::string_view typed);
    void setComposition(std::string_view unfinished);
    void deleteBackward();

    void onExit() override;
    void update(float dt) override;

private:
    class TouchCatcher;

    bool isShown() const;
    void refresh();

    std::string text;
    std::string composition;
    int maxLength = 0;
    Label* textLabel = nullptr;
    Label* placeHolder = nullptr;
    LayerColor* caret = nullptr;
};

} // namespace engine
