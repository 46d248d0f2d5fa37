/*
 * Drives the login chain and the loading chain against a scripted peer and checks which requests
 * go out, in what order and with what fields, and what the replies leave in the shared state. A
 * test first queues replies by method name, then starts a chain and calls finish, which steps the
 * stage until requests stop coming. Several replies queued for one method answer its requests in
 * turn. The state is global, so the fixture clears it after each test.
 */
#include "engine/nodes/sprite.h"
#include "engine/platform/settings.h"
#include "soap/loading_chain.h"
#include "soap/login_data_load_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "tests/support/loaded_state.h"
#include "tests/support/server/soap_peer.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SoapChain : public testing::Test {
protected:
    // This body runs before stage and peer are destroyed, but after the members of the derived
    // fixtures are gone.
    ~SoapChain() override { rig::forgetState(); }

    /// Runs until a frame brings no further request.
    void finish() {
        // A chain that keeps asking would hang the test, so finish gives up and fails at this many
        // packets. The count includes packets from earlier calls unless the test has cleared them.
        constexpr std::size_t kEndless = 200;
        std::size_t sent = 0;
        // Compares the number of packets before and after two steps. The loop ends when those two
        // steps have added none.
        do {
            sent = peer.packets.size();
            stage.step();
            stage.step();
        } while (peer.packets.size() != sent && sent < kEndless);
        ASSERT_LT(sent, kEndless);
    }

    static DAO& dao() { return *DAO::getInstance(); }

    // The friend goes into both the list and the dictionary, so that it can be found whichever of
    // the two is read.
    static void addMessengerFriend(const std::string& id) {
        KakaoDTO* user = KakaoDTO::create("url", "name" + id, id);
        dao().addKakaoAppFriendArray(user);
        dao().messenger.kakaoAppFriendDict.set(id, user);
    }

    rig::Stage stage;
    rig::SoapPeer peer;
};

class SoapLogin : public SoapChain {
protected:
    void logIn() {
        LoginDataLoadLayer::Send_Login("game", 1, 1, "secret-id");
        finish();
    }

    // Records which callback ended the login, and how often. It stands above the layer because the
    // callbacks write to it.
    std::vector<std::string> endings;
    LoginDataLoadLayer* layer = stage.add(LoginDataLoadLayer::create(
        LoginCallBacks{[this] { endings.emplace_back("nickname"); }, [this] { endings.emplace_back("loading"); }}));
};

