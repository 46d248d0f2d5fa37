// One friend in the boast list: picture, name, score and a button.
#pragma once

#include "run_view/hud/height/proud_user.h"
#include "ui/lists/vertical_scroll_layer.h"

namespace jolvak {

class BtnScale9Sprite;
class StrokeString;

class ProudBar : public Creatable<ProudBar, Bar> {
public:
    static constexpr Size kSize{907, 86};
    static constexpr int kNoRank = -1;

    bool init();

    void setBarData(const BarData& data, int dataIndex) override;
    /// Shows the entry and takes its rank.
    void resetBar(const ProudUser* shown);
    int getRank() const { return rank; }

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& /*touch*/) override {}
    void ccTouchesEnded(const Touch& touch) override;

    BtnScale9Sprite* barButton = nullptr;
    Sprite* boastButton = nullptr;

private:
    void show(const ProudUser* shown);

    int rank = kNoRank;
    Sprite* picture = nullptr;
    StrokeString* nameLabel = nullptr;
    StrokeString* scoreLabel = nullptr;
    Ref<const ProudUser> entry;
};

} // namespace jolvak
