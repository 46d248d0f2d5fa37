/*
 * Turns a dialog's number into the name shown in its text. Each source reads the value in its own
 * way, as a catalogue code, a list row or an index, and gives nullopt when it finds no record.
 * withGroupedAmounts may then reshape the name, and fill puts it into the text. An empty string is
 * a valid name here, so callers must test for nullopt and not for emptiness.
 */
#include "ui/dialogs/subjects.h"

#include "state/dao.h"
#include "state/people/sample_data.h"
#include "state/util/text.h"
#include "ui/dialogs/confirm_actions.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak::subject {
namespace {

// The member pointer lets one null test serve every record type. A record whose field is empty
// still gives a name, an empty one.
template <class Record>
Name nameOf(const Record* record, std::string Record::*field) {
    return record ? Name(record->*field) : std::nullopt;
}

// Rows count from 1: with three rows, 3 reads index 2, while 0 and 4 give nothing.
Name sampleName(std::span<const defineGameData::SingleRow> rows, int rowFromOne) {
    return rowFromOne >= 1 && rowFromOne <= std::ssize(rows) ? Name(rows[rowFromOne - 1].nickName) : std::nullopt;
}

} // namespace

Name none(int) {
    return "";
}

Name number(int value) {
    return std::to_string(value);
}

Name charmKind(int value) {
    constexpr int kCouple = 2;
    return value == kCouple ? "커플" : "单人";
}

Name item(int code) {
    return nameOf(catalogues().itemEffDict.find(code), &VeltraItemEffDTO::strItemName);
}

Name product(int productId) {
    return nameOf(catalogues().pointItemDict.find(productId), &VeltraPointItemDTO::strProductName);
}

Name goldPack(int billCode) {
    // The server may sell a pack that the built-in catalogue has no name for.
    const Name description = nameOf(catalogues().cashItemDict.find(billCode), &VeltraCashItemDTO::strDesc);
    // The description decides whether the pack exists at all; the item name is preferred where
    // there is one.
    return description ? item(billCode).value_or(*description) : description;
}

Name mission(int slotCode) {
    // Two steps: the slot's attribute holds the code of the mission, and that code finds the
    // effect.
    const VeltraObjectEffDTO* effect = catalogues().objectEffDict.find(inventory().attribute(slotCode));
    return effect ? nameOf(VeltraMissionObjDTO::create(effect), &VeltraMissionObjDTO::strAccount) : std::nullopt;
}

Name rankedPlayer(int row) {
    const DAO& dao = *DAO::getInstance();
    const VeltraRankDTO* rank = elementAt(dao.rankings.veltraRankInfoAll, row);
    if (!rank)
        return std::nullopt;
    // The messenger's nickname wins over the name in the ranking, which serves for players who are
    // not in the friend dictionary.
    return nameOf(dao.messenger.kakaoAppFriendDict.find(rank->strUserName2), &KakaoDTO::nickName)
        .value_or(rank->strUserName);
}

Name sampleRanked(int rowFromOne) {
    return sampleName(defineGameData::getInstance()->getSingleRankingData(), rowFromOne);
}

Name sampleFriend(int rowFromOne) {
    return sampleName(defineGameData::getInstance()->getFriendData(), rowFromOne);
}

Name messengerFriend(int index) {
    return nameOf(DAO::getInstance()->getKakaoFriendData(index), &KakaoDTO::nickName);
}

Name requestedFriend(int index) {
    if (const std::optional<Party> other = otherPartyOfOpenMessage())
        return other->nickName;
    return nameOf(DAO::getGameFriendData(index), &VeltraUserDTO::strNickName);
}

Name withGroupedAmounts(const Name& name) {
    if (!name)
        return name;
    std::string grouped;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (auto start = name->begin(); start != name->end();) {
        // Splits the name into runs of digits and of other characters: "5000+500" gives "5000",
        // "+" and "500". The first character always matches itself, so each run has at least one
        // and the loop moves on. Bytes of multi-byte characters are not digits and pass through
        // unchanged.
        const auto end = std::find_if(start, name->end(), [&](char c) { return isDigit(c) != isDigit(*start); });
        const std::string run(start, end);
        grouped += isDigit(*start) ? StringTools::insert_separator(run, ',', 3) : run;
        start = end;
    }
    return grouped;
}

std::string fill(std::string_view text, const Name& name) {
    // The text is known only at run time, hence fmt::runtime; a literal brace in it must be
    // doubled. A text without "{}" ignores the name.
    return fmt::format(fmt::runtime(text), name.value_or(""));
}

} // namespace jolvak::subject
