/*
 * Matches a request's path and client status to a handler in kRoutes, and holds the handlers with
 * the game's rules. A handler reads its input through Call, refuses with require, changes
 * call.account and fills call.reply. Shop purchases other than gold packs, hero and pet purchases
 * and upgrades, and run starts go through once, which stores the reply under a key and answers a
 * repeat from it. Gold packs, run results, achievements and posts keep their own guard against
 * counting twice: a recorded purchase id, the last result, the owned code and the removed post.
 */
#include "server/game/routes.h"

#include "server/game/call.h"
#include "server/game/cipher.h"
#include "server/game/database.h"
#include "server/game/nickname.h"
#include "state/util/names.h"
#include "store/content/tables.h"

#include <fmt/core.h>
#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <utility>

namespace server {
namespace {

namespace tables = jolvak::tables;

using item::Coins;
using item::Gold;
using item::SingleCharms;

// Members are set by assignment, so a repeated name keeps its last value, and no members still
// give an empty object rather than null.
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

// The array is assigned before anything is appended, so a list with no entries goes out as []
// instead of being absent. The reference points into call.reply and must not be used after the
// reply is replaced.
Json::Value& newList(Call& call, const char* name) {
    return call.reply[name] = Json::Value(Json::arrayValue);
}

// Both ends of the range are included and the codes come out ascending. The result is a copy, so a
// caller may change the account's items while it walks the codes, as startRun does.
std::vector<int> owned(const Account& account, item::Range range) {
    std::vector<int> codes;
    for (int code = range.first; code <= range.last; ++code) {
        if (account.count(code) > 0)
            codes.push_back(code);
    }
    return codes;
}

// The count has a different meaning for each range: for heroes and pets it is the level, so a hero
// counted 3 is sent with chaLevel 3.
void listOwned(Call& call, item::Range range, const char* list, const char* codeMember, const char* countMember) {
    Json::Value& entries = newList(call, list);
    for (const int code : owned(call.account, range))
        entries.append(object({{codeMember, code}, {countMember, call.account.count(code)}}));
}

// Accounts

std::string usableName(const Call& call) {
    // The name is composed before it is checked, so the text that is checked, looked up as taken
    // and stored in a new account is the same.
    std::string name = jolvak::composedName(call.text("userName"));
    require(isUsableName(name));
    return name;
}

void checkDevice(Call& call) {
    const std::optional<Account> account = call.database.findByDevice(call.text("uuid"));
    require(account.has_value());
    call.reply["userName"] = account->name;
}

void checkName(Call& call) {
    // A device's own name stays its own, even one that the rules of names made since would refuse, also typed in parts.
    const std::optional<Account> own = call.database.findByDevice(call.text("uuid"));
    const std::string typed = call.text("userName");
    if (own && (own->name == typed || own->name == jolvak::composedName(typed)))
        return;
    // Reached by a device with no account or by one that asks for a name other than its own.
    require(!call.database.isNameTaken(usableName(call)));
}

// A known device gets its account back whatever name it sends; the name matters when the account
// is first opened.
void authenticate(Call& call) {
    std::optional<Account> account = call.database.findByDevice(call.text("uuid"));
    if (!account) {
        // Checked again although the game can ask Account/CheckName first: that request reserves
        // nothing, so another device may have taken the name since.
        checkName(call);
        account = Account::open(usableName(call), call.now);
        call.database.insert(*account, call.text("uuid"));
    }
    call.reply["userId"] = account->userId;
    call.reply["accountKey"] = account->accountKey;
}

// Lists

void reportCharms(Call& call) {
    call.report({SingleCharms});
    // Sent as the time left rather than as a clock time, so the game's own clock does not matter:
    // a charm due at now + 90 is sent as 90.
    call.reply["remainPlayPointTime"] = static_cast<int>(call.account.nextCharmTime - call.now);
}

void baseInfo(Call& call) {
    call.report({Coins, Gold});
    reportCharms(call);
    call.reply["defaultPlayPointTime"] = kCharmSeconds;
}

void listRanking(Call& call) {
    enum RankType { Place = 0, Own = 1 };
    constexpr int kDefaultPlaces = 10;
    constexpr int kMaxPlaces = 100;
    // Each bound has its own default, so startRank 11 without endRank gives 11 to 10 and is
    // refused below.
    const int first = call.request.isMember("startRank") ? call.number("startRank") : 1;
    const int last = call.request.isMember("endRank") ? call.number("endRank") : kDefaultPlaces;
    // Both ends count, so 1 to 100 has a difference of 99 and passes, while 1 to 101 is refused.
    // The first two tests make both numbers positive before the subtraction, which therefore
    // cannot overflow.
    require(first >= 1 && last >= first && last - first < kMaxPlaces, Refusal::Invalid);

    Json::Value& ranks = newList(call, "ranks");
    const auto append = [&](const Account& player, int place, RankType type) {
        // A user id opens its account, so other players go by an alias.
        const std::string id = player.id == call.account.id ? player.userId : fmt::format("player-{}", player.id);
        ranks.append(object({{"rankType", type},
                             {"ranking", place},
                             {"gameScore", player.bestScore},
                             {"userId", id},
                             {"userName", player.name},
                             {"userImage", player.picture},
                             {"chaCode", player.hero},
                             {"petCode", player.pet}}));
    };
    // The caller's own row comes first, whatever places were asked for; the same account can
    // appear again below as a Place row.
    append(call.account, call.database.placeOf(call.account), Own);
    // Places are counted here rather than read from the players, so the ranking must come in order
    // and without gaps. With first at 11, before starts at 10 and the first player gets 11.
    int before = first - 1;
    for (const Account& player : call.database.ranking(first, last))
        append(player, ++before, Place);
}

void listHeroes(Call& call) {
    listOwned(call, item::Heroes, "characters", "chaCode", "chaLevel");
}

void listPets(Call& call) {
    listOwned(call, item::Pets, "pets", "petCode", "petLevel");
}

void listItems(Call& call) {
    listOwned(call, item::RunItems, "items", "itemCode", "itemCount");
    // The slot's count is not a quantity but the code of the strong item in it, and 0 means that
    // the slot is empty. The game gets that code as itemCount.
    if (const int equipped = call.account.count(item::StrongItemSlot))
        call.reply["items"].append(object({{"itemCode", item::StrongItemSlot}, {"itemCount", equipped}}));
}

void listAchievements(Call& call) {
    Json::Value& codes = newList(call, "achieveCodes");
    // These codes go out as strings, like the itemCodes of a run's start, where listOwned sends
    // numbers.
    for (const int code : owned(call.account, item::Achievements))
        codes.append(std::to_string(code));
}

void listPosts(Call& call) {
    Json::Value& posts = newList(call, "posts");
    // The gift itself is not sent; the number is what receivePost later takes to hand it over.
    for (const auto& [number, gift] : call.account.posts)
        posts.append(object({{"postNum", number}}));
}

void listGoldPacks(Call& call) {
    Json::Value& packs = newList(call, "items");
    for (const tables::GoldPack& pack : tables::goldPacks())
        packs.append(object({{"itemCode", pack.code}, {"itemCount", pack.gold}, {"itemPrice", pack.price}}));
}

// Shops

void buyHero(Call& call) {
    const int hero = call.code("chaCode", item::Heroes);
    // The count is the hero's level, so without this check a second purchase would raise the level
    // at the buying price.
    require(call.account.count(hero) == 0);
    // The price also depends on how many results the account has had counted, which endRun raises.
    call.pay(heroPrice(hero, call.account.results));
    call.gain({hero, 1});
    call.report({Coins, Gold});
}

void upgradeHero(Call& call) {
    const int hero = call.code("chaCode", item::Heroes);
    const int level = call.account.count(hero);
    // Level 0 is a hero not owned, which must be bought first, and one at kMaxHeroLevel has no
    // further level to pay for.
    require(level > 0 && level < kMaxHeroLevel);
    // Priced by the level before the upgrade: going from 3 to 4 costs heroUpgradePrice(hero, 3).
    call.pay(heroUpgradePrice(hero, level));
    call.gain({hero, 1});
    call.reply["chaCode"] = hero;
    call.report({Coins});
}

void raisePet(Call& call, int pet) {
    // A pet not owned goes from 0 to level 1. The cap matters to drawPet and openTreasureBox,
    // which do not check the level first: a pet at kMaxPetLevel stays there.
    call.account.items[pet] = std::min(call.account.count(pet) + 1, kMaxPetLevel);
    call.reply["petCode"] = pet;
}

void drawPet(Call& call) {
    constexpr const char* kPetAlreadyOwned = "ALS0001";
    const int pet = call.code("petCode", kDrawnPets);
    call.pay(priceOf(item::PetBottle));
    // Must be read before raisePet, after which the count is above 0 in either case. The status
    // replaces the route's ALS0000 but is no refusal: the pet is paid for and raised, and once
    // stores this status with the reply.
    if (call.account.count(pet) > 0)
        call.reply["serverStatus"] = kPetAlreadyOwned;
    raisePet(call, pet);
    call.report({Coins});
}

void upgradePet(Call& call) {
    const int pet = call.code("petCode", item::Pets);
    const int level = call.account.count(pet);
    // Checked before paying, so here the cap in raisePet is never what stops a level.
    require(level > 0 && level < kMaxPetLevel);
    call.pay(petUpgradePrice(pet, level));
    raisePet(call, pet);
    call.report({Coins});
}

/// The game adds `"randomBox":1` when the item is the prize that it drew from the box.
bool drawnFromBox(const Call& call) {
    // A missing member means an ordinary purchase; a member with a value other than 1 is refused
    // rather than taken as absent.
    if (!call.request.isMember("randomBox"))
        return false;
    require(call.number("randomBox") == 1, Refusal::Invalid);
    return true;
}

void buyRunItem(Call& call) {
    // Read as a plain number, since which codes are allowed depends on the way of buying, decided
    // below.
    int code = call.number("itemCode");
    if (drawnFromBox(call)) {
        // A drawn prize costs what the box costs, not its own price, so it has to be one of the
        // box's prizes.
        require(std::ranges::find(kRandomBoxPrizes, code) != std::end(kRandomBoxPrizes), Refusal::Invalid);
        call.pay(runItemPrice(item::RandomBox));
    } else if (item::StrongItems.contains(code)) {
        // Only the box holds them, so they have no price but its own.
        call.pay(runItemPrice(item::RandomBox));
    } else {
        // The box is itself within RunItems, but it cannot be bought as an item to keep.
        require(item::RunItems.contains(code) && code != item::RandomBox, Refusal::Invalid);
        call.pay(runItemPrice(code));
    }
    if (item::StrongItems.contains(code)) {
        // Set rather than added: the slot holds one strong item's code, and a new one replaces the
        // one before.
        call.account.items[item::StrongItemSlot] = code;
        code = item::StrongItemSlot;
    } else {
        call.gain({code, 1});
    }
    // For a strong item, code is now the slot, so the reply has the slot as itemCode and the
    // strong item's own code as itemCount, the same form that listItems uses.
    call.reply["itemCode"] = code;
    call.reply["itemCount"] = call.account.count(code);
    call.report({Coins});
}

std::string storePurchaseId(const Call& call) {
    constexpr std::size_t kMaxLength = 128;
    std::string id = call.text("purchaseId");
    // An id of 128 characters passes and one of 129 does not. Bytes outside printable ASCII fail
    // whether char is signed, where they are below the space, or unsigned, where they are above
    // the tilde.
    require(id.size() <= kMaxLength && std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; }),
            Refusal::Invalid);
    return id;
}

