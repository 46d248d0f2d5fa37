// A clipped grid of buttons of which one is selected, and the slider that shows how far it is scrolled.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

/// A track with a thumb. It only shows; it takes no touches.
class Slider : public Creatable<Slider, Sprite> {
public:
    bool init();
    /// From 0 at the top to 1 at the bottom.
    void setFraction(float fraction);

private:
    Sprite* thumb = nullptr;
};

struct GridLayout {
    Rect clip;
    Vec2 firstCell; ///< its centre, before any scrolling
    Size pitch;     ///< from one cell to the next
    int columns = 3;
    float scrollRange = 0;
    bool animated = false; ///< cells shrink while held
};

/// Scrolls twice as far as the finger moves. The screen passes it touches.
class ClippedGrid : public Creatable<ClippedGrid, TouchLayer> {
public:
    /// `onSelect` hears the index of the cell that the player has tapped.
    bool init(const GridLayout& layout, std::function<void(int)> onSelect);

    /// In the next free place; the first starts out selected. Price tags and badges go on the returned button.
    BtnSprite* addCell(std::string_view frameName, bool enabled = true);
    BtnSprite* getCell(int index) const { return cells.at(index); }
    int cellCount() const { return static_cast<int>(cells.size()); }

    /// No cell is made on demand: all are there from the start.
    static Node* createItem(int) { return nullptr; }

    /// Moves the selection frame, without calling back.
    void showSelection(int index);
    int getSelection() const { return selection; }
    Sprite* getSelectionFrame() const { return selectionFrame; }

    /// The slider follows the grid from now on.
    void setSlider(Slider* follower);
    /// One step of a drag.
    void scrollBar(float dy);
    /// From 0 at the top to 1 at the bottom.
    void scrollNode(float fraction) { scrollTo(fraction * grid.scrollRange); }

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

private:
    Vec2 placeOf(int index) const;
    bool isInside(const Touch& touch) const;
    void scrollTo(float offset);

    GridLayout grid;
    std::function<void(int)> onTap;
    Node* content = nullptr;
    Sprite* selectionFrame = nullptr;
    Ref<Slider> slider;
    std::vector<BtnSprite*> cells;
    int selection = 0;
    float dragDistance = 0; ///< upwards, since the touch began
};

/// Covers a currency's cell with a heap that grows with the pack's position in its list.
void addPackPicture(Node* cell, int currency, int position, int packCount);
/// Writes "+amount" on the foot of a cell.
void addAmount(Node* cell, int amount);
/// Hangs a price tag under a cell.
void addPriceTag(Node* cell, std::string_view tagFrame, int price);

} // namespace jolvak
