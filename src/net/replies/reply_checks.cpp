#include "net/replies/reply_checks.h"

#include "engine/base/log.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace jolvak {
namespace {

enum class Kind {
    Text,    ///< a text, or a number read as one
    Integer, ///< a whole number of 32 bits, which may be negative
    Count,   ///< a whole number that is not negative: a count, a level, a code, a balance
    Objects, ///< a list of objects, each with the members of its `entry`
    Counts,  ///< a list of counts
};

struct Member {
    std::string_view name;
    Kind kind = Kind::Count;
    std::span<const Member> entry = {};
    bool isOptional = false;
};

struct Rule {
    Request type;
    std::span<const Member> members;
    /// A status besides the success code whose handler applies the reply.
    std::string_view alsoApplied = {};
};

/// Read as empty or 0 when it is missing, but of its kind when it is there.
constexpr Member optional(std::string_view name, Kind kind = Kind::Count) {
    return {name, kind, {}, true};
}

// clang-format off
// Other players' rows only show: one that lacks a figure still shows the others.
constexpr Member kRank[] = {
    optional("rankType", Kind::Integer), optional("ranking"), optional("gameScore"), optional("userId", Kind::Text),
    optional("userName", Kind::Text), optional("userImage"), optional("chaCode"), optional("petCode")};
constexpr Member kHero[] = {{"chaCode"}, {"chaLevel"}};
constexpr Member kPet[] = {{"petCode"}, {"petLevel"}};
constexpr Member kItem[] = {{"itemCode"}, {"itemCount"}};
constexpr Member kPost[] = {{"postNum", Kind::Integer}};
constexpr Member kGoldPack[] = {{"itemCode"}, {"itemCount"}, {"itemPrice"}};

constexpr Member kAuth[] = {{"userId", Kind::Text}, {"accountKey", Kind::Text}};
constexpr Member kDevice[] = {{"userName", Kind::Text}};
constexpr Member kBaseInfo[] = {{"userCoin"}, {"userGold"}, {"userPlayPoint"},
                                {"remainPlayPointTime", Kind::Integer}, {"defaultPlayPointTime"}};
constexpr Member kRanking[] = {{"ranks", Kind::Objects, kRank}};
constexpr Member kHeroes[] = {{"characters", Kind::Objects, kHero}};
constexpr Member kPets[] = {{"pets", Kind::Objects, kPet}};
constexpr Member kItems[] = {{"items", Kind::Objects, kItem}};
constexpr Member kAchievements[] = {{"achieveCodes", Kind::Counts}};
constexpr Member kPosts[] = {{"posts", Kind::Objects, kPost}};
constexpr Member kGoldPacks[] = {{"items", Kind::Objects, kGoldPack}};
// A hero priced in coins is answered with the coins as well.
constexpr Member kHeroBought[] = {{"userGold"}, optional("userCoin")};
constexpr Member kHeroUpgraded[] = {{"chaCode"}, {"userCoin"}};
constexpr Member kPetBought[] = {{"petCode"}, {"userCoin"}};
constexpr Member kRunItemBought[] = {{"itemCode"}, {"itemCount"}, {"userCoin"}};
constexpr Member kGold[] = {{"userGold"}};
constexpr Member kCoinsAndGold[] = {{"userCoin"}, {"userGold"}};
constexpr Member kCharmsAndGold[] = {{"userPlayPoint"}, {"userGold"}};
constexpr Member kRunStart[] = {{"items", Kind::Objects, kItem}, {"itemCodes", Kind::Counts},
                                {"remainPlayPointTime", Kind::Integer}, {"userPlayPoint"}};
constexpr Member kCoins[] = {{"userCoin"}};
constexpr Member kAllBalances[] = {{"userCoin"}, {"userGold"}, {"userPlayPoint"}};
constexpr Member kBoxOpened[] = {{"itemType"}, {"itemCode"}, {"petCode"}, {"itemCount"}, {"userCoin"}, {"userGold"}};

/// What each reply handler reads besides the status. A type that reads nothing more has no members here.
constexpr Rule kRules[] = {
    {Request::Auth,                kAuth},
    {Request::CheckUUID,           kDevice},
    {Request::CheckName,           {}},
    {Request::CheckNameOnly,       {}},
    {Request::SendData,            {}},
    {Request::ReceiveData,         {}},
    {Request::BaseInfo,            kBaseInfo},
    {Request::GlobalRankingList,   kRanking},
    {Request::CharacterList,       kHeroes},
    {Request::PurchaseCharacter,   kHeroBought},
    {Request::UpgradeCharacter,    kHeroUpgraded},
    {Request::SelectCharacter,     {}},
    {Request::RelayCharacter,      {}},
    {Request::PetList,             kPets},
    {Request::PurchasePet,         kPetBought, "ALS0001"},
    {Request::UpgradePet,          kPetBought},
    {Request::SelectPet,           {}},
    {Request::UserItemList,        kItems},
    {Request::PurchaseGameItem,    kRunItemBought},
    {Request::PurchaseGold,        kGold},
    {Request::PurchaseCoin,        kCoinsAndGold},
    {Request::PurchasePlayPoint,   kCharmsAndGold},
    {Request::GameStart,           kRunStart},
    {Request::GameEnd,             kCoins},
    {Request::PurchaseGameEndItem, kCoinsAndGold},
    {Request::AchieveList,         kAchievements},
    {Request::AchieveReward,       kCoinsAndGold},
    {Request::PostList,            kPosts},
    {Request::ReceivePost,         kAllBalances},
    {Request::TrialStart,          kRunStart},
    {Request::GoldItemList,        kGoldPacks},
    {Request::PurchaseRandomBox,   kBoxOpened},
};
// clang-format on

bool isCount(std::optional<int> number) {
    return number && *number >= 0;
}

bool holdsAll(const Reply& reply, std::span<const Member> members);

bool holds(const Reply& reply, const Member& member) {
    if (!reply.contains(member.name))
        return member.isOptional;
    switch (member.kind) {
    case Kind::Text: return reply.holdsText(member.name);
    case Kind::Integer: return reply.integer(member.name).has_value();
    case Kind::Count: return isCount(reply.integer(member.name));
    case Kind::Objects: {
        const std::optional<std::vector<Reply>> entries = reply.entries(member.name);
        return entries &&
               std::ranges::all_of(*entries, [&](const Reply& entry) { return holdsAll(entry, member.entry); });
    }
    case Kind::Counts: {
        const std::optional<std::vector<int>> numbers = reply.numbers(member.name);
        return numbers && std::ranges::all_of(*numbers, [](int number) { return number >= 0; });
    }
    }
    return false;
}

bool holdsAll(const Reply& reply, std::span<const Member> members) {
    return std::ranges::all_of(members, [&](const Member& member) {
        if (holds(reply, member))
            return true;
        engine::log::error("Reply: \"{}\" is missing or cannot be read", member.name);
        return false;
    });
}

const Rule* ruleOf(Request type) {
    const auto* rule = std::ranges::find(kRules, type, &Rule::type);
    return rule == std::end(kRules) ? nullptr : rule;
}

} // namespace

bool replyIsApplied(Request type, const Reply& reply) {
    const std::string status = reply.status();
    const Rule* rule = ruleOf(type);
    return rule && (status == getTypeSucCode(type) || (!rule->alsoApplied.empty() && status == rule->alsoApplied));
}

bool replyIsWhole(Request type, const Reply& reply) {
    // A type that nothing here describes is no request of the game's, and nothing of its reply is read.
    const Rule* rule = ruleOf(type);
    if (!rule || reply.status().empty())
        return false;
    return !replyIsApplied(type, reply) || holdsAll(reply, rule->members);
}

} // namespace jolvak
