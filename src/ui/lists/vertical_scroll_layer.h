// A clipped list that shows any number of records with a few recycled rows, and loads them page by page.
#pragma once

#include "ui/lists/flick.h"
#include "ui/touch_layer.h"

#include <deque>

namespace jolvak {

using BarData = std::vector<Ref<engine::Object>>;

/// A row. Its origin is the row's centre.
class Bar : public Creatable<Bar, TouchLayer> {
public:
    bool init() { return true; }

    /// Shows the record at `dataIndex`. An override calls its base.
    virtual void setBarData(const BarData& /*data*/, int dataIndex) { index = dataIndex; }
    int getIndex() const { return index; }

protected:
    /// Null when there is none or it is not a `T`.
    template <class T>
    static T* recordAt(const BarData& data, int at) {
        return at >= 0 && at < std::ssize(data) ? dynamic_cast<T*>(data[at].get()) : nullptr;
    }

private:
    int index = 0;
};

/// Drags, coasts after a flick, and snaps back at its ends. A touch that does not drag goes to the rows.
class VerticalScrollLayer : public Creatable<VerticalScrollLayer, Layer> {
public:
    /// The list fills `area`, whose position is its lower left corner in this layer's space.
    void setScrollLayer(const Node* area, int pageSize, Size rowSize, int maxRows);
    void setScrollLayer(Rect area, int pageSize, Size rowSize, int maxRows);

    void scrollNode(float dy);
    void autoScrollComplete();
    void moveDefaultPosition();

    /// From top to bottom.
    const std::deque<Bar*>& getRows() const { return rows; }

    void update(float dt) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

protected:
    /// A new row; the list fills it.
    virtual Bar* createItem(int /*index*/) { return Bar::create(); }
    /// Appends records to `data` until it holds `count`, or all there are.
    virtual void addArray(int /*count*/) {}

    template <class Records>
    void appendData(const Records& records) {
        data.insert(data.end(), records.begin(), records.end());
    }

    BarData data;

private:
    static constexpr float kSlowDragTime = 0.5f;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int dataCount() const { return static_cast<int>(data.size()); }
    float topRestY() const;
    float bottomRestY() const;
    void recycleTopRows();
    void recycleBottomRows();

    Rect window;
    std::deque<Bar*> rows;
    float rowHeight = 0;
    int pageEnd = 0;   ///< another page is asked for only if the last one was full
    int nextIndex = 0; ///< of the record below the last row

    Flick flick{kSlowDragTime};
};

} // namespace jolvak
