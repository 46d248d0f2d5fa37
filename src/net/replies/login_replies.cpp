/*
 * Takes the replies from the device check to the end of the login and stores them in the settings,
 * the player's data and the catalogues. The login is a chain in which each handler applies its
 * reply and then sends the next request, until Recv_PetList raises doneFlag; the ranking can end
 * it sooner. BaseInfo, UserItemList, CharacterList and PetList may also arrive in the background,
 * and then they only store their data and update the lobby.
 */
#include "engine/base/log.h"
#include "net/replies/handlers.h"
#include "net/replies/reply_items.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kRankingPage = 10;
constexpr int kVisibleRanks = 4;

// Ends the check for known and unknown devices alike; the kAccountCheck setting, not this call,
// tells them apart.
void finishDeviceCheck(ServerLoadingLayer& layer) {
    layer.doneFlag = true;
    if (LoginScreen* login = findLoginScreen())
        login->onDeviceChecked();
}

// The total is the same on each row, while nRanking is the server's own figure and need not match
// the row's place in the list.
VeltraRankDTO* rankOf(const Reply& entry, int total) {
    VeltraRankDTO* rank = VeltraRankDTO::create();
    rank->nRankTotal = total;
    rank->nRanking = entry.number("ranking");
    rank->nRankType = entry.number("rankType");
    rank->nGameScore = entry.number("gameScore");
    rank->strUserID = entry.text("userId");
    rank->strUserName = entry.text("userName");
    rank->strUserName2 = rank->strUserName;
    rank->strUserImage = entry.text("userImage");
    return rank;
}

// Makes a ranked player's setting rows, keyed by code, out of one ranking entry: a gameScore of
// 1200 becomes the MaxSingleScore row with a count of 1200. Settings that are not read from the
// entry get fixed values. The userImage that rankOf reads as text is read as a number here.
ItemDict settingRowsOf(const Reply& entry) {
    const std::pair<int, int> counts[] = {
        {item::PlayHero, entry.number("chaCode")},
        {item::RelayHero, 0},
        {item::PlayPet, entry.number("petCode")},
        {item::ProfileImage, entry.number("userImage")},
        {item::AllowsMessages, 1},
        {item::AllowsInvitations, 1},
        {item::MaxSingleScore, entry.number("gameScore")},
        {item::MaxCoupleScore, 1},
        {item::IsSingleAmulet, 1},
    };
    ItemDict rows;
    for (const auto& [code, count] : counts) {
        VeltraItemDTO* row = VeltraItemDTO::create();
        row->strAuthSeq = entry.text("userId");
        row->nItemType = item_type::Setting;
        row->nItemID = code;
        row->nItemCount = count;
        rows.set(code, row);
    }
    return rows;
}

void replaceRanking(Rankings& rankings, const std::vector<Reply>& entries) {
    // The four containers describe the same rows and are emptied together, so that no row of the
    // old ranking stays in one of them.
    rankings.veltraRankInfoAll.clear();
    rankings.rankInfoDict.clear();
    rankings.rankItemList.clear();
    rankings.rankItemDict.clear();

    const int total = static_cast<int>(entries.size());
    for (int index = 0; index < total; ++index) {
        engine::log::debug("rank setting :: {}", index);
        VeltraRankDTO* rank = rankOf(entries[index], total);
        // Stores the zero-based place in the list, not the rank. If no entry is the player's own
        // row, the earlier number stays.
        if (rank->nRankType == VeltraRankDTO::kOwnRow)
            Brisk::_Set_MyRankNum(index);
        rankings.veltraRankInfoAll.emplace_back(rank);
        rankings.rankInfoDict.set(rank->strUserID, rank);
        rankings.rankItemDict[rank->strUserID] = rankings.rankItemList.emplace_back(settingRowsOf(entries[index]));
    }
    // Not a plain row count: with 0 stored, 25 rows give 25, and another 25 after that give 10. An
    // empty list with 0 stored also gives 10, which lets the login chain go on.
    rankings.rankCount = rankings.rankCount == total ? kRankingPage : total;
}

