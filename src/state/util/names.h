// What a text may be as a player's name, judged alike on the device and the server by what the game's font draws.
#pragma once

#include <string>
#include <string_view>

namespace jolvak {

/// A character that changes the direction in which the text around it reads.
bool isDirectionControl(char32_t character);

/// What a character may be in a name, by what the game's font draws of it and what Unicode says of it.
enum class NameCharacter {
    Shown,  ///< drawn with ink and a width of its own
    Mark,   ///< drawn with ink over the character before it
    Blank,  ///< a space between words, drawn as a gap
    Hidden, ///< drawn as nothing, or as something that Unicode says is not there
};
NameCharacter nameCharacterOf(char32_t character);

/// The name as it is judged and kept: Unicode's composed form (NFC), so that a letter typed as its parts is the letter.
/// A text that is not well-formed UTF-8 is returned as it is, for `faultOfName` to refuse.
std::string composedName(std::string_view name);

/// Why a text would not stand as a name of its own where other players see it.
enum class NameFault {
    None,
    Malformed,      ///< not well-formed UTF-8
    Blank,          ///< no character of it shows on its own, or it has none
    TurnsDirection, ///< it can read as another name, written backwards
    NotDrawn,       ///< a character of it is hidden, or it keeps a mark that composes with no letter before it
};
/// Judges the composed form of `name`.
NameFault faultOfName(std::string_view name);

} // namespace jolvak
