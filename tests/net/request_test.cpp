/*
 * Checks the text of outgoing requests and the reading of replies. The request tests fix the
 * identity, the request counter and the clock, so whole bodies can be compared literally. The
 * reply tests feed JSON to Reply and pin down what counts as text, number, list or missing, and
 * when a reply is whole.
 */
#include "engine/base/clock.h"
#include "net/replies/reply_checks.h"
#include "net/reply.h"
#include "net/request.h"
#include "state/network/brisk.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

using namespace jolvak;

namespace {

class RequestText : public testing::Test {
protected:
    RequestText() {
        Brisk::_Set_DeviceUid("device");
        Brisk::_Set_GameID("game");
        Brisk::_Set_LoginID("login");
        Brisk::_Set_ServerCount(15);
        // The clock takes milliseconds and mktime returns seconds. With tm_isdst at -1, mktime
        // works out daylight saving itself, so the local time reads 09:05:03 in whatever zone the
        // test runs.
        std::tm local{};
        strptime("2013-03-07 09:05:03", "%F %T", &local);
        local.tm_isdst = -1;
        engine::clock::set(std::mktime(&local) * 1000);
    }
    ~RequestText() override { engine::clock::set(std::nullopt); }

    // As a member it is built before the constructor's body, so the values set there land on state
    // that is already loaded.
    rig::LoadedState state;
};

TEST_F(RequestText, EnvelopeNamesTheDeviceBeforeLoginAndTheAccountAfter) {
    // The date parts are joined without padding: 2013, 3, 7, 9, 5, 3 give 201337953. The purchase
    // key is the item's code followed by the request code.
    EXPECT_EQ(requestBody(Request::PurchaseCharacter, _putJson("chaCode", "1003")),
              R"({"clientStatus":"AGC0000","requestCode":"game00017","requestDate":"201337953","userId":"login",)"
              R"("purchaseKey":"1003game00017","chaCode":"1003"})");
    EXPECT_EQ(requestBody(Request::CheckName, ""),
              R"({"clientStatus":"AAC1000","requestCode":"device00018","requestDate":"201337953","uuid":"device"})");
    // The counter runs on across requests of either kind, from 17 to 19 here.
    EXPECT_THAT(requestBody(Request::PurchaseCoin, _putJsonInt("itemCode", 201)),
                testing::EndsWith(R"("purchaseKey":"201game00019","itemCode":201})"));
}

TEST_F(RequestText, TypedNameCannotAddMembers) {
    // Written unescaped, the quote would close the string and the rest would add a second uuid.
    const std::string name = "小\\\n\",\"uuid\":\"other";
    const Reply body = Reply::parse(requestBody(Request::CheckName, _putJson("userName", name)));
    EXPECT_EQ(body.text("userName"), name);
    EXPECT_EQ(body.text("uuid"), "device");
}

TEST(ReplyReading, LeavesReadAsTextAndWhatCannotAsMissing) {
    const Reply reply = Reply::parse(R"({"text":"12ab", "int":-7, "real":2.5, "flag":true, "null":null, /* note */
        "huge":3000000000, "list":[{"a":1}, 5, "6", null, [7]], "object":{"a":1}})");
    // The lenient reading takes the leading digits of "12ab"; integer() below refuses the same
    // text.
    EXPECT_EQ(reply.number("text"), 12);
    EXPECT_EQ(reply.text("int"), "-7");
    EXPECT_EQ(reply.text("real"), "2.500000");
    // 3000000000 is above 2147483647, the largest 32-bit int, so it counts as missing and is not
    // cut down.
    for (const char* name : {"flag", "null", "huge", "list", "object", "absent"})
        EXPECT_FALSE(reply.has(name)) << name;
}

TEST(ReplyReading, NumbersAndListsAreReadWholeOrNotAtAll) {
    const Reply reply = Reply::parse(R"({"int":-7, "digits":"42", "partly":"12ab", "real":2.5, "huge":3000000000,
        "objects":[{"a":1}, {"b":2}], "broken":[{"a":1}, 5], "codes":[5, "6"], "badCodes":[5, "x"], "object":{"a":1}})");
    EXPECT_EQ(reply.integer("int"), -7);
    EXPECT_EQ(reply.integer("digits"), 42);
    for (const char* name : {"partly", "real", "huge", "objects", "absent"})
        EXPECT_EQ(reply.integer(name), std::nullopt) << name;
    EXPECT_EQ(reply.entries("objects").value().size(), 2U);
    EXPECT_THAT(reply.numbers("codes").value(), testing::ElementsAre(5, 6));
    // A single bad element voids the whole list, so callers never get a shortened one.
    for (const char* name : {"broken", "badCodes", "object", "absent"}) {
        EXPECT_EQ(reply.entries(name), std::nullopt) << name;
        EXPECT_EQ(reply.numbers(name), std::nullopt) << name;
    }
}

TEST(ReplyReading, AnythingButAnObjectHasNoStatus) {
    // The 5000 open brackets check that deep nesting ends in an empty status too.
    for (const std::string& text : {std::string("[1]"), std::string("7"), std::string("{\"serverStatus\":"),
                                    std::string(), std::string(5000, '[')})
        EXPECT_EQ(Reply::parse(text).status(), "") << text.substr(0, 20);
}

TEST(ReplyReading, OnlyARequestOfTheGameHasAWholeReply) {
    const Reply reply = Reply::parse(R"({"serverStatus":"AIS0000"})");
    EXPECT_TRUE(replyIsWhole(Request::SelectCharacter, reply));
    for (const int unknown : {0, 33, -1})
        EXPECT_FALSE(replyIsWhole(static_cast<Request>(unknown), reply)) << unknown;
}

} // namespace