void creditGoldPack(Call& call) {
    // The dereference relies on call.code letting through just the codes in GoldPacks, so each
    // code in that range needs a pack in the table.
    const tables::GoldPack& pack = *tables::findGoldPack(call.code("itemCode", item::GoldPacks));
    // The game reports a purchase until it hears back, so a repeat is no error. A balance that cannot take the gold
    // keeps the purchase owed, where an invalid one would let the game drop it.
    if (call.database.recordStorePurchase(storePurchaseId(call)))
        call.gain(gold(pack.gold), Refusal::NotAllowed);
    // Reported for a repeat as well, so the game learns its balance even when the first reply was
    // lost.
    call.report({Gold});
}

// The pack is never held as an item: its contents go straight to the currency. The caller's range
// has to match the currency, since nothing here compares them.
void buyPack(Call& call, item::Range packs, int currency) {
    const int pack = call.code("itemCode", packs);
    call.pay(priceOf(pack));
    call.gain({currency, tables::amountOf(pack)});
    call.report({currency, Gold});
}

void buyCoins(Call& call) {
    buyPack(call, item::CoinPacks, Coins);
}

void buyCharms(Call& call) {
    buyPack(call, item::SingleCharmPacks, SingleCharms);
}

void openTreasureBox(Call& call) {
    namespace item_type = jolvak::item_type;
    const TreasureBox& box = call.row("itemCode", kTreasureBoxes);
    const int prize = call.number("winItemCode");
    // The prize is named by the request, so it must lie in one of the ranges of the box that is
    // being paid for.
    require(std::ranges::any_of(box.prizes, [&](item::Range range) { return range.contains(prize); }),
            Refusal::Invalid);
    call.pay(box.keyPrice);

    const auto describe = [&](int type, int code, int count) {
        call.reply["itemType"] = type;
        call.reply["itemCode"] = code;
        call.reply["itemCount"] = count;
    };
    // Set before the prize is given: raisePet writes the pet's code over this 0, and with other
    // prizes it stays.
    call.reply["petCode"] = 0;
    if (item::Pets.contains(prize)) {
        raisePet(call, prize);
        // A pet is told by petCode alone, so the item's code and count are 0.
        describe(item_type::Pet, 0, 0);
    } else if (item::StrongItems.contains(prize)) {
        call.account.items[item::StrongItemSlot] = prize;
        describe(item_type::StrongItem, prize, 1);
    } else {
        // Gained first, so that the count described includes the new item.
        call.gain({prize, 1});
        describe(item_type::RunItem, prize, call.account.count(prize));
    }
    call.report({Coins, Gold});
}