TEST_F(SoapLogin, AReturningAccountLoadsTheCataloguesAndAddsItsMessengerFriends) {
    // Two of these six are offered to the server: the long id, which would not fit in 32 bits, and
    // 99. The friend list already has 51, and 0, -4 and x are not positive numbers.
    for (const char* id : {"88000000000000001", "51", "0", "-4", "x", "99"})
        addMessengerFriend(id);
    peer.answer("login", "authid='secret-token'");
    peer.answer("userinfo", "AUTH_SEQ='1' LOGIN_ID='50' NICK_NAME='Me' time='2013-05-01+10:00:00.0'");
    // Object 2002 is listed before 2001 on purpose, as the catalogue is expected to begin with
    // 2001. The type decides the catalogue: 2000 goes to the pets, 1000 to the heroes and 3000 to
    // the achievements.
    peer.answer("objecteffect", "",
                "<object OBJ_TYPE='2000' OBJ_ID='2002'/><object OBJ_TYPE='2000' OBJ_ID='2001'/>"
                "<object OBJ_TYPE='1000' OBJ_ID='1001'/><object OBJ_TYPE='3000' OBJ_ID='3001'/>");
    peer.answer("itemseffect", "", "<item ITEM_TYPE='100' ITEM_ID='102' ITEM_NAME='Fever' ITEM_EFF='5'/>");
    peer.answer("shopinfos", "", "<shop SHOP_TYPE='200' IDX='30' BILL_CODE='301'/>");
    peer.answer("pointshopinfo", "", "<shop PRODUCT_TYPE='100' PRODUCT_ID='102' PRODUCT_SALE_PRICE='80'/>");
    peer.answer("textinfo", "", "<text TEXT_TYPE='2000' TEXT_ID='2001' TEXT='Bat'/>");
    const std::string known = "<friend AUTH_SEQ='1' login_id='50'/><friend AUTH_SEQ='2' login_id='51'/>";
    peer.answer("userfriendsinfo", "", known);
    // Answers the second request for friends, sent after the messenger friends were offered. It
    // has one row more than the first.
    peer.answer("userfriendsinfo", "", known + "<friend AUTH_SEQ='3' login_id='88000000000000001' nick_name='New'/>");
    logIn();

    // Friend 99 is never listed, and is not offered again.
    EXPECT_EQ(peer.methods(), "login userinfo objecteffect itemseffect shopinfos pointshopinfo textinfo "
                              "userfriendsinfo userfriendsdata userfriendsinfo");
    EXPECT_THAT(peer.of("userfriendsdata"), ElementsAre("authid=secret-token TYPE=0 [id=88000000000000001 "
                                                        "name=name88000000000000001] [id=99 name=name99]"));
    EXPECT_THAT(endings, ElementsAre("loading"));

    EXPECT_EQ(dao().account.veltraUserInfo->strNickName, "Me");
    EXPECT_EQ(dao().account.serverTimeText, "2013-05-01 10:00:00.0");
    // The reply had three rows. The one with the player's own AUTH_SEQ of 1 is left out, which
    // puts the new friend at index 1.
    ASSERT_EQ(dao().friends.friendRowList.size(), 2u);
    EXPECT_EQ(dao().friends.friendRowList[1]->strNickName, "New");
    const Catalogues& content = catalogues();
    ASSERT_EQ(content.petObjList.size(), 2u);
    EXPECT_EQ(content.petObjList[0]->strObjID, "2001");
    EXPECT_TRUE(content.heroObjDict.find(1001) && content.achieveObjDict.find(3001));
    EXPECT_EQ(content.itemName(102), "Fever");
    EXPECT_EQ(content.salePrice(102), 80);
    EXPECT_EQ(content.text(2001), "Bat");
    EXPECT_EQ(content.views.cashItem200List.size(), 1u);

    EXPECT_EQ(peer.received().at(0).target, "/TelvoServer/services/Auth?wsdl");
    EXPECT_EQ(peer.received().at(1).action, "urn:jolvak:services/User");
    // The request travels as escaped text inside the envelope, so its angle brackets show up as
    // entities.
    EXPECT_THAT(peer.received().at(1).body, HasSubstr(R"(&lt;userinfo authid="secret-token"&gt;)"));
    EXPECT_THAT(stage.logLines, Contains(HasSubstr("Connect_Params")));
    // The login id and the token both begin with this prefix, so one check covers both. The line
    // before proves that requests were logged at all.
    EXPECT_THAT(stage.logLines, Not(Contains(HasSubstr("secret-"))));
}

TEST_F(SoapLogin, AFirstLoginOpensTheAccountAndAsksForANickName) {
    peer.answer("login", "authid='A' firstlogin='1'");
    // A nickname that is the text null counts as none. It makes the chain send userdata, ask for
    // userinfo once more and end in the nickname callback.
    peer.answer("userinfo", "NICK_NAME='null'");
    logIn();

    ASSERT_EQ(peer.methods(), "login devicedata ranksdata itemsdata userinfo userdata userinfo");
    // Index 3 is itemsdata, the fourth request in the list above, and it carries the whole first
    // set of items in one packet.
    EXPECT_EQ(peer.packets[3].rows().size(), 207u);
    EXPECT_THAT(peer.of("itemsdata")[0],
                HasSubstr("[itemtype=4010 itemid=4011 itemcount=4101 itemattr=4029 operator=0]"));
    EXPECT_THAT(peer.of("userdata"), ElementsAre("authid=A nickname=null imageurl=null duplicate=0"));
    EXPECT_THAT(endings, ElementsAre("nickname"));
}

