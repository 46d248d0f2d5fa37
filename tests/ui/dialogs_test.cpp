/*
 * Opens the lobby's question and notice boxes, taps their OK button and checks what the backend,
 * the host or the lobby is asked to do. The fixture keeps the one open box in `dialog`. The
 * lobby's destroy calls are routed back to the fixture, so a null `dialog` is how a test sees that
 * a box closed itself. Balances exist twice, in the client's inventory and in the backend's
 * account, and several tests make the two differ or compare them. Random box draws depend on the
 * clock's second, so tests choose a prize by moving the clock.
 */
#include "engine/base/clock.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/stages/client_stage.h"
#include "ui/buttons/captioned_button.h"
#include "ui/dialogs/alarm_dialog_box.h"
#include "ui/dialogs/confirm_actions.h"
#include "ui/dialogs/confirm_dialog_box.h"

using namespace jolvak;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;

namespace {

// Fixture that holds at most one box at a time. A test calls ask() or notify(), then pressOk(),
// and reads `dialog` to learn whether the box is still there.
class LobbyDialogs : public testing::Test, public rig::ClientStage {
protected:
    LobbyDialogs() {
        lobby->addChild(LayerColor::create(Color4{67, 48, 127, 255}));
        // A box closes by asking the lobby to destroy it. Without these two defaults the mocked
        // calls would do nothing, and a closed box would stay in the scene with `dialog` still
        // set.
        ON_CALL(*lobby, destoryConfirmPopUp).WillByDefault([this] { close(); });
        ON_CALL(*lobby, destoryAlarmPopUp).WillByDefault([this] { close(); });
    }

    template <class Dialog, class Kind>
    void open(Kind kind, int value) {
        // Any earlier box goes first, so that findText() and pressOk() cannot pick up the caption
        // of a box left from the previous step.
        close();
        Dialog* box = lobby->open(Dialog::create());
        box->setPopup(kind, value);
        dialog = box;
    }
    void ask(Confirm code, int value) { open<confirmDialogBox>(code, value); }
    void notify(Notice kind, int value = 1) { open<alarmDialogBox>(kind, value); }
    // `dialog` is cleared before the child is removed, so it never points at a removed box. When
    // nothing is open, as on the first open() of a test, removeChild() receives null.
    void close() { lobby->removeChild(std::exchange(dialog, nullptr)); }

    // The button acts a moment after the tap, so the half second is needed before a result can be
    // checked.
    void pressOk() {
        tap(findText("确 认"));
        run(0.5f);
    }