// Runs

bool runUses(const Account& account, int runItem) {
    // The amulet is used up when the account has at least two heroes; with one it is kept for a
    // later run.
    if (runItem == item::RelayAmulet)
        return owned(account, item::Heroes).size() > 1;
    // An item that the equipped strong item replaces is not taken, so the player keeps it.
    return !item::isReplacedBy(runItem, account.count(item::StrongItemSlot));
}

/// A run that was left without a result is given up by the next. A hero's trial sends no result, so it opens none.
void beginRun(Account& account, bool sendsResult) {
    account.runOpen = sendsResult;
    // Forgotten so that endRun cannot accept an earlier run's result as a repeat. After a trial
    // there is neither an open run nor a last result, and any result is refused.
    account.lastResult.clear();
}

void startTrial(Call& call) {
    call.pay({SingleCharms, 1});
    beginRun(call.account, false);
    // Left empty: a trial costs a charm but takes no items, and the slot keeps its strong item.
    newList(call, "itemCodes");
    listItems(call);
    reportCharms(call);
}

void startRun(Call& call) {
    call.pay({SingleCharms, 1});
    Json::Value& taken = newList(call, "itemCodes");
    // One of each used item is paid, however many are held: a count of 3 leaves 2.
    for (const int code : owned(call.account, item::RunItems)) {
        if (runUses(call.account, code)) {
            call.pay({code, 1});
            taken.append(std::to_string(code));
        }
    }
    if (call.account.count(item::StrongItemSlot) > 0)
        taken.append(std::to_string(item::StrongItemSlot));
    // Emptied after the loop, because runUses reads the slot to decide what is replaced, and
    // before listItems, which must show what is left.
    call.account.items.erase(item::StrongItemSlot);
    beginRun(call.account, true);
    listItems(call);
    reportCharms(call);
}