TEST_F(SoapLogin, TheVersionCheckEndsOnceTheVersionIsStoredOrIsZero) {
    // The first 4 is new and gets stored, so the check goes round again. The second 4 equals the
    // stored version and ends it. The 0 is kept for the second call, which ends after one round
    // and leaves the stored 4 alone.
    peer.answer("gameinfo", "GM_VER='4'");
    peer.answer("gameinfo", "GM_VER='4'");
    peer.answer("gameinfo", "GM_VER='0'");
    LoginDataLoadLayer::Send_ServerInfo();
    finish();
    EXPECT_EQ(peer.methods(), "serverversion gameinfo serverversion gameinfo");

    // Without this the list of methods would still begin with the four requests of the first call.
    peer.packets.clear();
    LoginDataLoadLayer::Send_ServerInfo();
    finish();
    EXPECT_EQ(peer.methods(), "serverversion gameinfo");
    EXPECT_EQ(engine::settings().getInteger(setting::kGameVersion), 4);
}

TEST_F(SoapLogin, AnErrorReplyOrAMissingAuthIdEndsTheChain) {
    // The first reply carries an authid beside its error, to show that the id is not taken over
    // from a failed login. The second has no error but no authid either, and must stop the chain
    // just as well.
    peer.answer("login", "error='10015' authid='A'");
    peer.answer("login", "");
    layer->showWaiting();
    logIn();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(Brisk::_Get_AuthID(), "");

    logIn();
    EXPECT_EQ(peer.methods(), "login login");
    EXPECT_THAT(stage.messageBoxes, ElementsAre(HasSubstr("다른 닉네임"), HasSubstr("_Get_AuthID()")));
}

TEST_F(SoapLogin, AnUnreadableReplyChangesNothingAndOffersARetry) {
    // The replies below spoil this one in different ways: cut short, a fault, a body that cannot
    // be parsed, or an answer to another method. The last keeps it whole and changes the status to
    // 500, so the status alone must be enough to refuse it.
    const std::string good = rig::SoapPeer::envelope("textinfo", "<textinfo time='now'/>");
    const std::pair<std::string, int> replies[] = {
        {"", 200},
        {"not xml", 200},
        {good.substr(0, good.size() - 30), 200},
        {"<soapenv:Envelope><soapenv:Body><soapenv:Fault/></soapenv:Body></soapenv:Envelope>", 200},
        {rig::SoapPeer::envelope("textinfo", "S128/abcd"), 200},
        {rig::SoapPeer::envelope("textinfo", "&lt;textinfo&gt;&lt;text"), 200},
        {rig::SoapPeer::envelope("login", "<login/>"), 200},
        {good, 500},
    };
    // All replies are queued up front and used in order, so the loop below meets them in step with
    // the array.
    for (const auto& [body, status] : replies)
        peer.answerRaw("textinfo", body, status);
    // One row is there beforehand, so that a reply which wrongly cleared or filled the list would
    // change its size from 1.
    catalogues().add(VeltraTextDTO::create());

    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body);
        peer.packets.clear();
        layer->showWaiting();
        LoginDataLoadLayer::Send_TextInfos(0);
        finish();
        EXPECT_EQ(peer.methods(), "textinfo");
        EXPECT_EQ(catalogues().textList.size(), 1u);
        // The good envelope carries a time, so an empty text here shows that not even that was
        // read.
        EXPECT_EQ(dao().account.serverTimeText, "");
        EXPECT_TRUE(stage.findText("다시 시도해"));
        // The tap answers the retry message, after which the layer must have stopped. The next
        // pass shows the waiting state anew.
        stage.tap(Vec2{10, 10});
        EXPECT_TRUE(layer->isStopped());
    }
    // One request per reply means that nothing was sent again by itself.
    EXPECT_EQ(peer.received().size(), std::size(replies));
}

