// The rule of the store's notices: once for each cause, as the data folder shows it.
#include "store/store_notices.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr FolderState kFull{.freeBytes = 4096};
constexpr FolderState kRoomy{.freeBytes = 64 * StoreNoticeRule::kRoom};
constexpr FolderState kReadOnly{.isReadOnly = true, .freeBytes = 64 * StoreNoticeRule::kRoom};

std::vector<StoreNotice> takeAll(StoreNoticeRule& rule) {
    std::vector<StoreNotice> taken;
    while (const auto notice = rule.take())
        taken.push_back(*notice);
    return taken;
}

using Notices = std::vector<StoreNotice>;

TEST(StoreNotices, EachRetryOfAStandingCauseIsToldOnce) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::PurchaseInMemory, kFull);
    EXPECT_EQ(takeAll(rule), Notices{StoreNotice::PurchaseInMemory});
    for (int retry = 0; retry < 5; ++retry) {
        rule.settle(kFull);
        rule.raise(StoreNotice::PurchaseInMemory, kFull);
        rule.raise(StoreNotice::NotWritable, kFull);
    }
    EXPECT_EQ(takeAll(rule), Notices{StoreNotice::NotWritable}) << "another notice is a cause of its own";
}

TEST(StoreNotices, ACauseIsToldAgainOnlyOnceItHasClearedOrChanged) {
    struct Case {
        const char* name;
        FolderState raised;
        FolderState between;
        FolderState again;
        bool isToldAgain;
    };
    const Case cases[] = {
        {"full, then room", kFull, kRoomy, kFull, true},
        {"full, then a few bytes freed", kFull, {.freeBytes = StoreNoticeRule::kRoom - 1}, kFull, false},
        {"read-only, then writable", kReadOnly, kFull, kFull, true},
        {"read-only all along", kReadOnly, kReadOnly, kReadOnly, false},
        {"full, then read-only", kFull, kReadOnly, kReadOnly, true},
        // The store refused, and the folder shows no trouble that could end: once in a launch.
        {"refused with room", kRoomy, kRoomy, kRoomy, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StoreNoticeRule rule;
        rule.raise(StoreNotice::NotWritable, each.raised);
        EXPECT_EQ(takeAll(rule), Notices{StoreNotice::NotWritable});
        rule.settle(each.between);
        rule.raise(StoreNotice::NotWritable, each.again);
        EXPECT_EQ(takeAll(rule).size(), each.isToldAgain ? 1U : 0U);
    }
}

TEST(StoreNotices, ANoticeWhoseCauseClearedWhileItWaitedIsNotTold) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::PurchaseInMemory, kFull);
    rule.raise(StoreNotice::Renewed, kFull);
    rule.settle(kRoomy);
    EXPECT_EQ(takeAll(rule), Notices{StoreNotice::Renewed}) << "a damage stays an event until told";
    rule.settle(kRoomy);
    rule.raise(StoreNotice::Renewed, kRoomy);
    EXPECT_EQ(takeAll(rule), Notices{StoreNotice::Renewed}) << "each damage is told";
}

TEST(StoreNotices, ANoticePutBackWaitsFirstAndIsToldOnce) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::NotWritable, kFull);
    rule.raise(StoreNotice::PurchaseInMemory, kFull);
    ASSERT_EQ(rule.take(), StoreNotice::NotWritable);
    rule.putBack(StoreNotice::NotWritable);
    rule.putBack(StoreNotice::PurchaseInMemory); // not told yet: stays where it is
    rule.raise(StoreNotice::NotWritable, kFull);
    EXPECT_EQ(takeAll(rule), (Notices{StoreNotice::NotWritable, StoreNotice::PurchaseInMemory}));
    rule.putBack(StoreNotice::PurchaseInMemory);
    rule.settle(kRoomy);
    EXPECT_EQ(rule.take(), std::nullopt) << "its cause has cleared meanwhile";
}

} // namespace
} // namespace jolvak