void buyContinue(Call& call) {
    // The offer is charged and nothing is added to the account; the open run goes on until endRun.
    call.pay(call.row("itemCode", kContinueOffers).price);
    call.report({Coins, Gold});
}

void endRun(Call& call) {
    Account& account = call.account;
    const int score = call.number("score");
    const int coinsTaken = call.number("takeCoin");
    // The game sends a result again when anything after it fails; it must get through, and count once.
    const std::string result = fmt::format("{} {} {} {} {}", score, coinsTaken, call.number("distance"),
                                           call.number("height"), call.number("combo"));
    // The first result closes the run and is remembered. A repeat finds the run closed and passes
    // only if all five numbers match, so its coins and count are not added again.
    if (account.runOpen) {
        // Tested before the increment, which would overflow at the largest int.
        require(account.results < std::numeric_limits<int>::max(), Refusal::Invalid);
        ++account.results;
        call.gain(coins(coinsTaken));
        account.runOpen = false;
        account.lastResult = result;
    } else {
        require(!account.lastResult.empty() && account.lastResult == result);
    }
    account.picture = call.number("userImage");
    const int hero = call.code("chaCode", item::Heroes);
    // 0 stands for a run without a pet and is taken before the range check.
    const int pet = call.number("petCode") == 0 ? 0 : call.code("petCode", item::Pets);
    // The hero and pet kept are those of the best run, as the ranking shows them. An equal score
    // changes nothing, so neither does a repeated result.
    if (score > account.bestScore) {
        account.bestScore = score;
        account.hero = hero;
        account.pet = pet;
    }
    call.report({Coins});
}

