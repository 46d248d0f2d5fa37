/*
 * Holds a table that ties each kind of notice to its text, buttons, OK action and source of a
 * name, and looks rows up by kind. The actions are plain functions that take the notice's value;
 * most of them hand over to the lobby, while others change the ranking, send a charm or end the
 * program. Small templates make such functions out of lobby methods, so that a new notice often
 * needs no more than a new row.
 */
#include "ui/dialogs/notice_table.h"

#include "engine/base/director.h"
#include "net/legacy/legacy_facade.h"
#include "state/dao.h"
#include "ui/lobby.h"

#include <algorithm>

namespace jolvak {
namespace {

using enum NoticeInfo::Buttons;

// Changes the ranking list held in memory, not the server's. Null means that the row does not
// exist, and callers use that to skip the rest of their work.
VeltraRankDTO* markCharmSent(int row) {
    constexpr int kCharmSent = 5;
    VeltraRankDTO* rank = elementAt(DAO::getInstance()->rankings.veltraRankInfoAll, row);
    if (rank)
        rank->nRankValue = kCharmSent;
    return rank;
}

// The row is marked before the message goes out, without waiting for a reply. A row that is no
// longer in the list sends nothing.
void sendCharm(int row) {
    if (const VeltraRankDTO* rank = markCharmSent(row)) {
        legacyFacade().Send_MessageData(SocialRequest::Charm, rank->strUserID, item_type::SingleCharm,
                                        item::SingleCharms, 0, 1, "{T=1}", 1);
    }
}

// Marking a row that sendCharm has already marked sets the same value again, so the repetition
// changes nothing.
void showCharmSent(int row) {
    if (markCharmSent(row))
        lobby().sendAmuletComple(row);
}

// Makes a plain function out of a lobby method with fixed arguments, as the table's action pointer
// cannot hold a capturing lambda. The notice's value is dropped: ask<&Lobby::showHeroShop,
// item::heroCode(3)> opens that hero whatever value it is given. The arguments must be
// compile-time constants.
template <auto Operation, auto... Arguments>
void ask(int) {
    (lobby().*Operation)(Arguments...);
}

// Names one instance of ask, so openShop<CashGroup::Coins> calls
// callPopUpCashShop(CashGroup::Coins, false).
template <CashGroup Group>
constexpr auto openShop = ask<&Lobby::callPopUpCashShop, Group, false>;

// The page is changed first and the tab chosen second, so that the tab is set with the missions
// page already in place.
template <MissionTab Tab>
void openMissions(int) {
    lobby().changeLayer(Page::Missions);
    lobby().changeMissionMenu(Tab);
}

// Unlike the functions made by ask, this one passes the notice's value on, so the hero in the text
// is the hero that is opened.
void showHero(int heroCode) {
    lobby().showHeroShop(heroCode);
}

void startTrial(int heroCode) {
    lobby().checkGameStart(heroCode, StartType::Trial, FriendType::None, nullptr);
}

// Just one count leads to the free draw. At 20 the pet bottle opens; with any other number, such
// as 10 or 40, OK has no further effect.
void claimInvitationReward(int invitations) {
    constexpr int kFreeDrawAt = 20;
    if (invitations == kFreeDrawAt)
        lobby().callPetBottle(true);
}

void quit(int) {
    engine::director().end();
}

// clang-format off
constexpr NoticeInfo kNotices[] = {
    {Notice::AskSendCharm,           "给{} 发送符咒 \n 吗?", Question, sendCharm, subject::rankedPlayer},
    {Notice::CharmSent,              "符咒已发送.", Ok, showCharmSent},
    {Notice::CoupleRaceRequested,    "从朋友处收到情侣比赛申请.\n确认吗?", OkAndCancel, ask<&Lobby::callMessagePopUp>},
    {Notice::RelayNeedsTwoHeroes,    "复活符咒只有在持有2名以上角色\n时才能使用."},
    {Notice::RandomBoxPrize,         "获得了{} 道具\n.", Ok, ask<&Lobby::updateStrongItem>, subject::item},
    {Notice::AskInvite,              "邀请朋友吗?", OkAndCancel},
    {Notice::FriendInvited,          "朋友已邀请.\n获得了1个单人符咒.", Ok, ask<&Lobby::sendInviteComplete>},
    {Notice::AskInviteRecommended,   "邀请推荐朋友吗?", OkAndCancel},
    {Notice::FriendRequestSent,      "已进行朋友申请.\n获得了1个单人符咒.", Ok, ask<&Lobby::sendInviteComplete>},
    {Notice::CoinsShort,             "铜币不足."},
    {Notice::NotEnoughCoins,         "铜币不足.\n购买吗?", OkAndCancel, openShop<CashGroup::Coins>},
    {Notice::GoldShort,              "金币不足."},
    {Notice::NotEnoughGold,          "金币不足.\n购买吗?", OkAndCancel, openShop<CashGroup::Gold>},
    {Notice::NotEnoughSingleCharms,  "符咒不足，\n请点击确认购买或等待符咒生成", OkAndCancel,
                                     openShop<CashGroup::SingleCharms>},
    {Notice::NotEnoughCoupleCharms,  "커플부적이 부족합니다.\n구매하시겠습니까?", OkAndCancel,
                                     openShop<CashGroup::CoupleCharms>},
    {Notice::CharmLimit,             "超过了{}符咒的个数限制无法继续购买.", Ok, nullptr, subject::charmKind},
    {Notice::InviteLimit,            "一天可以邀请20名以上朋友."},
    {Notice::CharmGiftLimit,         "一天内可以给50名以上熟人发送符咒礼物."},
    {Notice::TermsNotAgreed,         "同意所有条款才能登录到."},
    {Notice::DuplicateId,            "重复的ID. 请变更为其它ID."},
    {Notice::MessengerLoginNeeded,   "kakao登陆才能提供相应的服务提供."},
    {Notice::PoorConnection,         "与服务器连接不畅. 重新连接."},
    {Notice::FriendPointsShort,      "友情积分不足."},
    {Notice::AllPetsOwned,           "召唤了所有宠物."},
    {Notice::FriendshipHeroUnlocked, "可以用铜币购买{}角色.在\n角色商店确认吗?", OkAndCancel, showHero, subject::item},
    {Notice::HeroUnlocked,           "可以用铜币购买{}角色.在\n角色商店确认吗?", OkAndCancel, showHero, subject::item},
    {Notice::InvitationHero,         "40名邀请奖励daz角色. 在\n角色商店确认吗?", OkAndCancel,
                                     ask<&Lobby::showHeroShop, item::heroCode(3)>},
    {Notice::ChoosePartner,          "请选择要进行情侣游戏的朋友\n."},
    {Notice::AskTrialRun,            "角色体验时不会在排名上反应分数.", OkAndCancel, startTrial, subject::item},
    {Notice::MissionDone,            "\"{}\"\n任务完成.\n在任务菜单确认吗?", OkAndCancel,
                                     openMissions<MissionTab::Daily>, subject::mission},
    {Notice::AchievementDone,        "\"{}\"\n业绩完成.\n在任务菜单确认吗?", OkAndCancel,
                                     openMissions<MissionTab::Achievements>, subject::item},
    {Notice::InvitationReward,       "邀请奖励 {}名\n完成.", Ok, claimInvitationReward, subject::number},
    {Notice::AskQuit,                "游戏结束?", Question, quit},
    {Notice::SingleMatchReward,      "完成GM单人活动\n{} 获得道具\n.", Ok, nullptr, subject::item},
    {Notice::CoupleMatchReward,      "完成GM情侣活动\n{} 获得道具\n.", Ok, nullptr, subject::item},
    {Notice::DemandSent,             "给{} 发送了\n追讨.", Ok, nullptr, subject::rankedPlayer},
    {Notice::GiftSent,               "发送了礼物.", Ok, ask<&Lobby::destoryCashShopPopUp>},
    {Notice::CharmReceived,          "接收了符咒.", Ok, ask<&Lobby::responseMessage>},
    {Notice::StoreRenewed,           "本机数据已损坏.\n已从服务器重新读取."},
    {Notice::PurchaseNotSaved,       "购买记录无法保存.\n请勿关闭游戏."},
    {Notice::StorageNotWritable,     "本机存储无法写入.\n游戏记录暂时无法保存."},
    {Notice::RequestsNotKept,        kRequestsNotKeptWords},
};
// clang-format on

} // namespace

// Returns a copy, so a caller may alter it without touching the table. The first matching row
// wins, which means that a second row for the same kind would never be used. A row that gives just
// a kind and a text has the single OK button, no action and no name.
NoticeInfo noticeInfo(Notice kind) {
    const auto* row = std::ranges::find(kNotices, kind, &NoticeInfo::kind);
    return row == std::end(kNotices) ? NoticeInfo{kind, ""} : *row;
}

} // namespace jolvak
