/*
 * Tells from a caption whether a button backs out, and names the frame for that role.
 */
#include "ui/buttons/button_role.h"

#include "engine/text/utf8.h"
#include "state/util/text.h"

#include <algorithm>
#include <array>

namespace jolvak {
namespace {

constexpr std::array<std::u32string_view, 3> kCancellingWords = {U"取消", U"关闭", U"거부"};
constexpr std::string_view kCancelState = "_cancel";

} // namespace

ButtonRole roleOfCaption(std::string_view caption) {
    // Works on whole code points, so that a wide blank, several bytes in UTF-8, is dropped as one
    // character.
    std::u32string word = engine::utf8::decode(caption);
    std::erase_if(word, isBlankCharacter);
    return std::ranges::find(kCancellingWords, word) != kCancellingWords.end() ? ButtonRole::Cancel
                                                                               : ButtonRole::Confirm;
}

// For Cancel, "box.png" becomes "box_cancel.png", and a name with no dot gets the suffix at its
// end. Confirm leaves it unchanged.
std::string frameForRole(std::string_view frame, ButtonRole role) {
    std::string name(frame);
    if (role == ButtonRole::Cancel)
        name.insert(std::min(name.rfind('.'), name.size()), kCancelState);
    return name;
}

} // namespace jolvak