// Rewards

void claimAchievement(Call& call) {
    const int code = call.code("achieveCode", item::Achievements);
    // The achievement's code is kept as an owned item, which marks it as claimed: a second claim
    // is refused here, and listAchievements reads the same mark.
    require(call.account.count(code) == 0);
    call.gain({code, 1});
    call.gain(achievementReward(code));
    call.report({Coins, Gold});
}

void receivePost(Call& call) {
    // Taking the post out of the account also gives the gift to this handle, so it can still be
    // read below, while a second request finds no such post.
    const auto post = call.account.posts.extract(call.number("postNum"));
    require(!post.empty());
    call.gain(post.mapped());
    call.report({Coins, Gold, SingleCharms});
}

// Purchases and run starts

/// How many outcomes are kept for each account, the newest. By count rather than by age, since a clock put forward
/// and back would otherwise forget them all, and a copied body would be carried out again.
constexpr int kKeptOutcomes = 1000;

/// What a repeated body is known by.
enum class Key {
    PurchaseKey,
    /// The envelope's own: a run's start carries no purchase key, and its request code is as unique.
    RequestCode,
};

std::string keyOf(const Call& call, Key key) {
    // Both kinds of key are looked up in the same outcomes. The prefix keeps request code 42,
    // stored as "run 42", from matching purchase key 42.
    return key == Key::PurchaseKey ? call.text("purchaseKey") : "run " + call.text("requestCode");
}

