/*
 * Carries a start from the charm test to the loading scene. Single and trial runs send a request
 * to the server and wait, while both kinds of couple run take their items through
 * `setGameItemData` and leave directly. `runItems` collects the rows that the run uses up, and is
 * emptied at the start of each attempt.
 */
#include "lobby/run_starter.h"

#include "engine/platform/settings.h"
#include "net/scene_router.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"

namespace jolvak {
namespace {

constexpr int kUseOperation = 2;

void leaveForRun() {
    const bool isFirstGame = engine::settings().getBool(setting::kFirstGame);
    // The flag is cleared before the router is called, so the next run loads without the intro.
    if (isFirstGame)
        setting::saveBool(setting::kFirstGame, false);
    router().toLoading(isFirstGame ? LoadingMode::Intro : LoadingMode::Run);
}

} // namespace

std::optional<RunStarter::Shortage> RunStarter::checkGameStart(int heroCode, StartType type, FriendType relation,
                                                               const VeltraMessageDTO* message) {
    constexpr Shortage kNoSingleCharm{Notice::NotEnoughSingleCharms, 1};
    constexpr Shortage kNoCoupleCharm{Notice::NotEnoughCoupleCharms, 2};

    DAO* dao = DAO::getInstance();
    runItems.clear();
    // Must come before the switch, which reads the hero and the pet back from `dao`, as
    // `sceneGame` does the start type. It is done even when the charms then turn out to be short.
    dao->setGameData(heroCode, type, relation, message);

    switch (type) {
    case StartType::Trial:
        setting::saveBool(setting::testHero(heroCode), true);
        if (inventory().count(item::SingleCharms) < 1)
            return kNoSingleCharm;
        serverLayer().sendAndWait(Request::TrialStart);
        break;
    case StartType::Single:
        if (inventory().count(item::SingleCharms) < 1)
            return kNoSingleCharm;
        markUsed(item::SingleCharms, 1);
        serverLayer().sendAndWait(Request::GameStart, joinMembers({_putJsonInt("chaCode", dao->getPlayHeroID()),
                                                                   _putJsonInt("petCode", dao->getPlayPetID())}));
        break;
    case StartType::Couple:
        if (inventory().count(item::CoupleCharms) < 1)
            return kNoCoupleCharm;
        markUsed(item::CoupleCharms, 1);
        setGameItemData();
        break;
    case StartType::CoupleFromPartner:
        // No charm is asked for. `sceneGame` does not leave for this type, so `leaveForRun` has to
        // follow here.
        setGameItemData();
        leaveForRun();
        break;
    }
    return std::nullopt;
}

void RunStarter::setGameItemData() {
    const ItemBatch batch;
    const int strongItem = inventory().count(item::StrongItemSlot);
    if (strongItem > 0) {
        markUsed(item::StrongItemSlot, strongItem);
        setItemCount(item::StrongItemSlot, 0);
    }
    for (int code = item::RunItems.first; code <= item::RunItems.last; ++code) {
        // `strongItem` still holds the count from before the slot was cleared, which this test
        // needs.
        if (inventory().count(code) > 0 && !item::isReplacedBy(code, strongItem)) {
            markUsed(code, 1);
            addItemCount(code, -1);
        }
    }
    sceneGame();
}

void RunStarter::sceneGame() {
    if (DAO::getInstance()->getGameData()->StartType != StartType::CoupleFromPartner)
        leaveForRun();
}

void RunStarter::markUsed(int code, int amount) {
    // The row is written to without a test, so it must exist; the callers look for a positive
    // count first.
    VeltraItemDTO* row = inventory().find(code);
    row->nExtra2 = amount;
    row->nExtra3 = kUseOperation;
    runItems.emplace_back(row);
}

} // namespace jolvak
