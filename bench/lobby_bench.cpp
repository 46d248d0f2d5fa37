// The lobby: its pages while the player looks around, then every pop-up and the common requests.
#include "bench/scene_rows.h"
#include "bench/sections.h"
#include "lobby/main_ui_layer.h"
#include "state/dao.h"

namespace bench {
namespace {

using namespace jolvak;

constexpr int kDrawCallTarget = 60;
constexpr int kRivals = 100;

// The opener has to leave a layer in `slot`, where measureLobby looks for it afterwards. The
// lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct PopUp {
    const char* name;
    Slot slot;
    void (*open)(MainUiLayer&);
};

// Opened in this order within one session, each closed before the next, so whatever one changes in
// the game's state is there for those after it.
constexpr PopUp kPopUps[] = {
    {"notice", Slot::Notice, [](MainUiLayer& ui) { ui.callAlarmPopUp(Notice::AskQuit); }},
    {"announcement", Slot::Announcement, [](MainUiLayer& ui) { ui.CallAnnouncementPopUp("公 吿 事 项"); }},
    {"more", Slot::More, [](MainUiLayer& ui) { ui.changeLayer(Page::More); }},
    {"messages", Slot::Messages, [](MainUiLayer& ui) { ui.changeLayer(Page::Messages); }},
    {"missions", Slot::Missions, [](MainUiLayer& ui) { ui.changeLayer(Page::Missions); }},
    {"invitations", Slot::Invitations, [](MainUiLayer& ui) { ui.changeLayer(Page::Invitations); }},
    {"cash shop", Slot::CashShop, [](MainUiLayer& ui) { ui.callPopUpCashShop(CashGroup::Gold, false); }},
    {"charging notice", Slot::Charging, [](MainUiLayer& ui) { ui.CallChargingPopUp(); }},
    {"friend shop", Slot::FriendShop, [](MainUiLayer& ui) { ui.CallFriendShopPopUp(); }},
    {"pet book", Slot::PetBook, [](MainUiLayer& ui) { ui.callPetBook(); }},
    {"pet draw", Slot::PetDraw, [](MainUiLayer& ui) { ui.callPetBottle(false); }},
    {"news", Slot::NewsHub, [](MainUiLayer& ui) { ui.CallSocialPopUp(); }},
    {"event", Slot::Event, [](MainUiLayer& ui) { ui.CallEventPopUp(); }},
    {"check-in", Slot::CheckIn, [](MainUiLayer& ui) { ui.callCheckInLayer(); }},
    {"weekly ranking", Slot::WeeklyRanking, [](MainUiLayer& ui) { ui.CallWeeklyRankingPopUp(); }},
    {"play reward", Slot::PlayReward, [](MainUiLayer& ui) { ui.callPlayEvent(); }},
    {"play count", Slot::PlayCountEvent, [](MainUiLayer& ui) { ui.showPlayCountEvent(); }},
    {"treasure box", Slot::TreasureBox, [](MainUiLayer& ui) { ui.showOpenBox(); }},
    {"newbie package", Slot::NewbiePackage, [](MainUiLayer& ui) { ui.CallNewbiePopUp(); }},
    {"time sale", Slot::TimeSale, [](MainUiLayer& ui) { ui.CallTimeSalePopUp(); }},
    {"review offer", Slot::ReviewOffer, [](MainUiLayer& ui) { ui.CallReviewEventPopUp(); }},
    {"run set-up", Slot::RunSetUp, [](MainUiLayer& ui) { ui.runReadyBtn(); }},
};

// `page` is shown before the question is put; `code` and `value` go to callConfirmPopUp as they
// are.
struct Question {
    const char* name;
    Page page;
    Confirm code;
    int value;
};

constexpr Question kQuestions[] = {
    {"reloading the ranking", Page::Start, Confirm::ReloadRanking, 0},
    {"buying an item", Page::Start, Confirm::BuyItem, item::Shield},
    {"buying a hero", Page::HeroShop, Confirm::BuyHero, item::FirstHero + 1},
};

/// Scrolls the ranking up and down, and visits both shops and the run's set-up.
void lookAround(MeasuredGame& game) {
    constexpr Vec2 kListTop{380, 400};
    constexpr Vec2 kListBottom{380, 160};
    // The second drag runs the first one backwards, from 400 to 160 after 160 to 400, so the list
    // is moved both ways.
    for (const auto& [from, to] : {std::pair{kListBottom, kListTop}, {kListTop, kListBottom}}) {
        game.drag(from, to, 0.5f);
        game.run(2);
    }
    // The start page comes last, so the run's set-up is opened from there.
    for (const Page page : {Page::HeroShop, Page::PetShop, Page::Start}) {
        mainUi().changeLayer(page);
        game.run(4);
    }
    mainUi().runReadyBtn();
    game.run(3);
    // Closes the set-up, so that the tour can be repeated from the lobby's main view.
    mainUi().goMain();
}

} // namespace