TEST_F(SoapLogin, RowsOfAnotherPlayerEndTheChain) {
    // The player is number 1. Asking for the rows of number 2 ends after that one request, while
    // asking for number 1 goes on to messageinfos.
    dao().account.veltraUserInfo->strAuthSeq = "1";
    peer.answer("objectinfo", "", "<object/>");
    layer->Send_ObjectInfo("2", 0, "");
    finish();
    layer->Send_ObjectInfo("1", 0, "");
    finish();
    EXPECT_EQ(peer.methods(), "objectinfo objectinfo messageinfos");
}

TEST_F(SoapLogin, RepliesOutsideTheChainKeepTheTimeTheRankingTimerAndTheEndOfAnAccount) {
    Brisk::_Set_AuthID("A");
    // Two rows with different times show that the first one, 90, sets the timer.
    peer.answer("rankextra", "time='kept'", "<rank REMAIN_TIME='90'/><rank REMAIN_TIME='5'/>");
    // The time in this reply must not replace the one kept from rankextra, and the reply must
    // clear the auth id.
    peer.answer("userdropout", "time='ignored'");
    LoginDataLoadLayer::Send_RankExtra(0);
    finish();
    LoginDataLoadLayer::Send_UserDropOut();
    finish();

    EXPECT_EQ(peer.methods(), "rankextra userdropout");
    EXPECT_EQ(Brisk::__Get_TimerServerClear(), 90);
    EXPECT_EQ(dao().account.serverTimeText, "kept");
    EXPECT_EQ(Brisk::_Get_AuthID(), "");
}

// Uses a stage of its own instead of the fixture, since no replies are involved. Half a second is
// run so that the flower has had time to turn.
TEST(SoapScreens, WaitingOverlay) {
    rig::Stage stage;
    stage.add(LayerColor::create(Color4{90, 120, 200, 255}));
    LoginDataLoadLayer* layer = stage.add(LoginDataLoadLayer::create());
    layer->showWaiting();
    stage.run(0.5f);
    const Node* flower = stage.find<Sprite>();
    ASSERT_TRUE(flower && stage.findText("更新中"));
    EXPECT_GT(flower->getRotation(), 0);
    stage.capture("soap-waiting");
    layer->failWaiting();
    stage.capture("soap-failed");
}

class SoapLoading : public SoapChain {
protected:
    // Puts in place what a finished login would have left, the auth id and the player's own
    // number, so that the loading chain can start by itself.
    SoapLoading() {
        Brisk::_Set_AuthID("A");
        dao().account.veltraUserInfo->strAuthSeq = "1";
    }

    void load() {
        // Clearing first makes the list of methods cover this load alone, which lets a test
        // compare one load with the next.
        peer.packets.clear();
        chain.start();
        finish();
    }

    int timesLoaded = 0;
    LoadingChain chain{[this] { ++timesLoaded; }};
};