// Only postNum comes from the reply; the other values are the same for each gift.
VeltraMessageDTO* giftOf(const Reply& post) {
    VeltraMessageDTO* gift = VeltraMessageDTO::create();
    gift->strMsgType = "7";
    gift->strMsgText = "{T=7}";
    gift->bodyT = MessageKind::GoldGift;
    gift->nItemID = post.number("postNum");
    gift->nItemAttr = 1;
    return gift;
}

void markRewardTaken(int code) {
    engine::log::debug("ach list data::{}", code);
    const VeltraAchieveObjDTO* achievement = catalogues().achieveObjDict.find(code);
    // A code that the catalogue or the inventory does not know changes nothing, and its counter is
    // not touched.
    if (!achievement || !changeItem(code, [](VeltraItemDTO& row) { row.nItemExtra = 1; }))
        return;
    // The counters live on the device; on a new one, a claimed reward is all that shows how far they had come.
    changeItem(achievement->nAchieveType, [&](VeltraItemDTO& counter) {
        // Only ever raises the counter: with a condition of 50, a count of 12 becomes 50 and a
        // count of 80 stays.
        counter.nItemCount = std::max(counter.nItemCount, achievement->nConditionNum);
    });
}

void replacePets(const std::vector<ItemCount>& pets) {
    // The batch holds the clearing and the refilling together, so that the cleared state is not
    // kept on its own.
    const ItemBatch batch;
    clearCounts(item::Pets);
    int owned = 0;
    for (const auto& [pet, level] : pets) {
        // Counts only the pets that setItemCount accepts: three pets with one turned down give a
        // PetsOwned of 2.
        if (setItemCount(pet, level))
            ++owned;
    }
    setItemCount(item::PetsOwned, owned);
}

void replaceHeroes(const std::vector<ItemCount>& heroes) {
    const ItemBatch batch;
    clearCounts(item::Heroes);
    for (const auto& [hero, level] : heroes)
        setItemCount(hero, level);
    // RelayHero holds a hero's code as its count, and 0 means none is chosen. The second hero of
    // the reply then fills in: heroes 101 and 104 give 104. An earlier choice is kept, and a
    // single hero leaves it at 0.
    if (heroes.size() > 1 && inventory().count(item::RelayHero) == 0)
        setItemCount(item::RelayHero, heroes[1].code);
}

} // namespace

void Recv_CheckUUID(const Exchange& exchange) {
    const std::string name = exchange.reply.text("userName");
    setting::saveString(setting::kUserNickName, name);
    Brisk::_Set_NickName(name);
    // The name check goes out before doneFlag is raised, so the flag raised below stands for the
    // device check and not for the name.
    exchange.layer.sendServer(_putJson("userName", name), Request::CheckName);
    finishDeviceCheck(exchange.layer);
}

// Reached by any status other than the success code, and still a finished check: the login screen
// is told just as for a known device.
void Recv_UnknownUUID(const Exchange& exchange) {
    setting::saveBool(setting::kAccountCheck, false);
    finishDeviceCheck(exchange.layer);
}

void Recv_CheckName(const Exchange& exchange) {
    setting::saveBool(setting::kAccountCheck, true);
    exchange.layer.doneFlag = true;
}

void Recv_Auth(const Exchange& exchange) {
    Brisk::_Set_LoginID(exchange.reply.text("userId"));
    Brisk::_Set_GameID(exchange.reply.text("accountKey"));
    // The nickname is not in this reply: it is the one already held by Brisk, which Recv_CheckUUID
    // sets for a known device.
    VeltraUserDTO& player = *DAO::getInstance()->account.veltraUserInfo;
    player.strAuthSeq = Brisk::_Get_LoginID();
    player.strNickName = Brisk::_Get_NickName();
    exchange.layer.sendServer("", Request::BaseInfo);
}

void Recv_BaseInfo(const Exchange& exchange) {
    const Reply& reply = exchange.reply;
    takeBalances(reply, {item::Coins, item::Gold, item::SingleCharms});
    // The remaining time is kept on the charms' own row, so it is stored there only if the
    // inventory has one.
    if (VeltraItemDTO* charms = inventory().find(item::SingleCharms))
        charms->nExtra2 = reply.number("remainPlayPointTime");
    Brisk::_Set_AmulDefaultTime(reply.number("defaultPlayPointTime"));
    takeCharmTime(reply);
    // Asked for on its own, to put the device right: no chain follows.
    if (exchange.inBackground) {
        tellLobby(&LobbyScreen::UpdateUserData);
        return;
    }
    exchange.layer.sendServer(rankingMembers(), Request::GlobalRankingList);
}

