// The run set-up, where every run but a trial starts: balances, the item shop, the bonuses and the start button.
#pragma once

#include "state/game_data.h"
#include "ui/panels/top_bar.h"
#include "ui/touch_layer.h"

namespace jolvak {

class ItemShopLayer;
class PlayBonusBox;
class RandomBox;
class StrokeNumber;
class StrongItemBox;
struct VeltraUserDTO;

class coupleRacePopUpLayer : public Creatable<coupleRacePopUpLayer, Modal> {
public:
    bool init();
    /// Keeps a copy of `message`, which may be null.
    void callCoupleRacePopUp(StartType startMode, FriendType startRelation, const VeltraMessageDTO* message);
    void destoryCoupleRacePopUp();
    void destoryPopUp() override { destoryCoupleRacePopUp(); }

    void UpdateUserData();
    void updateStrongItem();
    /// Only shows the charm countdowns: it is the lobby root that adds the charms.
    void update(float dt) override;
    void ccTouchesBegan(const Touch& touch) override;

    void setRandomBox(int prizeCode);
    void openRandomBox();

    /// While set, the start button cannot be pressed.
    void setIsGameStart(bool started) { isGameStart = started; }
    void checkGameStart();
    void coupleRaceStart(FriendType partnerRelation, VeltraMessageDTO* message);
    void coupleRaceStart(FriendType partnerRelation, const VeltraUserDTO* partner);
    void callFriendSelectPopUp();
    void destoryFriendSelectPopUp();

private:
    void addStartButton();
    CharmKind charmKind() const { return mode == StartType::Single ? CharmKind::Single : CharmKind::Couple; }

    StartType mode = StartType::Single;
    FriendType relation = FriendType::None;
    Ref<VeltraMessageDTO> heldMessage = VeltraMessageDTO::create();
    bool isGameStart = false;

    TopBar* topBar = nullptr;
    BtnSprite* startButton = nullptr;
    Node* charmStock = nullptr;
    Sprite* stockIcon = nullptr;
    StrokeNumber* stockNumber = nullptr;
    PlayBonusBox* bonusBox = nullptr;
    StrongItemBox* strongItemBox = nullptr;
    ItemShopLayer* itemShop = nullptr;
    RandomBox* giftBox = nullptr;
    Layer* partnerPicker = nullptr;
};

} // namespace jolvak