    Modal* dialog = nullptr;
};

// The 300 coins are just enough for item 102, because the same purchase with 299 sends nothing in
// a later test. The expected values differ in JSON type as well as in value: items and heroes go
// out as strings such as "102", coins and charms as numbers such as 201, and Json::Value does not
// count "201" and 201 as equal.
TEST_F(LobbyDialogs, PurchaseSendsItsCodeQuotedOrBareAndTheReplyClosesTheQuestion) {
    logIn({{item::Coins, 300}, {item::Gold, 1000}});
    const struct {
        Confirm code;
        int value;
        const char* path;
        const char* member;
        Json::Value sent;
        const char* name;
    } purchases[] = {
        {Confirm::BuyItem, 102, "Shop/PurchaseGameItem", "itemCode", "102", "热血出发"},
        {Confirm::BuyHero, 1003, "Character/PurchaseCharacter", "chaCode", "1003", "卓铁牙"},
        {Confirm::BuyCoins, 201, "Shop/PurchaseCoin", "itemCode", 201, "铜币1,000两"},
        {Confirm::BuySingleCharms, 401, "Shop/PurchasePlayPoint", "itemCode", 401, "单人符咒5张"},
    };
    for (const auto& purchase : purchases) {
        ask(purchase.code, purchase.value);
        EXPECT_TRUE(findText(purchase.name)) << purchase.name;
        pressOk();
        EXPECT_EQ(backend.requests(purchase.path).at(0).body[purchase.member], purchase.sent);
        EXPECT_FALSE(dialog) << purchase.path;
    }
}

// Amounts get a comma before each group of three digits, while the digits in a friend's name do
// not: Mina2025 must stay as it is. That friend is added first because the invitation names its
// friend by position, here 0.
TEST_F(LobbyDialogs, PurchaseQuestionsGroupTheirAmountsAsTheShopDoes) {
    DAO::getInstance()->addKakaoFriendArray(KakaoDTO::create("", "Mina2025", "id-7"));
    const std::tuple<Confirm, int, const char*> questions[] = {
        {Confirm::BuyCoins, 203, "铜币5,000两 \n购买吗?"},
        {Confirm::BuyCoins, 205, "铜币10,000两 \n"},
        {Confirm::BuyGold, 306, "金1,000两 \n"},
        {Confirm::BuyGold, 303, "金100两 \n"},
        {Confirm::GoldGift, 306, "金1,000两 를"},
        {Confirm::BuyFromFriendShop, 623, "铜币 3,000两 (을/를)"},
        {Confirm::Invite, 0, "Mina2025 님을"},
    };
    for (const auto& [code, value, text] : questions) {
        ask(code, value);
        EXPECT_TRUE(findText(text)) << text;
    }
}

TEST_F(LobbyDialogs, CancelStandsBesideOkInTheLookOfBackingOut) {
    logIn({});
    // The caption label lies two levels below its button. If that nesting changes, the cast gives
    // null and the ASSERT in expectAPair reports it before the roles are read.
    const auto buttonOf = [this](std::string_view caption) {
        return dynamic_cast<CaptionedButton*>(findText(caption)->getParent()->getParent());
    };
    const auto expectAPair = [&](std::string_view name) {
        ASSERT_TRUE(buttonOf("取 消") && buttonOf("确 认")) << name;
        EXPECT_EQ(buttonOf("取 消")->getRole(), ButtonRole::Cancel) << name;
        EXPECT_EQ(buttonOf("确 认")->getRole(), ButtonRole::Confirm) << name;
        // Compares nodes and not only names: the picture must belong to the very button that
        // carries the caption.
        EXPECT_EQ(findPicture("ui_btn_box_03_cancel.png"), buttonOf("取 消")) << name;
        EXPECT_EQ(findPicture("ui_btn_box_03.png"), buttonOf("确 认")) << name;
    };
    ask(Confirm::BuyHero, 1003);
    expectAPair("question");
    notify(Notice::NotEnoughCoins);
    expectAPair("notice");
}

TEST_F(LobbyDialogs, AFullStopAfterALineFeedEndsTheLineBeforeIt) {
    logIn({});
    const std::tuple<Notice, int, std::string_view> notices[] = {
        {Notice::RandomBoxPrize, 102, " 道具\n."},
        {Notice::ChoosePartner, 1, "朋友\n."},
        {Notice::SingleMatchReward, 103, " 获得道具\n."},
    };
    for (const auto& [kind, value, ending] : notices) {
        notify(kind, value);
        const Label* text = findText(ending);
        ASSERT_TRUE(text) << ending;
        // A text with n line feeds would normally take n + 1 lines. Here the last feed stands
        // before a lone full stop, which must join the line above it, so a text with one feed has
        // to come out as one line.
        const auto feeds = std::ranges::count(text->getString(), '\n');
        EXPECT_EQ(text->getLineCount(), feeds) << text->getString();
    }
}

TEST_F(LobbyDialogs, FailedPurchaseClosesTheQuestionWithTheToastAndChangesNothing) {
    logIn({{item::Coins, 1000}, {item::Gold, 1000}});
    backend.stop();
    const std::pair<Confirm, int> purchases[] = {
        {Confirm::BuyItem, 102}, {Confirm::BuyHero, 1003}, {Confirm::BuyCoins, 201}, {Confirm::BuySingleCharms, 401}};
    for (const auto& [code, value] : purchases) {
        ask(code, value);
        pressOk();
        EXPECT_TRUE(runUntil([this] { return showsToast(); })) << value;
        EXPECT_FALSE(dialog) << value;
        // The next question waits until the layer is hidden again, so that what is left of one
        // failure is not taken for the next.
        EXPECT_TRUE(runUntil([this] { return !layer->isVisible(); }));
    }
    // With the backend running again, each code is compared on both sides, which would reveal a
    // purchase booked by the client alone. The coins are also checked against the 1000 of the
    // login, in case both sides had changed alike.
    backend.start();
    for (const int code : {item::Coins, item::Gold, item::StartFever, item::SingleCharms, 1003})
        EXPECT_EQ(inventory().count(code), backend.account(host.deviceId).count(code)) << code;
    EXPECT_EQ(inventory().count(item::Coins), 1000);
}

/// A second of the wall clock whose draw gives `prize`, from `from` on.
std::time_t secondThatDraws(int prize, std::time_t from) {
    // Repeats the purchase's own draw: seed with the second, take a roll from 0 to 999 and look up
    // its prize with 2 as the second argument. If the purchase drew in another way, the tests that
    // move the clock would get other prizes. The search has no upper end, so `prize` must be one
    // that some roll gives.
    for (std::time_t second = from;; ++second) {
        srand48(second);
        if (randomBoxPrize(static_cast<int>(lrand48() % 1000), 2) == prize)
            return second;
    }
}

TEST_F(LobbyDialogs, RandomBoxCostsItsPriceWhateverItsPrize) {
    const int price = catalogues().salePrice(item::RandomBox);
    logIn({{item::Coins, price}, {1002, 1}});
    const int prizes[] = {701, 702, 703, 704, 705, 706, 707, 109, 108, 105};
    std::time_t second = engine::clock::now();
    for (const int prize : prizes) {
        SCOPED_TRACE(prize);
        // Searching from the second after the last hit keeps the clock moving forward only.
        second = secondThatDraws(prize, second + 1);
        // advanceClock() takes a distance, and the clock may stand within a second. With a target
        // of 105 and a clock at 100.25 it advances by 4.75, to the very start of the target
        // second.
        advanceClock(static_cast<double>(second) - static_cast<double>(engine::clock::nowMillis()) / 1000);
        // Leaves only this round's purchase in the list, so that at(0) below is not the first
        // round's request.
        backend.forgetRequests();
        ask(Confirm::BuyItem, item::RandomBox);
        pressOk();
        const Json::Value sent = backend.requests("Shop/PurchaseGameItem").at(0).body;
        // The code sent is that of the drawn prize and not of the box. The `randomBox` member is
        // what marks the purchase as a draw, and the price taken is still that of the box.
        EXPECT_EQ(sent["itemCode"].asString(), std::to_string(prize));
        EXPECT_EQ(sent["randomBox"].asInt(), 1);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(inventory().count(item::Coins), 0);
        EXPECT_EQ(backend.account(host.deviceId).count(item::Coins), 0);

        // The purchase used up the whole balance on both sides, so the account and the inventory
        // are both refilled for the next prize.
        backend.seed(host.deviceId, {{item::Coins, price}});
        setItemCount(item::Coins, price);
    }
}

TEST_F(LobbyDialogs, RandomBoxRefusedForItsPriceShowsTheShopsShortageNotice) {
    const int price = catalogues().salePrice(item::RandomBox);
    logIn({{item::Coins, price - 1}});
    // The client is made to believe in one coin more than the backend holds. Its own price check
    // therefore passes, and the refusal has to come from the backend.
    setItemCount(item::Coins, price);
    EXPECT_CALL(*lobby, callAlarmPopUp(Notice::NotEnoughCoins, item::RandomBox));
    EXPECT_CALL(*lobby, openRandomBox).Times(0);
    const std::time_t second = secondThatDraws(item::StrongShield, engine::clock::now() + 1);
    advanceClock(static_cast<double>(second) - static_cast<double>(engine::clock::nowMillis()) / 1000);
    ask(Confirm::BuyItem, item::RandomBox);
    pressOk();
    // A refusal for lack of coins must bring the notice expected above and not the toast of a
    // failed request, so the wait is meant to run out.
    EXPECT_FALSE(runUntil([this] { return showsToast(); }, 3));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(backend.account(host.deviceId).count(item::Coins), price - 1);
}

TEST_F(LobbyDialogs, QuestionThatCannotBeActedOnSendsNothingAndStays) {
    // One coin less than the 300 that pay for item 102.
    logIn({{item::Coins, 299}});
    const std::pair<Confirm, int> questions[] = {
        {Confirm::BuyItem, 102}, {Confirm::BuyHero, 1999},        {Confirm::BuyGold, 399},
        {Confirm::Invite, 0},    {Confirm::SendCharmToRanked, 0}, {static_cast<Confirm>(12), 1},
    };
    for (const auto& [code, value] : questions) {
        ask(code, value);
        pressOk();
        EXPECT_TRUE(dialog) << value;
    }
    EXPECT_THAT(backend.paths(), IsEmpty());
    EXPECT_THAT(host.callsOf("callPurchase"), IsEmpty());
    // The last question is still open here, and the back key must close it although OK did not.
    dialog->keyBackClicked();
    EXPECT_FALSE(dialog);
}

TEST_F(LobbyDialogs, GoldAndInvitationsGoThroughTheHost) {
    ask(Confirm::BuyGold, 303);
    pressOk();
    // The second argument is the amount of gold: product 303 is the one whose question reads
    // 金100两.
    EXPECT_THAT(host.callsOf("callPurchase"), ElementsAre(ElementsAre("303", "100", "5")));

    DAO::getInstance()->addKakaoFriendArray(KakaoDTO::create("", "Mina", "id-7"));
    ask(Confirm::Invite, 0);
    EXPECT_TRUE(findText("Mina 님을"));
    pressOk();
    EXPECT_THAT(host.callsOf("Kakao_Message"), ElementsAre(ElementsAre("id-7", _, "")));
}

// The box names whichever party is not the player. The message comes from "sender", so a player
// with another id sees First, and once the player's own id is "sender" the same message shows
// Second.
TEST_F(LobbyDialogs, FriendRequestFromTheMessageBoxNamesTheOtherParty) {
    ON_CALL(*lobby, getUiType).WillByDefault(Return(UiType::Messages));
    VeltraMessageDTO* message = DAO::getInstance()->mailbox.receiveMessage = VeltraMessageDTO::create();
    message->bodyF = "sender";
    message->bodyFN = "First";
    message->bodyLN = "Second";
    ask(Confirm::FriendRequest, 0);
    EXPECT_TRUE(findText("First"));
    DAO::getInstance()->account.veltraUserInfo->strAuthSeq = "sender";
    ask(Confirm::FriendRequest, 0);
    EXPECT_TRUE(findText("Second"));
}

// pressOk() has already run half a second, part of it the button's delay. After nine more seconds
// the wait is therefore between 9 and 9.5 seconds old and the box stays; one more second takes it
// past ten.
TEST_F(LobbyDialogs, CharmWaitGivesUpAfterTenSeconds) {
    ask(Confirm::SendCharmToFriend, 1);
    pressOk();
    run(9);
    EXPECT_TRUE(dialog);
    run(1);
    EXPECT_FALSE(dialog);
}

// The rolls sit on the edges of the bands: 99 still gives 701 and 100 already 702, and 949 gives
// 108 where 950 gives 105.
TEST(RandomBoxPrize, RollsFallIntoTheirBands) {
    const std::pair<int, int> bands[] = {{0, 701},   {99, 701},  {100, 702}, {499, 705}, {624, 706},
                                         {625, 707}, {750, 109}, {949, 108}, {950, 105}, {999, 105}};
    for (const auto& [roll, prize] : bands)
        EXPECT_EQ(randomBoxPrize(roll, 2), prize) << roll;
    // With 1 as the second argument the top band gives 707 in place of 105.
    EXPECT_EQ(randomBoxPrize(950, 1), 707);
}

TEST_F(LobbyDialogs, RandomBoxPrizeIsCreditedOnceAndAStrengthenedOneEquipped) {
    logIn({{item::Coins, 50'000}, {1002, 1}});
    int prize = 0;
    // Stands in for the lobby's part: the prize is remembered when it is set, and opening the box
    // shows the notice for that prize.
    ON_CALL(*lobby, setRandomBox).WillByDefault(testing::SaveArg<0>(&prize));
    ON_CALL(*lobby, openRandomBox).WillByDefault([&] { notify(Notice::RandomBoxPrize, prize); });
    std::map<int, int> won;
    std::set<bool> kindsSeen;
    // Stops once a plain and a strengthened prize have both come up. Thirty draws are the limit,
    // and the check after the loop fails if one kind never appeared.
    for (int draw = 0; draw < 30 && kindsSeen.size() < 2; ++draw) {
        ask(Confirm::BuyItem, item::RandomBox);
        pressOk();
        ASSERT_TRUE(findText(catalogues().itemName(prize) + " 道具\n."));
        const bool strengthened = item::StrongItems.contains(prize);
        kindsSeen.insert(strengthened);
        // The slot of a strengthened item holds the item's code, not an amount, and a later one
        // replaces it. A plain prize is counted, so `won` goes up only in that branch.
        EXPECT_EQ(inventory().count(strengthened ? item::StrongItemSlot : prize), strengthened ? prize : ++won[prize]);
        // The draw depends on the second, so without this step the next round could draw the same
        // prize again.
        advanceClock(1);
    }
    EXPECT_EQ(kindsSeen.size(), 2U);

    // No purchase comes before this notice: showing it is enough to fill the slot, and the reload
    // proves that the slot was saved.
    notify(Notice::RandomBoxPrize, item::ScoreBonus);
    reloadInventory();
    EXPECT_EQ(inventory().count(item::StrongItemSlot), item::ScoreBonus);
}

TEST_F(LobbyDialogs, NoticesOkLeadsOnAndCloses) {
    // The calls must come in the order of the table below. The value 3 of InvitationHero has to
    // arrive as hero 1003.
    const testing::InSequence order;
    EXPECT_CALL(*lobby, callPopUpCashShop(CashGroup::Gold, false));
    EXPECT_CALL(*lobby, showHeroShop(1003));
    EXPECT_CALL(*lobby, changeLayer(Page::Missions));
    EXPECT_CALL(*lobby, changeMissionMenu(MissionTab::Achievements));
    EXPECT_CALL(*lobby, callPetBottle(true));
    const std::pair<Notice, int> notices[] = {
        {Notice::NotEnoughGold, 1},     {Notice::InvitationHero, 3},    {Notice::AchievementDone, 3002},
        {Notice::InvitationReward, 10}, {Notice::InvitationReward, 20}, {Notice::HeroUnlocked, 1999},
    };
    for (const auto& [kind, value] : notices) {
        notify(kind, value);
        pressOk();
        EXPECT_FALSE(dialog) << static_cast<int>(kind);
    }
}

// The action behind OK replaces the notice by a new one while the tap is still being handled. If
// OK closed whatever is open after its action, the new notice would vanish at once.
TEST_F(LobbyDialogs, OkDoesNotCloseANoticeThatItsActionRaised) {
    EXPECT_CALL(*lobby, checkGameStart(1002, StartType::Trial, FriendType::None, nullptr)).WillOnce([this] {
        notify(Notice::NotEnoughSingleCharms);
    });
    notify(Notice::AskTrialRun, 1002);
    pressOk();
    EXPECT_TRUE(findText("符咒不足"));
}

// For quitting, OK sets the director to end while the box stays in place.
TEST_F(LobbyDialogs, QuitAndCharmQuestionsStayOpenOnOk) {
    logIn();
    notify(Notice::AskSendCharm, 0);
    EXPECT_TRUE(findText("给Player"));
    pressOk();
    EXPECT_TRUE(dialog);
    EXPECT_EQ(DAO::getInstance()->rankings.veltraRankInfoAll.at(0)->nRankValue, 5);

    notify(Notice::AskQuit);
    pressOk();
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(engine::director().isEnding());
}

// The stage fails a test that shows a missing picture or glyph.
TEST_F(LobbyDialogs, EveryNoticeCanBeShownWithAnyValue) {
    // Goes through the kinds by number, so RequestsNotKept has to stay the last one. A kind added
    // after it would not be covered.
    for (int kind = 0; kind <= static_cast<int>(Notice::RequestsNotKept); ++kind) {
        for (const int value : {-1, 2, 201, 1002}) {
            notify(static_cast<Notice>(kind), value);
            EXPECT_TRUE(findText("确 认"));
            step();
        }
    }
}

// Gives the captures a suite name of their own, so that a test filter can run them or leave them
// out.
class LobbyDialogsScreens : public LobbyDialogs {};

TEST_F(LobbyDialogsScreens, QuestionsAndNotices) {
    ask(Confirm::BuyHero, 1003);
    capture("confirm-hero");
    ask(Confirm::GoldGift, 302);
    capture("confirm-gift");
    ask(Confirm::BuyCoins, 205);
    capture("confirm-coins");

    const std::tuple<const char*, Notice, int> notices[] = {
        {"charms", Notice::NotEnoughSingleCharms, 1},
        {"prize", Notice::RandomBoxPrize, 705},
        {"trial", Notice::AskTrialRun, 1002},
        {"achievement", Notice::AchievementDone, 3002},
        {"invitations", Notice::InvitationReward, 20},
        {"match", Notice::SingleMatchReward, 103},
        {"store-renewed", Notice::StoreRenewed, 1},
        {"purchase-not-saved", Notice::PurchaseNotSaved, 1},
        {"not-writable", Notice::StorageNotWritable, 1},
        {"requests-not-kept", Notice::RequestsNotKept, 1},
    };
    for (const auto& [name, kind, value] : notices) {
        notify(kind, value);
        capture(std::string("notice-") + name);
    }
}

} // namespace
