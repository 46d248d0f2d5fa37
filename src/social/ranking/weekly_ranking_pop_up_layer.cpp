/*
 * Builds a pop-up of two pages, singles and couples, inside one tabbed panel and shows one of them
 * at a time. Each page is drawn once from the DAO's rankings, so later changes to those do not
 * reach an open pop-up. init() creates the tabs first because the title and the pages are hung on
 * their panel. Tab presses and the first display both go through changeList(), which needs the
 * tabs and both pages to exist.
 */
#include "social/ranking/weekly_ranking_pop_up_layer.h"

#include "social/players.h"
#include "social/ranking/ranking_bars.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/tabbed_panel.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

enum Tab { kSingleTab, kCoupleTab };

constexpr Size kPanel{960, 548};
constexpr float kMargin = 24;
constexpr float kBoxY = kPanel.height / 2 + 5;
constexpr float kCardPictureScale = 0.6f;

/// A player as their card shows them.
struct Member {
    std::string_view name;
    int picture = 1;
    int hero = item::FirstHero;
    int pet = item::Pets.first;
};

Sprite* createSingleList(const VeltraRankDTO& entry, int place) {
    Sprite* bar = Sprite::createWithSpriteFrameName(kSingleBarFrame);
    const Size size = bar->getContentSize();
    const Vec2 picturePlace = size.at(0.2f, 0.52f);

    // A score of 0 hides the place number here and gets no medal below, so an entry without points
    // still shows its name, hero and pet.
    addRankNumber(bar, place, 0.07f * size.width)->setVisible(entry.nGameScore != 0);
    addProfilePicture(bar, 1, picturePlace);
    if (entry.nGameScore > 0)
        addMedal(bar, place, picturePlace.x - 0.06f * size.width);
    addNameAndScore(bar, entry.strUserName, entry.nGameScore, picturePlace.x);

    const Rankings& current = DAO::getInstance()->rankings;
    addPicture(bar, heroRankFrame(current.countOf(entry.strUserID, item::PlayHero)), size.at(0.75f, 0.52f));
    addPetPicture(bar, current.countOf(entry.strUserID, item::PlayPet), size.at(0.9f, 0.52f), 0.5f);
    return bar;
}

// Stacks the bars downwards from 6 below the box's top edge. Bars 100 high would be centred at 366
// - 50 = 316, then 216, then 116. A short list leaves the lower places empty, and an empty one
// leaves just the box. createBar lets both entry types share this layout.
template <class Entry>
void addTopThree(Node* page, const List<Entry>& entries, Sprite* (*createBar)(const Entry&, int)) {
    constexpr Size kBox{518, 372};
    Node* box = addPanel(page, "week_rank_box_01.png", kBox, 20, {kBox.width / 2 + kMargin, kBoxY});
    float top = kBox.height - 6;
    for (int place = 1; place <= kMedalPlaces && place <= std::ssize(entries); ++place) {
        Sprite* bar = createBar(*entries[place - 1], place);
        box->addChildAt(bar, {kBox.width / 2, top - bar->getHeight() / 2});
        top -= bar->getHeight();
    }
}

Sprite* addCard(Node* page, std::string_view frameName) {
    Sprite* card = addPicture(page, frameName, {kPanel.width - kMargin, kBoxY});
    // With the right edge as anchor, the card ends at x = 960 - 24 = 936 whatever the width of its
    // picture.
    card->setAnchorPoint(kAnchorRight);
    return card;
}

/// Returns the member's picture.
Sprite* addMember(Node* card, const Member& member, float y) {
    Sprite* picture = addProfilePicture(card, member.picture, {40, y}, kCardPictureScale);
    shrinkToWidth(addText(card, member.name, 20, {83, y}, {.anchor = kAnchorLeft}), 150);
    addPicture(card, heroRankFrame(member.hero), {0.7f * card->getWidth(), y});
    addPetPicture(card, member.pet, {0.85f * card->getWidth(), y - 5}, 0.55f);
    return picture;
}

// Anchored on the right, longer numbers grow to the left. The score sits 80 below the rank, at 186
// for a rankY of 266.
void addResult(Node* card, int rank, int score, float fontSize, float rankY) {
    const TextStyle figures{.font = font::kShopNumber, .anchor = kAnchorRight};
    addNumber(card, rank, fontSize, {320, rankY}, figures);
    addNumber(card, score, fontSize, {345, rankY - 80}, figures);
}

