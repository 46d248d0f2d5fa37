// The partner picker's two lists and their rows.
#pragma once

#include "state/records/player.h"
#include "ui/lists/vertical_scroll_layer.h"

namespace jolvak {

class StrokeText;

/// A list with one marked row: at first the top one, although no partner has been chosen.
class PartnerList : public VerticalScrollLayer {
public:
    using OnChosen = std::function<void(const VeltraUserDTO*)>;

    bool init(Rect area, OnChosen chosen);

    void setStart(int index, const VeltraUserDTO* partner);
    int getSelectIndex() const { return selectIndex; }

private:
    OnChosen onChosen;
    int selectIndex = 0;
};

class KakaoFriendSelectLayer : public Creatable<KakaoFriendSelectLayer, PartnerList> {
    Bar* createItem(int index) override;
    void addArray(int count) override;
};

class GameFriendSelectLayer : public Creatable<GameFriendSelectLayer, PartnerList> {
    Bar* createItem(int index) override;
    void addArray(int count) override;
};

class PartnerBar : public Bar {
public:
    bool init(PartnerList* owner);

    /// Shows the mark if this is the selected row.
    void checkSelect();
    void setStart();

protected:
    void show(VeltraUserDTO* user, std::string_view name);

private:
    PartnerList* list = nullptr;
    StrokeText* text = nullptr;
    Sprite* selectionMark = nullptr;
    Ref<VeltraUserDTO> partner;
};

/// Shows a `VeltraUserDTO`, under the name that the messenger knows them by.
class FriendBar : public Creatable<FriendBar, PartnerBar> {
public:
    void setBarData(const BarData& data, int dataIndex) override;
};

/// Shows a `VeltraRankDTO`.
class RecommendBar : public Creatable<RecommendBar, PartnerBar> {
public:
    void setBarData(const BarData& data, int dataIndex) override;
};

} // namespace jolvak