// Gives one line, with an object's members sorted by name as jsoncpp holds them, so their order in
// the request does not matter. Bodies are compared by a digest of this text: other settings here
// would make repeats of stored requests look like different bodies.
std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value parseStored(const std::string& text) {
    // The text is what compact wrote; jsoncpp's >> throws on anything that is not JSON.
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

/// A request seen before gets the reply that the first one got, refusals included, and changes nothing: the game
/// sends the same body again when a reply is lost, and a copied request charges nothing. The same key with another
/// body is refused, since neither outcome would be true of it.
template <void (*carryOut)(Call&), Key key = Key::PurchaseKey>
void once(Call& call) {
    Database& database = call.database;
    const std::string known = keyOf(call, key);
    const std::string body = compact(call.request);
    if (const std::optional<Database::Outcome> outcome = database.findOutcome(call.account, known)) {
        // An outcome stored without a digest has nothing to compare and is answered by its key
        // alone.
        require(outcome->bodyDigest.empty() || outcome->bodyDigest == digest(body), Refusal::KeyReused);
        call.reply = parseStored(outcome->reply);
        return;
    }
    // The reply starts out with the success status; a refusal is told by its last digit.
    std::string status = call.reply["serverStatus"].asString();
    // The savepoint is the database's, while this account is in memory and may already be partly
    // changed when a refusal comes, for example paid but not yet given the item.
    const Account before = call.account;
    try {
        // Only a Refusal becomes a stored reply. Another exception leaves this function before
        // anything is recorded, so the same key can be tried again.
        database.savepoint([&] { carryOut(call); });
    } catch (const Refusal refusal) {
        call.account = before;
        // A refusal's value is the character itself: one with the value '3' would turn ALS0000
        // into ALS0003.
        status.back() = static_cast<char>(refusal);
        // The whole reply is replaced, which drops members that carryOut had filled in before it
        // was refused.
        call.reply = object({{"serverStatus", status}});
    }
    database.recordOutcome(call.account, known, body, call.reply["serverStatus"].asString(), compact(call.reply),
                           call.now);
    // Done after recording, so the new outcome counts among those kept.
    database.forgetOutcomesBeyond(call.account, kKeptOutcomes);
}

// clang-format off
constexpr Route kRoutes[] = {
    {"Account/CheckUUID",           "AAC0000", "AAS0000", Access::Device,   checkDevice},
    {"Account/CheckName",           "AAC1000", "AAS1000", Access::Device,   checkName},
    {"Account/Auth",                "AAC2000", "AAS2000", Access::Device,   authenticate},
    {"User/BaseInfo",               "ADC0000", "ADS0000", Access::Player,   baseInfo},
    {"User/GlobalRankingList",      "AEC0000", "AES0000", Access::Player,   listRanking},
    {"User/UserItemList",           "AOC0000", "AOS0000", Access::Player,   listItems},
    {"Character/CharacterList",     "AFC0000", "AFS0000", Access::Player,   listHeroes},
    {"Character/PurchaseCharacter", "AGC0000", "AGS0000", Access::Player,   once<buyHero>},
    {"Character/UpgradeCharacter",  "AHC0000", "AHS0000", Access::Player,   once<upgradeHero>},
    {"Pet/PetList",                 "AKC0000", "AKS0000", Access::Player,   listPets},
    {"Pet/PurchasePet",             "ALC0000", "ALS0000", Access::Player,   once<drawPet>},
    {"Pet/UpgradePet",              "AMC0000", "AMS0000", Access::Player,   once<upgradePet>},
    {"Shop/GoldItemList",           "AQC1000", "AQS1000", Access::Player,   listGoldPacks},
    {"Shop/PurchaseGold",           "AQC0000", "AQS0000", Access::Player,   creditGoldPack},
    {"Shop/PurchaseGameItem",       "APC0000", "APS0000", Access::Player,   once<buyRunItem>},
    {"Shop/PurchaseGameEndItem",    "APC1000", "APS1000", Access::Player,   once<buyContinue>},
    {"Shop/PurchaseRandomBox",      "APC2000", "APS2000", Access::Player,   once<openTreasureBox>},
    {"Shop/PurchaseCoin",           "ARC0000", "ARS0000", Access::Player,   once<buyCoins>},
    {"Shop/PurchasePlayPoint",      "ASC0000", "ASS0000", Access::Player,   once<buyCharms>},
    {"Game/GameStart2",             "AYC0000", "AYS0000", Access::Player,   once<startRun, Key::RequestCode>},
    {"Game/GameStart2",             "AYC0001", "AYS0000", Access::Player,   once<startTrial, Key::RequestCode>},
    {"Game/GameEnd",                "AZC0000", "AZS0000", Access::Player,   endRun},
    {"Achieve/AchieveList",         "ATC1000", "ATS1000", Access::Player,   listAchievements},
    {"Achieve/AchieveReward",       "ATC0000", "ATS0000", Access::Player,   claimAchievement},
    {"Post/PostList",               "AUC0000", "AUS0000", Access::Player,   listPosts},
    {"Post/ReceivePost",            "AVC0000", "AVS0000", Access::Player,   receivePost},
};
// clang-format on

} // namespace

// Both values are needed, since a path can have several routes: Game/GameStart2 leads to startRun
// with AYC0000 and to startTrial with AYC0001. The pointer is into a constant table and stays
// valid as long as the program runs.
const Route* findRoute(std::string_view path, std::string_view clientStatus) {
    const Route* found = std::ranges::find_if(
        kRoutes, [&](const Route& route) { return route.path == path && route.clientStatus == clientStatus; });
    return found == std::end(kRoutes) ? nullptr : found;
}

} // namespace server
