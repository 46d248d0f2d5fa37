/*
 * Draws the result board of a run and animates a change of rank beside it. `init` builds the
 * parts, and the methods that show figures or marks then only update them, so they can be called
 * repeatedly while the score counts up. The badges take a second path: `setFriendProfileData`
 * creates them, and either rank action then sets them at their starting places and moves them.
 * Until `ownBadge` is set, both actions return at once.
 */
#include "run_view/popups/result_popup.h"

#include "run_view/hud/height/proud_user.h"
#include "run_view/hud/parts.h"
#include "state/dao.h"
#include "state/util/text.h"
#include "ui/buttons/captioned_button.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

/// From the board's centre, in the order of `TallyRow`.
constexpr Vec2 kRowPlaces[] = {{-210, -25},  {-30, -25},  {150, -25},  {351, -25},
                               {-210, -170}, {-30, -170}, {170, -170}, {350, -170}};

// Window heights of the two badge places; the rank-up picture stands halfway between them, at (455
// + 205) / 2 = 330.
constexpr float kUpperBadgeY = 455;
constexpr float kLowerBadgeY = 205;
/// How far the board steps aside so that the badges cover none of it.
constexpr float kRoomForBadges = 92;

Vec2 badgePlace(float y) {
    return {winCentre().x - 350, y};
}

StrokeString* addFigure(Node* popup, float fontSize, Size box, HAlign align, int outline, Vec2 place) {
    return popup->addChildAt(StrokeString::create("", font::kScore, fontSize, box, align, outline), place);
}

StrokeString* addRowFigure(Node* popup, HAlign align, Vec2 place) {
    StrokeString* label = addFigure(popup, 28, {120, 28}, align, 0, place);
    label->setStringColor(engine::kBlack);
    return label;
}

// The move and the two scalings run side by side and both last 0.8 s, so the badge is back at its
// full size just as it arrives.
Action changePlaces(float y, float scaleOnTheWay) {
    return act::spawn(
        {act::moveTo(0.8f, badgePlace(y)), act::sequence({act::scaleTo(0.4f, scaleOnTheWay), act::scaleTo(0.4f, 1)})});
}

// Each hop ends 2 higher than it began (+4, then -2), so a row of hops climbs and needs a closing
// `moveTo`.
Action hop(float stepTime) {
    return act::sequence({act::moveBy(stepTime, {0, 4}), act::moveBy(stepTime, {0, -2})});
}

} // namespace

bool RankingChangeSprite::init(int rank, const ProudUser& entry, std::string_view name) {
    Sprite* picture = addChild(Sprite::create());
    // The picture is set first, because the texts take their size and place from it: at a height
    // of 100 the font is 22, the name's centre 21 below the picture and the rank's 18 above.
    entry.showPictureOn(*picture);
    const Size size = picture->getContentSize();
    const float fontSize = 0.22f * size.height;
    addText(picture, name, fontSize, size.at(0.5f, 0) - Vec2{0, fontSize / 2 + 10});
    addText(picture, fmt::format("{}위", rank), fontSize, size.at(0.5f, 1) + Vec2{0, fontSize / 2 + 7});
    return true;
}

bool Pop_ResultSprite::init() {
    Sprite* background = addPicture(this, "game_ui_pop_result_bg.png", winCentre());
    background->moveBy({-0.122f * background->getWidth(), 0});
    // Read after the shift to the left, so that the marks and labels, which are placed from it,
    // follow the board.
    const Vec2 centre = background->getPosition();

    addButtons(background->boundingBox().origin);
    scoreBonusMark = addHiddenPicture(this, "game_ui_result_bonus.png", centre + Vec2{140, 220});
    coinBonusMark = addHiddenPicture(this, "game_ui_result_bonus.png", centre + Vec2{400, 220});
    initLabels(centre);
    return true;
}

void Pop_ResultSprite::addButtons(Vec2 boardCorner) {
    Sprite* storyButton = addHiddenPicture(this, "game_ui_pop_btn_kakaostory.png");
    storyButton->setPosition(boardCorner + storyButton->getContentSize().centre() + Vec2{20, 20});

    constexpr Size kSize{170, 63};
    const auto addButton = [&](std::string_view caption, Vec2 place) {
        const ButtonLook look{.frame = "ui_btn_sam_03.png", .captionSize = 0.45f};
        return addChildAt(CaptionedButton::create(caption, kSize, look), place);
    };
    const Vec2 left = storyButton->getPosition() + Vec2{(storyButton->getWidth() + kSize.width) / 2 + 330, 0};
    boastButton = addButton("자랑하기", left);
    confirmButton = addButton("确定", left + Vec2{kSize.width + 30, 0});
    // Shares its place with `boastButton`; both start hidden, and showing both would stack them.
    rankingButton = addButton("排名注册", left);
    boastButton->setVisible(false);
    rankingButton->setVisible(false);
}

