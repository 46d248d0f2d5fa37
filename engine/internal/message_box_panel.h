// The picture of a message box. The engine draws its own because many desktops lack the fonts that SDL's box needs.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/platform/message_box.h"

namespace engine {

class MessageBoxPanel : public Creatable<MessageBoxPanel, LayerColor> {
public:
    bool init(const MessageBox& box, std::string_view font);

    /// Lights the button at the point, and gives its index.
    std::optional<int> pointAt(Vec2 point);

private:
    std::vector<LayerColor*> buttons;
};

} // namespace engine
