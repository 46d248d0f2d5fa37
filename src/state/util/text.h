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

/// A character that changes the direction in which the text around it reads.
bool isDirectionControl(char32_t character);

/// The characters as a label draws them: a letter that the font lacks as its letter and marks, where the font has
/// those.
std::u32string asDrawn(std::u32string_view characters);

/// What a character may be in a name, by what the game's font draws of it and what Unicode says of it.
enum class NameCharacter {
    Shown,  ///< drawn with ink and a width of its own
    Mark,   ///< drawn with ink over the character before it
    Blank,  ///< a space between words, drawn as a gap
    Hidden, ///< drawn as nothing, or as something that Unicode says is not there
};
NameCharacter nameCharacterOf(char32_t character);

/// Why a text would not stand as a name of its own where other players see it.
enum class NameFault {
    None,
    Malformed,      ///< not well-formed UTF-8
    Blank,          ///< no character of it shows on its own, or it has none
    TurnsDirection, ///< it can read as another name, written backwards
    NotDrawn,       ///< a character of it is hidden, or a mark stands on no character that shows
};
NameFault faultOfName(std::string_view name);

namespace StringTools {

/// 1045670 gives "1,045,670".
std::string getCommaString(int value);

/// Puts `separator` before every group of `every` characters counted from the end, but not at the start.
std::string insert_separator(std::string text, char separator, int every);

} // namespace StringTools
} // namespace jolvak