Node* createSinglePage(const Rankings& rankings) {
    Node* page = Node::create();
    addTopThree(page, rankings.lastWeekSingleList, createSingleList);

    Sprite* card = addCard(page, "week_rank_box_03.png");
    const Inventory& items = inventory();
    // For these slots count() gives the code of the chosen picture, hero or pet, not a quantity.
    const Member player{ownNickname(), items.count(item::ProfileImage), items.count(item::PlayHero),
                        items.count(item::PlayPet)};
    Sprite* picture = addMember(card, player, card->getHeight() - 42);
    if (const KakaoDTO* self = messengerSelf())
        addMessengerPicture(picture, *self, picture->getContentSize().centre(), 1);

    // An empty list skips the lookup, so the card then shows zeros even if the dictionary still
    // holds the player.
    const VeltraRankDTO* own =
        rankings.lastWeekSingleList.empty() ? nullptr : rankings.lastWeekSingleDict.find(ownId());
    const int score = own ? own->nGameScore : 0;
    // A positive score implies that own is not null, so the rank is read only then. A missing
    // entry gives 0 for both.
    addResult(card, score > 0 ? own->nRanking : 0, score, 24, 266);
    return page;
}

Node* createCouplePage(const Rankings& rankings) {
    Node* page = Node::create();
    addTopThree(page, rankings.lastWeekCoupleList, createCoupleList);

    // The player's own couple result is not known: the card is a sample, or blank beside real results.
    const bool isSample = rankings.lastWeekCoupleList.empty();
    Sprite* card = addCard(page, "week_rank_box_04.png");
    for (const float y : {294.0f, 176.0f}) {
        // Only the name is given: picture, hero and pet take the defaults of Member, in sample and
        // blank rows alike.
        Sprite* picture = addMember(card, {.name = isSample ? "昵称" : ""}, y);
        addPicture(picture, "main_ui_rank_suggest_01.png", {picture->getWidth() / 2, 0})->setScale(1.5f);
    }
    addResult(card, isSample ? 22 : 0, isSample ? 222 : 0, 20, 107);
    return page;
}

void addTitleAndMotto(Node* panel) {
    addPicture(panel, "week_rank_title_01.png", {kPanel.width / 2, kPanel.height - 28})->setAnchorPoint({0.5f, 1});

    constexpr Size kBar{694, 60};
    Node* bar = addPanel(panel, "week_rank_box_02.png", kBar, 25, kBar.centre() + Vec2(kMargin, 23));
    addPicture(bar, "week_rank_font_01.png", {20, kBar.height / 2})->setAnchorPoint(kAnchorLeft);
}

} // namespace

bool WeeklyRankingPopUpLayer::init() {
    addBackdrop();
    addTabs();
    addCloseButton({188, 62}, {winCentre().x + 362, 53}, 1);
    addTitleAndMotto(tabs->getPanel());
    setPopup();
    return true;
}

void WeeklyRankingPopUpLayer::setPopup() {
    const Rankings& rankings = DAO::getInstance()->rankings;
    singlePage = tabs->getPanel()->addChild(createSinglePage(rankings));
    couplePage = tabs->getPanel()->addChild(createCouplePage(rankings));
    changeList(true);
}

void WeeklyRankingPopUpLayer::addTabs() {
    auto layout = TabbedPanelLayout::standing(kPanel, 20, 10);
    layout.delaysTabs = true;
    // The callback runs changeList(), which dereferences both pages, so no tab may be reported
    // before setPopup() has stored them.
    tabs = passTouchesTo(addChild(TabbedPanel::create(layout, [this](int tab) { changeList(tab == kSingleTab); })));
    tabs->addTab(kSingleTab, "싱 글 모 드");
    tabs->addTab(kCoupleTab, "커 플 모 드");
}

void WeeklyRankingPopUpLayer::changeList(bool single) {
    tabs->showTab(single ? kSingleTab : kCoupleTab);
    singlePage->setVisible(single);
    couplePage->setVisible(!single);
}

// Hands the closing to the lobby; destoryPopUp() ends here too, so both take the same path.
void WeeklyRankingPopUpLayer::DestoryWeeklyRankingPopUp() {
    lobby().DestoryWeeklyRankingPopUp();
}

} // namespace jolvak
