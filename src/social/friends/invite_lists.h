// The invitation pop-up's two lists and their rows.
#pragma once

#include "ui/lists/vertical_scroll_layer.h"

namespace jolvak {

class StrokeText;

/// Hears the data index of the row whose button was pressed.
using OnInvite = std::function<void(int)>;

class InviteList : public VerticalScrollLayer {
public:
    bool init(Rect area, OnInvite invite);

    /// Marks the row that shows this record, until the row is used for another.
    void sendInviteComplete(int index);

protected:
    OnInvite onInvite;
};

class InViteKakaoFriendLayer : public Creatable<InViteKakaoFriendLayer, InviteList> {
    Bar* createItem(int index) override;
    void addArray(int count) override;
};

class InViteGameFriendLayer : public Creatable<InViteGameFriendLayer, InviteList> {
    Bar* createItem(int index) override;
    void addArray(int count) override;
};

class InviteBar : public Bar {
public:
    void sendInviteComplete();
    void ccTouchesBegan(const Touch& touch) override;

protected:
    void setUp(OnInvite invite, std::function<void()> action, ButtonOptions options);
    void showName(std::string_view name);

    OnInvite onInvite;
    Scale9Sprite* bar = nullptr;

private:
    StrokeText* nameLabel = nullptr;
    BtnSprite* inviteButton = nullptr;
};

/// Shows a `KakaoDTO`.
class InViteFriendBar : public Creatable<InViteFriendBar, InviteBar> {
public:
    bool init(OnInvite invite);
    void setBarData(const BarData& data, int dataIndex) override;
    void sendInViteKakaoFriend();

private:
    Sprite* picture = nullptr;
};

/// Shows a `VeltraRankDTO`.
class InViteRecommendFriendBar : public Creatable<InViteRecommendFriendBar, InviteBar> {
public:
    bool init(OnInvite invite);
    void setBarData(const BarData& data, int dataIndex) override;
    void sendRequestFriend();
};

} // namespace jolvak
