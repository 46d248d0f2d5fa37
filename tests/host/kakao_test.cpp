/*
 * Plays the host's part towards the game and checks what the game's state, log and console hold
 * afterwards. Messenger events enter through the `CJni_kakao` singleton and end up in the
 * `messenger` of `DAO`, while the game's own calls to the host are read back from the scripted
 * host. That state is global, so the fixture clears it after each test.
 */
#include "host/error_log.h"
#include "host/jni_kakao.h"
#include "host/kakao.h"
#include "host/qx_web_view.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "tests/support/loaded_state.h"
#include "tests/support/scripted_host.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace {

using namespace jolvak;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class HostBridge : public testing::Test {
protected:
    void TearDown() override {
        gcKakao.InitKakao();
        rig::forgetState();
    }

    static void messengerSays(int event, int code, const std::string& text = {}, std::uint64_t payload = 0) {
        CJni_kakao::pcJni_kakao()->SendDStringMessage(event, code, payload, text);
    }

    // A friend arrives field by field: payload 100 carries the id, 101 the name and 102 the
    // picture. The third message has 102 in its low half alone, so a payload cut to 32 bits would
    // pass for a picture.
    static void listFriend(int event, const std::string& id) {
        messengerSays(event, 4, id, 100);
        messengerSays(event, 4, "name of " + id, 101);
        messengerSays(event, 4, "no field: the high half is set", 0x1'0000'0000 + 102);
        messengerSays(event, 4, "picture of " + id, 102);
    }

    rig::Stage stage;
    rig::ScriptedHost host;
};

TEST_F(HostBridge, DeviceInfoFillsTheGlobalsAndItsIdStaysOutOfTheLog) {
    host.sendDeviceInfo();
    EXPECT_EQ(Brisk::_Get_DeviceUid(), host.deviceId);
    EXPECT_EQ(Brisk::_Get_DeviceLanguageCode(), "zh");
    EXPECT_EQ(Brisk::_Get_GameVersion(), Brisk::_Get_DeviceSystemVersion());
    EXPECT_THAT(stage.logLines, Contains(HasSubstr("unqID:")));
    EXPECT_THAT(stage.logLines, Not(Contains(HasSubstr(host.deviceId))));
}

TEST_F(HostBridge, AMessengerLoginFetchesThePlayerAndThenTheFriends) {
    messengerSays(1, 2);
    EXPECT_TRUE(host.callsOf("Kakao_LocalUser").empty());
    messengerSays(1, 1);
    EXPECT_EQ(host.callsOf("Kakao_LocalUser").size(), 1u);

    messengerSays(4, 100, "me");
    messengerSays(4, 102, "my picture");
    const Messenger& messenger = DAO::getInstance()->messenger;
    EXPECT_EQ(messenger.kakaoMyData->kakaoId, "me");
    EXPECT_EQ(host.callsOf("Kakao_Friend").size(), 1u);

    listFriend(5, "stale");
    // Code 3 drops what was listed before it: "stale" is gone and the two friends that follow
    // remain.
    messengerSays(5, 3);
    listFriend(5, "a");
    listFriend(5, "b");
    // Event 6 fills the list and the dictionary of app friends, so "c" does not count among the
    // two above.
    listFriend(6, "c");
    stage.step();
    ASSERT_EQ(messenger.kakaoFriendList.size(), 2u);
    EXPECT_EQ(messenger.kakaoFriendList[0]->nickName, "name of a");
    EXPECT_EQ(messenger.kakaoFriendList[1]->imageUrl, "picture of b");
    EXPECT_EQ(messenger.kakaoAppFriendDict.find("c"), messenger.kakaoAppFriendList.at(0));
}

TEST_F(HostBridge, AHostWithoutTheCipherGivesNoTextAtAll) {
    host.missingMethods = {"AES_Encode"};
    EXPECT_EQ(QXWebView::create()->Aes_Encode("secret"), std::nullopt);
    EXPECT_THAT(stage.logLines, Contains(HasSubstr("AES Encode Fail..")));
}

TEST(ConsoleLog, ALongLineIsCut) {
    testing::internal::CaptureStdout();
    // The line ending is added after the cut, so it survives however long the text is.
    ErrorLog::Write_Console("%s", std::string(5000, 'x').c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(2047, 'x') + "\r\n");
}

} // namespace
