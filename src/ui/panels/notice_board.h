// The panel that fills a narrow window, with a ribbon for its title and a shelf for its button.
#pragma once

#include "engine/nodes/scale9_sprite.h"
#include "state/engine_names.h"

namespace jolvak {

class StrokeText;

/// Starts out in the middle of the window.
class NoticeBoard : public Creatable<NoticeBoard, Scale9Sprite> {
public:
    static constexpr Size kSize{960, 640};
    static constexpr Size kButtonSize{180, 62};

    /// Of a button in the middle of the shelf, in the window.
    static Vec2 buttonPlace();

    /// `titleSize` is a fraction of the ribbon's height.
    bool init(std::string_view title, float titleSize = 0.4f);
    void setTitle(std::string_view title);
    /// In the window.
    Rect ribbonBox() const;

private:
    Sprite* ribbon = nullptr;
    StrokeText* titleText = nullptr;
};

} // namespace jolvak
