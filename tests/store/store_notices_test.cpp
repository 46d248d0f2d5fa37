// The rule of the store's notices: once for each cause, until the store has overcome it on a folder with room.
#include "store/store_notices.h"

#include <gtest/gtest.h>

#include <functional>

namespace jolvak {
namespace {

constexpr FolderState kFull{.freeBytes = 4096};
constexpr FolderState kRoomy{.freeBytes = 64 * StoreNoticeRule::kRoom};
constexpr FolderState kReadOnly{.isReadOnly = true, .freeBytes = 64 * StoreNoticeRule::kRoom};

using Notices = std::vector<StoreNotice>;

Notices takeAll(StoreNoticeRule& rule) {
    Notices taken;
    while (const auto notice = rule.take())
        taken.push_back(*notice);
    return taken;
}

/// Shows each that waits, and the player closes it.
Notices tellAll(StoreNoticeRule& rule) {
    const Notices taken = takeAll(rule);
    for (const StoreNotice notice : taken)
        rule.seen(notice);
    return taken;
}

TEST(StoreNotices, EachRetryOfAStandingCauseIsToldOnce) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::PurchaseInMemory);
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::PurchaseInMemory});
    for (int retry = 0; retry < 5; ++retry) {
        rule.settle(kFull);
        rule.raise(StoreNotice::PurchaseInMemory);
        rule.raise(StoreNotice::Renewed);
    }
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::Renewed}) << "another notice is a cause of its own";
}

TEST(StoreNotices, ACauseIsToldAgainOnlyOnceTheStoreHasOvercomeItOnAFolderWithRoom) {
    struct Case {
        const char* name;
        std::function<void(StoreNoticeRule&)> between;
        bool isToldAgain;
    };
    const auto overcome = [](StoreNoticeRule& rule) { rule.overcome(StoreNotice::NotWritable); };
    const Case cases[] = {
        {"written with room", [&](StoreNoticeRule& rule) { overcome(rule), rule.settle(kRoomy); }, true},
        // The store refused with room and writable: it ends as any other, once the store writes again.
        {"written after a failure that the folder did not show",
         [&](StoreNoticeRule& rule) { rule.settle(kRoomy), overcome(rule), rule.settle(kRoomy); }, true},
        {"room for a moment, and nothing written", [](StoreNoticeRule& rule) { rule.settle(kRoomy); }, false},
        {"written on a disk at its edge",
         [&](StoreNoticeRule& rule) {
             overcome(rule);
             rule.settle({.freeBytes = StoreNoticeRule::kRoom - 1});
         },
         false},
        {"written, and refused again before the look",
         [&](StoreNoticeRule& rule) {
             overcome(rule);
             rule.raise(StoreNotice::NotWritable);
             rule.settle(kRoomy);
         },
         false},
        {"written, and made read-only before the look",
         [&](StoreNoticeRule& rule) { overcome(rule), rule.settle(kReadOnly); }, false},
        // The same words would tell the player nothing new.
        {"full, then read-only", [](StoreNoticeRule& rule) { rule.settle(kReadOnly); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StoreNoticeRule rule;
        rule.raise(StoreNotice::NotWritable);
        EXPECT_EQ(tellAll(rule), Notices{StoreNotice::NotWritable});
        each.between(rule);
        rule.raise(StoreNotice::NotWritable);
        rule.settle(kFull);
        EXPECT_EQ(tellAll(rule).size(), each.isToldAgain ? 1U : 0U);
    }
}

TEST(StoreNotices, ANoticeOvercomeWhileItWaitedIsNotToldAndEachDamageIs) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::PurchaseInMemory);
    rule.raise(StoreNotice::Renewed);
    rule.raise(StoreNotice::Renewed);
    rule.overcome(StoreNotice::PurchaseInMemory);
    rule.settle(kFull);
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::Renewed}) << "two damages not told yet are one notice";
    rule.settle(kRoomy);
    rule.raise(StoreNotice::Renewed);
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::Renewed}) << "each damage is told";
}

// The purchase's notice says that the folder takes no writes: the player hears of one folder once, but for a purchase
// at stake, which he hears of even when the folder has been told.
TEST(StoreNotices, APurchaseThatNoFileTakesTellsOfTheFolderToo) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::NotWritable);
    rule.raise(StoreNotice::PurchaseInMemory);
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::PurchaseInMemory});
    rule.raise(StoreNotice::NotWritable);
    EXPECT_EQ(tellAll(rule), Notices{});
    rule.overcome(StoreNotice::PurchaseInMemory);
    rule.settle(kRoomy);
    rule.raise(StoreNotice::NotWritable);
    EXPECT_EQ(tellAll(rule), Notices{}) << "told with it";
    rule.overcome(StoreNotice::NotWritable);
    rule.settle(kRoomy);
    rule.raise(StoreNotice::NotWritable);
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::NotWritable}) << "once it has ended too, and comes back";

    StoreNoticeRule writtenFirst;
    writtenFirst.raise(StoreNotice::PurchaseInMemory);
    writtenFirst.raise(StoreNotice::NotWritable);
    writtenFirst.overcome(StoreNotice::PurchaseInMemory);
    EXPECT_EQ(tellAll(writtenFirst), Notices{StoreNotice::NotWritable}) << "the purchase was never told";

    StoreNoticeRule folderFirst;
    folderFirst.raise(StoreNotice::NotWritable);
    EXPECT_EQ(tellAll(folderFirst), Notices{StoreNotice::NotWritable});
    folderFirst.raise(StoreNotice::PurchaseInMemory);
    EXPECT_EQ(tellAll(folderFirst), Notices{StoreNotice::PurchaseInMemory});
}

// A notice is told once the player has closed it, not when it is shown.
TEST(StoreNotices, ANoticeShownAndNotClosedWaitsAgainFirst) {
    StoreNoticeRule rule;
    rule.raise(StoreNotice::NotWritable);
    rule.raise(StoreNotice::Renewed);
    ASSERT_EQ(rule.take(), StoreNotice::NotWritable);
    rule.raise(StoreNotice::NotWritable);
    rule.putBackShown();
    EXPECT_EQ(rule.take(), StoreNotice::NotWritable) << "first, once";
    rule.seen(StoreNotice::NotWritable);
    rule.putBackShown();
    EXPECT_EQ(tellAll(rule), Notices{StoreNotice::Renewed});
    rule.putBackShown();
    rule.settle(kFull);
    EXPECT_EQ(rule.take(), std::nullopt);
}

} // namespace
} // namespace jolvak
