/*
 * Builds one player's ranking row and decides what its charm button stands for. `init` fills the
 * bar, works out the charm state with `charmStateOf` and stores it through `setCharmState` in the
 * shared ranking entry. `ccTouchesBegan` reads it back from there, so the state has to be set
 * before the row takes touches.
 */
#include "social/ranking/ranking_row.h"

#include "social/players.h"
#include "social/ranking/ranking_bars.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr int kSecondsBetweenCharms = 3600;

/// The server lists the player's own entry first, and the best three after it.
std::string_view barFrameAt(int position) {
    // The player's own entry gets a bar of its own; positions 1 to 3 get the medal bar and the
    // rest the plain one.
    if (position == 0)
        return "main_ui_ranking_bar_06.png";
    return position <= kMedalPlaces ? "main_ui_ranking_bar_08.png" : kSingleBarFrame;
}

std::string charmFrame(CharmState state) {
    return fmt::format("main_ui_rank_btn_charm_{:02}.png", static_cast<int>(state));
}

int countOf(const VeltraRankDTO& entry, int code) {
    return DAO::getInstance()->rankings.countOf(entry.strUserID, code);
}

} // namespace

// The order of the tests matters: the player's own row shows their switch, and a player who does
// not take charms is refused whatever the log says. With a log value of 1200 the result is `Sent`;
// with 3600, or with no log entry, it is `CanSend`.
CharmState charmStateOf(const VeltraRankDTO& entry) {
    if (isOwnId(entry.strUserID))
        return inventory().count(item::IsSingleAmulet) == 1 ? CharmState::OwnSwitchOn : CharmState::OwnSwitchOff;
    if (countOf(entry, item::IsSingleAmulet) != 1)
        return CharmState::Refused;
    // In the charm log, `nLogType` is a time in seconds.
    const VeltraMessageLogDTO* last = DAO::getInstance()->mailbox.messageLogDict.find(entry.strUserID);
    return last && last->nLogType < kSecondsBetweenCharms ? CharmState::Sent : CharmState::CanSend;
}

bool RankingRow::init(VeltraRankDTO* shown, int position, std::function<void()> onTap) {
    entry = shown;
    BtnSprite* bar = addChild(BtnSprite::create(barFrameAt(position)));
    fillBar(bar, position);
    // The bar still shows for the player's own row, but no tap is registered on it.
    if (!isOwnId(entry->strUserID))
        buttons.add(bar, std::move(onTap), {.delayed = false, .animated = false});

    const Size size = bar->getContentSize();
    addPicture(this, heroRankFrame(countOf(*entry, item::PlayHero)), size.at(0.15f, 0));
    addPetPicture(this, countOf(*entry, item::PlayPet), size.at(0.28f, 0), 0.5f);

    const CharmState state = charmStateOf(*entry);
    charmButton = addChildAt(BtnSprite::create(charmFrame(state)), size.at(0.4f, 0), 1);
    // Kept although hidden, because its box marks the area that `ccTouchesBegan` tests.
    charmButton->setVisible(false);
    setCharmState(state);
    return true;
}

void RankingRow::fillBar(Sprite* bar, int position) const {
    const Size size = bar->getContentSize();
    // A player without a score has no rank to show, so the number is hidden.
    addRankNumber(bar, entry->nRanking, 43)->setVisible(entry->nGameScore != 0);

    const bool isOwn = isOwnId(entry->strUserID);
    // Both choices are stored strings, so the view stays valid; a temporary string here would
    // leave it dangling.
    std::string_view name = isOwn ? ownNickname() : entry->strUserName;
    const KakaoDTO* messengerUser = messengerFriendOf(entry);
    // A friend match comes first, and the player's own messenger account is the fallback on their
    // own row. Whichever is found replaces both the name and the picture.
    if (!messengerUser && isOwn)
        messengerUser = messengerSelf();

    const Vec2 picturePlace = size.at(0.25f, 0.52f);
    if (messengerUser) {
        name = messengerUser->nickName;
        addMessengerPicture(bar, *messengerUser, size.at(0.2f, 0.52f));
    } else {
        addProfilePicture(bar, countOf(*entry, item::ProfileImage), picturePlace);
    }

    if (position <= kMedalPlaces && entry->nRankType != VeltraRankDTO::kOwnRow)
        addMedal(bar, position, picturePlace.x - 0.06f * size.width);
    // The name and medal are placed from `picturePlace` even when the messenger picture stands at
    // 0.2 of the width.
    addNameAndScore(bar, name, entry->nGameScore, picturePlace.x);
}

void RankingRow::setCharmState(CharmState state) {
    // Writes to the entry itself, so whoever else holds that entry sees the new state too.
    entry->nRankValue = static_cast<int>(state);
    charmButton->setDisplayFrame(charmFrame(state));
}

void RankingRow::ccTouchesBegan(const Touch& touch) {
    // Hidden as it is, a charm button that could be used keeps its part of the row to itself.
    const auto state = static_cast<CharmState>(entry->nRankValue);
    const bool isUsable = state != CharmState::Refused && state != CharmState::Sent;
    // Cancelling here keeps the touch from reaching the bar's tap. With `Refused` or `Sent`, the
    // same spot counts as part of the bar.
    if (isUsable && charmButton->worldBoundingBox().contains(touch.location))
        cancelTouch();
    else
        TouchLayer::ccTouchesBegan(touch);
}

} // namespace jolvak