void Recv_GlobalRankingList(const Exchange& exchange) {
    ServerLoadingLayer& layer = exchange.layer;
    Rankings& rankings = DAO::getInstance()->rankings;
    // A list that cannot be read leaves the old ranking in place, while an empty one clears it.
    if (const std::optional<std::vector<Reply>> entries = exchange.reply.entries("ranks"))
        replaceRanking(rankings, *entries);

    // A refresh ends here with the lobby told. Otherwise the chain goes on after a run or when
    // rankCount is not 0; failing both, the login stops at the ranking with doneFlag raised.
    if (layer.rankRefreshFlag) {
        const int rows = static_cast<int>(rankings.veltraRankInfoAll.size());
        // The size is made signed before the subtraction, so a short list gives 0 and not a huge
        // number: 10 rows give 6, 3 rows give 0.
        tellLobby(&LobbyScreen::onRankingRefreshed, std::max(rows - kVisibleRanks, 0));
    } else if (layer.afterRunFlag || rankings.rankCount != 0) {
        layer.sendServer("", Request::UserItemList);
        return;
    }
    layer.rankRefreshFlag = false;
    layer.doneFlag = true;
}

void Recv_UserItemList(const Exchange& exchange) {
    takeRunItems(exchange.reply);
    if (exchange.inBackground) {
        tellLobby(&LobbyScreen::UpdateUserData);
        return;
    }
    exchange.layer.sendServer("", Request::PostList);
}

void Recv_PostList(const Exchange& exchange) {
    // An empty list clears the gifts, a missing one keeps them, and the next request is sent in
    // both cases.
    if (const std::optional<std::vector<Reply>> posts = exchange.reply.entries("posts")) {
        List<VeltraMessageDTO>& gifts = DAO::getInstance()->mailbox.giftMessageList;
        gifts.clear();
        for (const Reply& post : *posts)
            gifts.emplace_back(giftOf(post));
    }
    exchange.layer.sendServer("", Request::GoldItemList);
}

void Recv_GoldItemList(const Exchange& exchange) {
    if (const std::optional<std::vector<Reply>> entries = exchange.reply.entries("items")) {
        // Collected in full first, so the catalogue is replaced in one step.
        List<VeltraCashItemDTO> packs;
        for (const Reply& entry : *entries) {
            packs.emplace_back(VeltraCashItemDTO::create(entry.number("itemCode"), entry.number("itemCount"),
                                                         entry.number("itemPrice")));
        }
        catalogues().replaceCashItems(packs);
    }
    exchange.layer.sendServer("", Request::CharacterList);
}

void Recv_CharacterList(const Exchange& exchange) {
    if (const auto heroes = readItemCounts(exchange.reply, "characters", "chaCode", "chaLevel"))
        replaceHeroes(*heroes);
    if (exchange.inBackground) {
        tellLobby(&LobbyScreen::UpdateUserData);
        return;
    }
    exchange.layer.sendServer("", Request::AchieveList);
}

void Recv_AchieveList(const Exchange& exchange) {
    // One batch spans all the codes, each of which may change two rows. Marks are only added: a
    // code that is not in the reply keeps its row as it is.
    const ItemBatch batch;
    for (const int code : exchange.reply.numbers("achieveCodes").value_or(std::vector<int>{}))
        markRewardTaken(code);
    exchange.layer.sendServer("", Request::PetList);
}

void Recv_PetList(const Exchange& exchange) {
    if (const auto pets = readItemCounts(exchange.reply, "pets", "petCode", "petLevel"))
        replacePets(*pets);
    if (exchange.inBackground) {
        tellLobby(&LobbyScreen::UpdateUserData);
        return;
    }
    // From here on reportFailure shows its toast in place of the login dialog.
    ServerLoadingLayer::setLoginCheck(false);
    exchange.layer.doneFlag = true;
    // After a run the game data is saved only now, when the whole chain has been stored.
    if (RunScreen* run = findRunScreen(); run && exchange.layer.afterRunFlag)
        run->saveGameData();
}

} // namespace jolvak
