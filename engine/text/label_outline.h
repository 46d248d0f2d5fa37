// The outline of a label, made by the processor from the label's own pixels.
#pragma once

#include "engine/text/label.h"

#include <memory>

namespace engine {

/// The label stamped round a circle `width` points wide and summed, in one colour. It is as large as the label and
/// `width` more on each side, and anchored at its centre. It shows the label's text as it was when first drawn, and
/// ignores the label's scale and rotation.
class LabelOutline : public Creatable<LabelOutline, Node> {
public:
    static constexpr int kStamps = 24;

    LabelOutline();
    ~LabelOutline() override;
    bool init(Label* label, float width, Color3 colour, std::uint8_t opacity);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void paint(Renderer& renderer);

    Ref<Label> text;
    float margin = 0;
    Color3 ink;
    std::uint8_t inkOpacity = kOpaque;
    std::unique_ptr<AtlasSlot> slot;
};

} // namespace engine
