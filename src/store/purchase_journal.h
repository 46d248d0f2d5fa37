// A small file of its own for the paid purchases that the local store's file would not take.
#pragma once

#include "store/pending_purchases.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace jolvak::purchase_journal {

inline constexpr const char* kFileName = "purchases.journal";
/// Ends the name of a journal kept as damaged once every entry that it gave is held elsewhere: no start reads it.
inline constexpr const char* kReadSuffix = ".read";

std::filesystem::path file();

struct Contents {
    std::vector<StorePurchase> purchases; ///< the entries that check out
    bool isWhole = true;                  ///< every byte belongs to one of them
};
/// None when there is no journal. A damaged one is logged and stays where it is, so that every start reads it again
/// until a whole one holds what it gave; one that cannot be read gives nothing, is not whole, and is not replaced.
std::optional<Contents> readContents();
/// The entries of `readContents`.
std::optional<std::vector<StorePurchase>> read();
/// Replaces the whole journal in one step that a kill or a power cut cannot tear. The bytes of a damaged one are first
/// kept under a second name, once; one that cannot be read is left as it is, and false.
bool write(const std::vector<StorePurchase>& purchases);
/// Once the local store holds what it held.
bool remove();

/// The journals that an earlier build set aside as damaged as soon as it read them, whether or not another file held
/// their entries yet: every start reads them until `retire`.
struct SetAside {
    std::vector<std::filesystem::path> files;
    std::vector<StorePurchase> purchases; ///< what they give, the first of each id
};
SetAside readSetAside();
/// Once another file holds every entry that they gave, or the server has settled it: they are kept, and read no more.
/// Each gets `kReadSuffix`, never in place of another file, once the folder's earlier changes are on the disk.
void retire(const std::vector<std::filesystem::path>& files);

} // namespace jolvak::purchase_journal