void Pop_ResultSprite::initLabels(Vec2 centre) {
    for (const TallyRow row : kCounterRows) {
        const int i = static_cast<int>(row);
        rowLabels[i] =
            addRowFigure(this, row == TallyRow::Time ? HAlign::Centre : HAlign::Right, centre + kRowPlaces[i]);
        if (row == TallyRow::Time)
            secondLabel = addRowFigure(this, HAlign::Centre, rowLabels[i]->getPosition() + Vec2{49, 0});
    }

    totalLabel = addFigure(this, 55, {330, 100}, HAlign::Centre, 1, centre + Vec2{-180, 130});
    totalLabel->setAnchorPoint(kAnchorLeft);
    totalLabel->setStringColor({255, 180, 0});
    coinLabel = addFigure(this, 32, {200, 40}, HAlign::Centre, 1, totalLabel->getPosition() + Vec2{390, 15});
    coinLabel->setAnchorPoint(kAnchorLeft);
}

void Pop_ResultSprite::showRow(TallyRow row, int units) {
    // `Bonus` has no label: its index 8 lies past the eight counters, and `at` throws.
    StrokeString* label = rowLabels.at(static_cast<std::size_t>(row));
    if (row == TallyRow::Time) {
        // 125 seconds show as 02 and 05; there are no hours, so 3600 seconds show as 60 and 00.
        label->setString(fmt::format("{:02}", units / 60));
        secondLabel->setString(fmt::format("{:02}", units % 60));
    } else {
        label->setString(StringTools::getCommaString(units));
    }
}

void Pop_ResultSprite::showTotal(int points) {
    totalLabel->setString(StringTools::getCommaString(points));
}

void Pop_ResultSprite::showCoins(int coins) {
    coinLabel->setString(StringTools::getCommaString(coins));
}

void Pop_ResultSprite::showBonusMarks(bool onScore, bool onCoins) {
    scoreBonusMark->setVisible(onScore);
    coinBonusMark->setVisible(onCoins);
}

void Pop_ResultSprite::setFriendProfileData(const ProudUser& friendEntry, const ProudUser& ownEntry) {
    // The badges carry the ranks as they stand after the change: if a friend at rank 4 is passed,
    // the friend's badge says 5 and the player's 4. Otherwise both keep the rank of their entry.
    const int friendRank = friendEntry.rank + (friendEntry.isPassed ? 1 : 0);
    const int ownRank = friendEntry.isPassed ? friendEntry.rank : ownEntry.rank;
    const std::string& ownName = DAO::getInstance()->getKakaoMyData()->nickName;

    // Runs before the badges are added, so only the parts already there move, hidden ones
    // included; the check on `ownBadge` keeps a second call from moving them again.
    if (!ownBadge)
        for (Node* part : getChildren())
            part->runAction(act::easeSineOut(act::moveBy(0.2f, {kRoomForBadges, 0})));
    rankUpPicture = addHiddenPicture(this, "game_ui_result_rank_up.png", badgePlace(330));
    friendBadge = addChild(RankingChangeSprite::create(friendRank, friendEntry, friendEntry.nickName));
    ownBadge = addChild(RankingChangeSprite::create(ownRank, ownEntry, ownName));
    friendBadge->setVisible(false);
    ownBadge->setVisible(false);
}

void Pop_ResultSprite::showBadges() {
    rankUpPicture->setVisible(true);
    friendBadge->setVisible(true);
    friendBadge->setPosition(badgePlace(kUpperBadgeY));
    ownBadge->setVisible(true);
    ownBadge->setPosition(badgePlace(kLowerBadgeY));
}

void Pop_ResultSprite::RankUpSucAction() {
    if (!ownBadge)
        return;
    showBadges();
    ownBadge->runAction(act::sequence({changePlaces(kUpperBadgeY, 1.3f), act::scaleTo(0.3f, 1.2f),
                                       act::scaleTo(0.3f, 1), act::scaleTo(0.2f, 1.2f), act::scaleTo(0.4f, 1)}));

    std::vector<Action> fall{changePlaces(kLowerBadgeY, 0.5f)};
    // Each sway is undone by a `moveTo` to the exact place rather than by an opposite `moveBy`, so
    // the badge ends precisely on its spot.
    for (const int sway : {3, -3, 1, -1}) {
        fall.push_back(act::moveBy(0.05f, {sway, 0}));
        fall.push_back(act::moveTo(0.05f, badgePlace(kLowerBadgeY)));
    }
    friendBadge->runAction(act::sequence(fall));
}

void Pop_ResultSprite::RankUpFailAction() {
    if (!ownBadge)
        return;
    showBadges();
    // Nine hops, the last six at double speed, leave the badge 18 too high; the final move sets it
    // back down.
    ownBadge->runAction(act::sequence(
        {act::repeat(hop(0.1f), 3), act::repeat(hop(0.05f), 6), act::moveTo(0.2f, badgePlace(kLowerBadgeY))}));
}

} // namespace jolvak
