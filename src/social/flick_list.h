// A clipped list that holds all its rows at once: it drags, coasts after a flick, and snaps back at its ends.
#pragma once

#include "ui/lists/flick.h"
#include "ui/touch_layer.h"

namespace jolvak {

/// Its owner passes it touches. One that does not drag goes to the rows.
class FlickList : public Layer {
public:
    static constexpr float kSlideTime = 0.2f;

    /// Upwards. A step of 5 points or less is ignored.
    void scrollNode(float dy);
    /// Stops coasting.
    void autoScrollComplete();
    /// How far the first row lies above its place of rest.
    float getScroll() const { return content->getPositionY(); }

    void update(float dt) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

protected:
    /// `area` is in this layer's space.
    void setWindow(Rect area, float rowPitch);
    const Rect& getWindow() const { return window; }

    /// A row's origin is its centre. Slots count from the top and are filled in order.
    void addRow(TouchLayer* row, int slot);
    void removeRows();
    const std::vector<TouchLayer*>& getRows() const { return rows; }

    /// Even where that leaves the window half empty.
    void slideToTop(int slot);
    /// Brings the rows back into range.
    void snapBack();
    /// The rows are on their way back from beyond the end.
    virtual void onPushedPastEnd() {}

private:
    static constexpr float kSlowDragTime = 0.2f;

    float topRowY() const { return window.maxY() - rowHeight / 2; }
    float longestScroll() const;
    bool holds(const Touch& touch) const;
    void slideTo(float scroll);

    Rect window;
    float rowHeight = 0;
    Node* content = nullptr;
    std::vector<TouchLayer*> rows;
    int slotCount = 0;
    Flick flick{kSlowDragTime};
};

} // namespace jolvak
