/*
 * Checks the packed words that messages carry and the routing of messages between two linked
 * objects. `tagKType` is one 32-bit word seen through views of one byte, two bytes or the whole,
 * and `tagKHyperUInt` is a 64-bit payload put together from parts. The routing tests link two
 * `Listener` objects that write to one shared log, so the order of delivery can be checked as well
 * as the receiver.
 */
#include "host/message_base.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace jolvak;

TEST(FlagWord, EachViewChangesOnlyItsOwnBits) {
    tagKType word;
    word.SetKType('\x01', '\xff', '\x03', '\x84');
    EXPECT_EQ(word.KType(), static_cast<int>(0x8403ff01));
    EXPECT_EQ(word.SType(), -255);
    EXPECT_EQ(word.Action(), 0x84);

    // Neither step carries into a neighbour: the second byte wraps from 0xff to 0x00, and the
    // first goes from 0x01 to 0xff.
    word.IncreaseEvent();
    word -= '\x02';
    EXPECT_EQ(word.KType(), static_cast<int>(0x840300ff));
    // The low half goes from 0x00ff to 0xffff. The state byte takes in 0x04 and drops the 0x100
    // beyond it, 0x03 becoming 0x07, and the action falls from 0x84 to 0x04.
    word += short{-0x100};
    word.InsertState(0x104);
    word.RemoveAction(0x80);
    EXPECT_EQ(word.KType(), 0x0407ffff);
    EXPECT_TRUE(word.IsAndSState(0x0403));
    // State 0x07 shares bit 0x01 with 0x09 but lacks 0x08, so the test for all bits fails where
    // the one for any bit passes.
    EXPECT_FALSE(word.IsAndState(0x09));
    EXPECT_TRUE(word.IsAndNonZeroState(0x09));
    EXPECT_EQ(word.SState(0x1234), 0x34);
    EXPECT_TRUE(word == short{-1} && word > 0 && word < tagKType(INT_MAX));
}

TEST(FlagWord, ArithmeticNeverTraps) {
    EXPECT_EQ((tagKType(6) / 0).KType(), 6);
    // The true quotient does not fit an int, and a plain division would be undefined; the value
    // stays as it was.
    EXPECT_EQ((tagKType(INT_MIN) / -1).KType(), INT_MIN);
    EXPECT_EQ((tagKType(INT_MAX) + 1).KType(), INT_MIN);
    // The operator clears bits: 6 without the bits of 3 is 4, where an exclusive or would give 5.
    EXPECT_EQ(tagKType(6) ^ 3, 4);
}

TEST(FlagWord, APayloadIsFilledFromItsLeastSignificantPart) {
    tagKHyperUInt payload;
    // The -1 fills the low 32 bits and its sign does not spread into the 2 above.
    payload.SetKHyperInt(-1, 2);
    EXPECT_EQ(payload.value(), 0x2'ffff'ffffu);
    payload.SetKHyperInt(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(payload.value(), 0x0807'0605'0403'0201u);
}

class Listener : public CKBase {
public:
    Listener(int ownId, std::vector<std::string>& sharedLog) : id(ownId), heard(sharedLog) { SetKBaseID(ownId); }

    int KBaseMessage(Id sender, Id receiver, std::uint32_t, int, Payload) override {
        heard.push_back(fmt::format("{} hears {} to {}", id, sender, receiver));
        // The id as the answer shows whose return value the sender passes on.
        return id;
    }
    void basecallAuth() override { heard.push_back(fmt::format("{} authenticates", id)); }

private:
    int id = 0;
    std::vector<std::string>& heard;
};

TEST(MessageBase, MessagesReachTheObjectItsPartnerOrBoth) {
    std::vector<std::string> heard;
    Listener one(1, heard);
    Listener two(2, heard);
    one.SetKBase(&two);
    // A null partner is ignored here: the messages below still reach `two`.
    one.SetKBase(nullptr);
    EXPECT_EQ(one.SendBKBaseMessage({}), 1);
    EXPECT_EQ(one.SendDKBaseMessage(9, 0, 0, {}), 2);
    // The partner hears it first and its answer is the one returned, though the object itself
    // hears it last.
    EXPECT_EQ(one.SendDBKBaseMessage({}), 2);
    one.vircallAuth();
    EXPECT_THAT(heard, testing::ElementsAre("1 hears 1 to 1", "2 hears 1 to 9", "2 hears 1 to 1", "1 hears 1 to 1",
                                            "2 authenticates"));

    heard.clear();
    // This does unlink the partner. Sending to it then gives 0, sending to both falls back on the
    // object's own answer, and `vircallAuth` reaches nobody.
    one.SetDKBaseIDPtr(nullptr);
    EXPECT_EQ(one.SendDKBaseMessage({}), 0);
    EXPECT_EQ(one.SendDBKBaseMessage({}), 1);
    one.vircallAuth();
    EXPECT_THAT(heard, testing::ElementsAre("1 hears 1 to 1"));
}

TEST(MessageBase, ComparesAnIntWithItsFirstByteOnly) {
    CKBase base;
    base.SetKType(0x01f0);
    // The word is 0x01f0, but its first byte 0xf0 is what counts, read as unsigned: 240 is below
    // 256.
    EXPECT_TRUE(base == 0xf0 && base < 0x100);
}

} // namespace
