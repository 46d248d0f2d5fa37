// What pressing a button means, which its look must tell: go on, or back out. A button that backs out wears the
// second state of its picture, the frame of the same name with "_cancel" before its extension.
#pragma once

#include <string>
#include <string_view>

namespace jolvak {

enum class ButtonRole { Confirm, Cancel };

/// By what the caption says: "取 消", "关闭", "거부" and their like back out; blanks of any width between letters do
/// not count.
ButtonRole roleOfCaption(std::string_view caption);

/// The picture that a button of `frame` shows in `role`.
std::string frameForRole(std::string_view frame, ButtonRole role);

} // namespace jolvak
