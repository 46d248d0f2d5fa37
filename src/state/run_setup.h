// Works out what a run starts from, given what the player owns. A missing row or definition counts as all zeros.
#pragma once

#include "state/game_data.h"

namespace jolvak {

class Inventory;
struct Catalogues;

class RunSetup {
public:
    RunSetup(const Inventory& inventory, const Catalogues& content) : inventory(inventory), content(content) {}

    /// Replaces the set-up record and fills the item slots.
    void prepare(int heroCode, StartType startType, FriendType friendType, const VeltraMessageDTO* message);
    void takeOwnedItems();
    void takeTrialItems();

    /// A new record with only the stats of one hero, at the level that the prepared run gives it.
    GameData* characterData(int heroNumber) const;

    /// The Perfects in a row that start a hero's super mode.
    static int perfectLimit(int heroNumber);

    GameData* data() const { return gameData; }
    const GameItemSlots& items() const { return gameItemSlots; }

private:
    void applyHero(GameData& record, int heroCode, bool isTrial) const;
    void applyPet();

    const Inventory& inventory;
    const Catalogues& content;
    engine::Ref<GameData> gameData = GameData::create();
    GameItemSlots gameItemSlots{};
};

/// What the runs since start-up have left for the lobby to act on.
class RunHistory {
public:
    BoxType box() const { return theBoxType; }
    /// Keeps the better of the two boxes; `None` clears it.
    void setBox(BoxType type);

    int playCount() const { return thePlayCount; }
    /// The third, sixth and ninth run raise `isPlayCountReward`.
    void setPlayCount(int count);

    engine::Ref<GameResultData> gameResultData = GameResultData::create();
    bool isCheckEndGame = false;
    bool isPlayCountReward = false;

private:
    BoxType theBoxType = BoxType::None;
    int thePlayCount = 0;
};

} // namespace jolvak
