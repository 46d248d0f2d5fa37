// A nine-slice: a picture stretched to any size with its corners kept.
#pragma once

#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

namespace engine {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Anchored at its centre, and at first as large as its picture.
class Scale9Sprite : public Creatable<Scale9Sprite, Node> {
public:
    static Scale9Sprite* createWithSpriteFrameName(std::string_view frameName);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view frameName, Size size, Insets insets = {});

    Scale9Sprite();
    /// From a picture file.
    bool init(std::string_view file);
    bool initWithSpriteFrameName(std::string_view frameName);

    void setPreferredSize(Size size) { setContentSize(size); }
    /// With all four 0 the picture is cut into thirds.
    void setInsets(Insets newInsets) { insets = newInsets; }

    /// Size and insets stay.
    void setSpriteFrame(SpriteFrame* newFrame) { frame = newFrame; }
    void setSpriteFrame(std::string_view frameName);
    SpriteFrame* getSpriteFrame() const { return frame; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool initWithFrame(SpriteFrame* first);

    Ref<SpriteFrame> frame;
    Insets insets;
};

} // namespace engine
