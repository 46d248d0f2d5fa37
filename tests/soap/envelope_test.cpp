/*
 * Checks the SOAP text layer in both directions. On the way out, the request builders and
 * writeEnvelope are compared character for character with a complete envelope, so attribute order
 * and escaping are fixed by these tests. On the way in, reply text is put into the peer's
 * envelope, decoded, handed to a packet through SetData and read back as fields and rows.
 */
#include "soap/protocol/crypto.h"
#include "soap/protocol/envelope.h"
#include "soap/requests.h"
#include "state/network/brisk.h"
#include "tests/support/loaded_state.h"
#include "tests/support/server/soap_peer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace jolvak::Brisk {
namespace {

using rig::SoapPeer;
using Requests = SoapRequests;

// The payload is inserted as it stands, so callers pass it already escaped or coded. The namespace
// is fixed to urn:x, which has to match the last argument given to writeEnvelope.
std::string wrapped(std::string_view method, std::string_view payload) {
    return fmt::format(
        R"(<v:Envelope xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:d="http://www.w3.org/2001/XMLSchema" )"
        R"(xmlns:c="http://schemas.xmlsoap.org/soap/encoding/" xmlns:v="http://schemas.xmlsoap.org/soap/envelope/">)"
        R"(<v:Header /><v:Body><{0} xmlns="urn:x" id="o0" c:root="1"><xml i:type="d:string">{1}</xml></{0}>)"
        R"(</v:Body></v:Envelope>)",
        method, payload);
}

template <class Packet>
Packet parsed(std::string_view attributes, std::string_view rows = {}) {
    Packet packet;
    const std::string method = packet.GetMethod();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failed SetData the packet is still returned, and the caller's own
    // checks go on.
    EXPECT_TRUE(
        packet.SetData(SoapPeer::envelope(method, fmt::format("<{0} {1}>{2}</{0}>", method, attributes, rows))));
    return packet;
}

// The nickname shows values being percent-encoded byte by byte: é becomes %C3%A9, its two UTF-8
// bytes. The item count of 5000000000 does not fit in 32 bits, so narrowing it anywhere on the way
// would show up here.
TEST(SoapEnvelope, BuildersWriteTheirAttributesAndRowsInWireOrder) {
    const rig::LoadedState state;
    _Set_AuthID("A1");
    const struct {
        void (*send)();
        std::string_view method;
        std::string_view payload;
    } cases[] = {
        {Requests::Send_ServerInfo, "serverversion", "<serverversion></serverversion>"},
        {[] { Requests::Send_Login("g", 3, 2, "me"); }, "login",
         R"(<login gameid="g" gamever="3" authtype="2" loginid="me" loginps="me"></login>)"},
        {[] { Requests::Send_UserData("a b&\"é", "x-1.png", true); }, "userdata",
         R"(<userdata authid="A1" nickname="a%20b%26%22%C3%A9" imageurl="x-1.png" duplicate="1"></userdata>)"},
        {[] {
             Requests::Send_UserFriendsData({{"7", "Al"}, {"8", "Bo"}});
         },
         "userfriendsdata",
         R"(<userfriendsdata authid="A1" TYPE="0"><friend id="7" name="Al"></friend>)"
         R"(<friend id="8" name="Bo"></friend></userfriendsdata>)"},
        {[] { Requests::Send_ItemsData(100, 102, 3, 5'000'000'000, ItemOperation::Add); }, "itemsdata",
         R"(<itemsdata authid="A1"><item itemtype="100" itemid="102" itemcount="5000000000" itemattr="3" )"
         R"(operator="1"></item></itemsdata>)"},
        {[] { Requests::Send_MessageData("9", 1, 2, 3, 4, "{T=1}", 5); }, "messagedata",
         R"(<messagedata authid="A1" toauthseq="9" message="%7BT%3D1%7D" itemtype="1" itemid="2" itemattr="3" )"
         R"(itemcnt="4" log="5"></messagedata>)"},
        {[] { Requests::Send_MessageInfo(0); }, "messageinfos",
         R"(<messageinfos authid="A1" category="0" pos="0" count="99" expirydays="3"></messageinfos>)"},
        {[] { Requests::Send_MessageInfo(2); }, "messageinfos",
         R"(<messageinfos authid="A1" category="2"></messageinfos>)"},
        {[] { Requests::Send_ObjectData("K"); }, "objectdata",
         R"(<objectdata authid="A1"><object IDX="12000" OBJECT_TYPE="12000" OBJECT_NAME="K" )"
         R"(OBJECT_DATA="%7BRecommendCode%3DK%7D" operator="1"></object></objectdata>)"},
    };
    for (const auto& [send, method, payload] : cases) {
        // The recorder has to exist before send() runs, and a new one for each case keeps index 0
        // on that case's packet.
        const rig::SentPackets sent;
        send();
        ASSERT_EQ(sent.packets.size(), 1u) << method;
        // With this secret type the payload is expected unescaped inside the xml element.
        EXPECT_EQ(writeEnvelope(sent.packets[0], SecretType{3}, "urn:x"), wrapped(method, payload));
    }
}

TEST(SoapEnvelope, SecretTypeChoosesTheCodingAndAKeySetAgainMovesToTheEnd) {
    CPK_UserData packet;
    packet.SetNickName("old");
    packet.SetImageUrl("a-long-address.png");
    packet.SetNickName("new");

    EXPECT_EQ(writeEnvelope(packet, SecretType::Escaped, "urn:x"),
              wrapped("userdata", R"(&lt;userdata imageurl="a-long-address.png" nickname="new"&gt;&lt;/userdata&gt;)"));
    // The 66 bytes of payload become 88 coded characters, expected as a line of 72 and a line of
    // 16, each ended by a newline. The long image name is what carries the text past the first
    // line.
    EXPECT_EQ(writeEnvelope(packet, SecretType::Base64, "urn:x"),
              wrapped("userdata", "S064/PHVzZXJkYXRhIGltYWdldXJsPSJhLWxvbmctYWRkcmVzcy5wbmciIG5pY2tuYW1lPSJuZXci\n"
                                  "PjwvdXNlcmRhdGE+\n"));
    EXPECT_EQ(writeEnvelope(packet, SecretType::NoPayload, "urn:x"), wrapped("userdata", ""));
}

TEST(SoapEnvelope, EveryKindIsFoundByItsMethod) {
    // Counts from 1 up to and including ObjectInfo, so a kind numbered after ObjectInfo would not
    // be covered. Two kinds sharing a method name would fail, since a method leads back to a
    // single kind.
    for (int number = 1; number <= static_cast<int>(PacketKind::ObjectInfo); ++number)
        EXPECT_EQ(kindOfMethod(CPK_Base(PacketKind{number}).GetMethod()), PacketKind{number});
}

TEST(SoapEnvelope, RepliesAreUrlDecodedAndReadIntoRows) {
    // The number cases cover cutting towards zero (12.9 gives 12, -3.7 gives -3), an exponent, and
    // 1e99, which does not fit and gives 0. The other element adds no row, so index 4 is already
    // past the end.
    const auto ranks =
        parsed<CPK_RanksInfo>(R"(error="7x" time="a+b%21")",
                              R"(<rank RANK_POINT="12.9" NICK_NAME="%E7%89%99"/><other/>)"
                              R"(<rank RANK_POINT="-3.7"/><rank RANK_POINT="1.25E7"/><rank RANK_POINT="1e99"/>)");
    EXPECT_EQ(ranks.GetErrorCode(), 7);
    EXPECT_EQ(ranks.GetTime(), "a b!");
    EXPECT_EQ(ranks.GetSubData(0)->nickName, "牙");
    const auto points = [](int value) { return testing::Field(&CRankSub::rankPoint, value); };
    EXPECT_THAT(ranks.readRows(), testing::ElementsAre(points(12), points(-3), points(12'500'000), points(0)));
    EXPECT_FALSE(ranks.GetSubData(4));
    EXPECT_FALSE(ranks.GetSubData(-1));

    // When both attributes are present operator wins, even with the value 0, so a zero must not be
    // taken for a missing attribute.
    const auto items = parsed<CPK_ItemsData>("", R"(<item error="4" operator="0"/><item error="4"/>)");
    EXPECT_EQ(items.GetSubData(0)->result, 0);
    EXPECT_EQ(items.GetSubData(1)->result, 4);
}

TEST(SoapEnvelope, RowsAreDroppedFromKindsWithoutAnyAndWhenOversized) {
    EXPECT_TRUE(parsed<CPK_Login>("", "<default/>").rows().empty());

    std::string attributes;
    for (int i = 0; i < 255; ++i)
        attributes += fmt::format(" a{}='1'", i);
    // The first row has 255 attributes and is kept; one more makes 256 and the second row is
    // dropped.
    const auto texts = parsed<CPK_TextInfo>("", fmt::format("<text {0}/><text {0} more='1'/>", attributes));
    EXPECT_EQ(texts.rows().size(), 1u);
}

TEST(SoapEnvelope, ACodingMarkerCountsOnlyAtTheStartOfTheText) {
    const auto nickNameIn = [](const std::string& text) {
        CPK_UserInfo reply;
        const std::optional<std::string> body = decodeReply(SoapPeer::envelope("userinfo", text));
        return body && reply.SetData(*body) ? reply.GetNickName() : std::nullopt;
    };
    // Long enough for the coded text to pass the 72 characters at which a line break is expected
    // when writing.
    const std::string longName(100, 'n');
    EXPECT_EQ(nickNameIn("S064/" + CCCrypto::encodeBase64("<userinfo NICK_NAME='" + longName + "'/>")), longName);
    // Marker text inside an attribute value is plain data and must come through unchanged.
    EXPECT_EQ(nickNameIn("&lt;userinfo NICK_NAME='S128/S064/'/&gt;"), "S128/S064/");
    EXPECT_EQ(nickNameIn("S128*&lt;userinfo NICK_NAME='x'/&gt;"), std::nullopt);
    EXPECT_EQ(decodeReply("<ns:return>S064/AAAA"), std::nullopt);
}

// The expected value is the well-known SHA-1 of "abc", so the two pieces are hashed as if joined.
// Each byte is padded to two digits, or a byte such as 06 would lose its zero.
TEST(SoapEnvelope, Sha1DigestsBothPieces) {
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(CCCrypto::sha1("a", "bc"), "")),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
}

} // namespace
} // namespace jolvak::Brisk