TEST_F(SoapLoading, RunsFromTheInventoryToTheDailyReset) {
    addMessengerFriend("52");
    peer.answer("serverversion", "time='2013-05-01 10:10:50.0'");
    // The first reply is for the player, the other two are for friend 2. Key a comes twice for the
    // friend, with 10 and later 99, and the later one must be dropped.
    peer.answer("objectinfo", "", "<object OBJECT_DATA='{T=6,S=5,KEY=own}'/>");
    peer.answer("objectinfo", "", "<object OBJECT_DATA='{T=6,S=10,KEY=a}'/>");
    peer.answer("objectinfo", "", "<object OBJECT_DATA='{T=6,S=99,KEY=a}'/><object OBJECT_DATA='{T=6,S=20,KEY=b}'/>");
    // The count is 1, and the server's time is 650 seconds past this UP_TIME. The chain works out
    // 3 from that and sends it in itemsdata.
    peer.answer("itemsinfo", "authseq='1'",
                "<item ITEM_TYPE='400' ITEM_ID='400' ITEM_CNT='1' UP_TIME='2013-05-01 10:00:00.0'/>");
    peer.answer("itemsinfo", "authseq='1'");
    peer.answer("itemsinfo", "authseq='2'", "<item ITEM_ID='10001' ITEM_CNT='1003'/>");
    peer.answer("messageinfos", "",
                "<message AUTH_KEY='m1' MSG_TEXT='{T=1}' REG_TIME='2013-05-01 09:00:00.0'/>"
                "<message AUTH_KEY='m2' REQUEST_AUTH_SEQ='2' MSG_TEXT='{T=4,F=2,FN=Bo,ID=52}' REG_TIME='2013-05-01 "
                "09:00:00.0'/>");
    peer.answer("userfriendsinfo", "", "<friend AUTH_SEQ='1'/><friend AUTH_SEQ='2'/>");
    peer.answer("ranksinfo", "",
                "<rank AUTH_SEQ='1' RANK_POINT='10.0'/><rank AUTH_SEQ='2' LOGIN_ID='52' RANK_POINT='70.0'/>");
    peer.answer("messageloginfos", "", "<messagelog RESPONSE_AUTH_SEQ='2' ITEM_ID='400'/>");
    // The server's answer has the last word: its 4 replaces the 3 that was sent, and its time
    // becomes the row's update time. Item 1 is not in the inventory and must not be added by this
    // reply.
    peer.answer("itemsdata", "time='later'", "<item ITEM_ID='400' ITEM_CNT='4'/><item ITEM_ID='1'/>");
    load();

    EXPECT_EQ(peer.methods(),
              "objectinfo itemsinfo messageinfos serverversion messageresults userfriendsdata "
              "userfriendsinfo ranksinfo messageloginfos itemsinfo itemsinfo objectinfo objectinfo "
              "eventinfos eventinfos eventinfos eventresultinfos userfriendrequestinfos serverversion itemsdata");
    EXPECT_THAT(peer.of("userfriendsdata"), ElementsAre("authid=A TYPE=0 [id=52 name=Bo]"));
    EXPECT_THAT(peer.of("ranksinfo"),
                ElementsAre("authid=A category=1 type=1 pos=1 count=2 [AUTH_SEQ=1] [AUTH_SEQ=2]"));
    EXPECT_THAT(peer.of("objectinfo"), Contains("authid=A authseq=2 category=2 value=104999"));
    EXPECT_THAT(peer.of("itemsdata"),
                ElementsAre("authid=A [itemtype=400 itemid=400 itemcount=3 itemattr=0 operator=0]"));
    EXPECT_EQ(timesLoaded, 1);

    ASSERT_EQ(inventory().rows().size(), 1u);
    EXPECT_EQ(inventory().count(item::SingleCharms), 4);
    EXPECT_EQ(inventory().rows()[0]->strUpdateTime, "later");
    EXPECT_EQ(dao().mailbox.giftMessageList.size(), 1u);
    EXPECT_TRUE(dao().mailbox.messageLogDict.find("2"));
    // Friend 2 has 70 points against the player's 10 and so comes first, though the player's row
    // was sent first.
    const VeltraRankDTO& leader = *dao().rankings.veltraRankInfoAll.at(0);
    EXPECT_EQ(std::tuple(leader.strUserID, leader.nRanking, leader.bRankFlag), std::tuple("2", 1, true));
    // The friend's items are kept with the rankings under the friend's number, apart from the
    // inventory, which still has its single row.
    EXPECT_EQ(dao().rankings.countOf("2", item::PlayHero), 1003);
    EXPECT_EQ(dao().rankings.countOf("1", item::PlayHero), 0);
    const RaceObjects& races = dao().raceObjects;
    EXPECT_TRUE(races.objectDict.find("own"));
    ASSERT_EQ(races.friendObjectList.size(), 2u);
    // Key b with 20 stands before key a with 10, although a arrived in the earlier reply.
    EXPECT_EQ(std::pair(races.friendObjectList[0]->bodyS, races.friendObjectList[1]->bodyS), std::pair(20, 10));

    // The second load starts from filled state and must still send the same requests, so nothing
    // left from the first may shorten the chain.
    const std::string firstTime = peer.methods();
    load();
    EXPECT_EQ(peer.methods(), firstTime);
}

