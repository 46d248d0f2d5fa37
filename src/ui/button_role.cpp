/*
 * Reads a button's role from its caption and derives the picture's name from that role.
 */
#include "ui/button_role.h"

#include <algorithm>
#include <array>

namespace jolvak {
namespace {

constexpr std::array<std::string_view, 3> kCancellingWords = {"取消", "关闭", "거부"};
constexpr std::string_view kCancelState = "_cancel";

} // namespace

ButtonRole roleOfCaption(std::string_view caption) {
    std::string word(caption);
    // Removes ASCII spaces only; in UTF-8 that byte is not part of a longer character.
    std::erase(word, ' ');
    return std::ranges::find(kCancellingWords, word) != kCancellingWords.end() ? ButtonRole::Cancel
                                                                               : ButtonRole::Confirm;
}

// With no dot, `min` turns `npos` into the length, so the suffix goes at the end.
std::string frameForRole(std::string_view frame, ButtonRole role) {
    std::string name(frame);
    if (role == ButtonRole::Cancel)
        name.insert(std::min(name.rfind('.'), name.size()), kCancelState);
    return name;
}

} // namespace jolvak