// Measures in one session the pages, the pop-ups, the questions, a fresh login and then the steady
// tour. The order matters: the pages come first while their text is new, and the tour comes last,
// when everything has been shown before. Rows gather in `rows` and are printed only at the end, so
// an exception on the way leaves the section without its tables.
void measureLobby() {
    MeasuredGame game;
    SceneRows rows(game);
    // What follows an event is watched for a second and a half of game time. The same lambda also
    // serves as a pause between events.
    const auto watch = [&] { game.run(1.5f); };
    // Seeded before the login, so that the ranking has its rivals when the lobby is entered.
    game.backend.seedRanking(kRivals);
    // The play count comes to 105, a multiple of 3, 5 and 7 at once.
    game.login({{item::TotalPlayCount, 3 * 5 * 7}, // at which every offer is due
                {item::Gold, 5000},
                {item::Coins, 50'000},
                {item::petCode(3), 1},
                {item::PlayPet, item::petCode(3)}});

    // Before any other use, so that each has all of its text to render.
    for (const auto& [name, page] :
         {std::pair{"hero shop", Page::HeroShop}, {"pet shop", Page::PetShop}, {"start page", Page::Start}})
        rows.measureEvent(
            name, [page = page] { mainUi().changeLayer(page); }, watch);
    DAO::getInstance()->setThePlayCount(9);
    for (const PopUp& popUp : kPopUps) {
        rows.measureEvent(
            popUp.name, [&] { popUp.open(mainUi()); }, watch);
        // An empty slot stops the section, because a pop-up that never appeared would otherwise be
        // reported as a very cheap one.
        Layer* layer = mainUi().popUp(popUp.slot);
        if (!layer)
            throw std::runtime_error(std::string(popUp.name) + " has not opened");
        // Closing and the pause after it happen outside measureEvent, so that their cost is not
        // put down to this pop-up or the next.
        layer->removeFromParent();
        mainUi().goMain();
        watch();
    }
    for (const Question& question : kQuestions) {
        // The page is changed and left to run first, so that the row holds the question and not
        // the page behind it.
        mainUi().changeLayer(question.page);
        watch();
        rows.measureEvent(
            question.name, [&] { mainUi().callConfirmPopUp(question.code, question.value); },
            [&] {
                // The question stays up for the pause before its confirming button is pressed. The
                // press is in the watched part, so the work that the answer sets off belongs to
                // the same row.
                watch();
                game.pressText("确 认");
            });
    }
    // Leaves the session, so that the next row covers a whole login. The event itself is empty, as
    // all of the work is done while watching.
    game.quit();
    rows.measureEvent(
        "logging in", [] {}, [&] { game.enterLobby(); });

    // Whole tours are recorded until there are enough frames, so the result may exceed `count`.
    // Cutting a tour short would favour the pages at its beginning.
    rows.measurePlay([&](std::size_t count) {
        std::vector<Frame> frames;
        while (frames.size() < count)
            std::ranges::move(game.record([&] { lookAround(game); }), std::back_inserter(frames));
        // The frames are moved, as each carries a string and the recorded list is a temporary.
        return frames;
    });
    rows.print(kDrawCallTarget);
    rows.printEventful(kDrawCallTarget);
}

} // namespace bench
