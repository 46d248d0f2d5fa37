// Numbers to text and back, and the characters of a text.
#pragma once

#include <string>
#include <string_view>

namespace jolvak {

std::string _IntToString(int value);

/// The number that a text starts with, after any blanks: "12ab" gives 12. 0 when there is none or it does not fit.
int toInt(std::string_view text);

/// Puts a number in place of the "%d" of a catalogue text. Any other percent sign stays.
std::string fillNumber(std::string_view text, int value);

/// A character that puts no ink on the screen, by Unicode's data: a space of any width, a line break, a control, a
/// format character, a code point that a font may ignore or that has no character, or a symbol drawn blank.
bool isBlankCharacter(char32_t character);

namespace StringTools {

/// 1045670 gives "1,045,670".
std::string getCommaString(int value);

/// Puts `separator` before every group of `every` characters counted from the end, but not at the start.
std::string insert_separator(std::string text, char separator, int every);

} // namespace StringTools
} // namespace jolvak
