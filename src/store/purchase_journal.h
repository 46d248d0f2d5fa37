// A small file of its own for the paid purchases that the local store's file would not take.
#pragma once

#include "store/pending_purchases.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace jolvak::purchase_journal {

inline constexpr const char* kFileName = "purchases.journal";

std::filesystem::path file();

/// None when there is no journal. A damaged one is logged and set aside, and gives the entries that are still whole.
std::optional<std::vector<StorePurchase>> read();
/// Replaces the whole journal in one step that a kill or a power cut cannot tear.
bool write(const std::vector<StorePurchase>& purchases);
/// Once the local store holds what it held.
bool remove();

} // namespace jolvak::purchase_journal