TEST_F(SoapLoading, OwnRaceRecordsOfAnEarlierLoadAreForgotten) {
    // The second load brings key a with a lower value and no key b. The new 5 must replace the 90,
    // and b must be gone.
    peer.answer("objectinfo", "", "<object OBJECT_DATA='{T=6,S=90,KEY=a}'/><object OBJECT_DATA='{T=6,KEY=b}'/>");
    peer.answer("objectinfo", "", "<object OBJECT_DATA='{T=6,S=5,KEY=a}'/>");
    load();
    load();
    ASSERT_EQ(dao().raceObjects.objectList.size(), 1u);
    EXPECT_EQ(dao().raceObjects.objectDict.find("a")->bodyS, 5);
}

TEST_F(SoapLoading, SomeRequestsAreFilledOtherwiseThanInTheLogin) {
    dao().friends.friendUserList.emplace_back(VeltraUserDTO::create())->strAuthSeq = "2";
    // The parameter is generic so that the same calls can be made on both clients, which only need
    // methods of the same names.
    const auto sendAll = [](auto& client) {
        client.Send_RankInfo(SoapRequests::kFriendRanking, 1, 7, 9);
        client.Send_EventResultsInfos(5);
        client.Send_MessageResult("m", MessageResult::Refused);
        client.Send_ItemInfo("2", 100);
        client.Send_UserFriendRequestInfos();
    };
    // The login goes first, so for each method the peer holds the login's packet and then the
    // loading chain's, the order that the comparison at the end relies on.
    sendAll(*LoginDataLoadLayer::create());
    sendAll(chain);
    finish();

    // Both clients are given the same arguments, so a difference between the two texts comes from
    // the client. The position 7, for one, is sent as 0 by the login and as 7 by the loading
    // chain.
    const struct {
        const char* method;
        const char* login;
        const char* loading;
    } cases[] = {
        {"ranksinfo", "authid=A category=1 type=1 pos=0 count=9",
         "authid=A category=1 type=1 pos=7 count=9 [AUTH_SEQ=2]"},
        {"eventresultinfos", "authid=A eventidx=0", "authid=A eventidx=394"},
        {"messageresults", "authid=A", "authid=A [authkey=m result=2]"},
        {"itemsinfo", "authid=A authseq=2 category=2 value=100", "authid=A authseq=2 category=1 value=100"},
        {"userfriendrequestinfos", "authid=A expirytime=2", "authid=A expirytime=744"},
    };
    for (const auto& [method, login, loading] : cases)
        EXPECT_THAT(peer.of(method), ElementsAre(login, loading));
}

TEST_F(SoapLoading, AnErrorReplyEndsTheChain) {
    // A row from before the error must survive it, which shows that the old ranking is not cleared
    // by a failed reply.
    dao().rankings.veltraRankInfoAll.emplace_back(VeltraRankDTO::create());
    peer.answer("ranksinfo", "error='3'");
    load();
    EXPECT_THAT(peer.methods(), testing::EndsWith("serverversion ranksinfo"));
    EXPECT_EQ(dao().rankings.veltraRankInfoAll.size(), 1u);
    EXPECT_EQ(timesLoaded, 0);
}

} // namespace
} // namespace jolvak
