// The text and time helpers of the SOAP client.
#pragma once

#include "state/util/date_time.h"
#include "state/util/old_containers.h"

#include <string>
#include <string_view>

namespace jolvak::CUtilEtc {

/// Now, in seconds since the epoch.
std::time_t GetTime();
CTime Get_TimeToDate(std::string_view text);

/// Letters, digits, "-" and "." stay; every other byte becomes "%XX".
std::string url_encode(std::string_view text);
/// Also turns "+" into a blank. A "%" without two hexadecimal digits stays.
std::string url_decode(std::string_view text);

/// Makes a text unreadable at a glance, as pairs of hexadecimal digits. It keeps no secret.
std::string EncodingSimple(std::string_view text);
/// Empty for anything that `EncodingSimple` cannot have made.
std::string DecodingSimple(std::string_view digits);

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// Where occurrence number `skip`, from 0, stands; with fewer the last one, with none 0.
int FindCharFromString(char wanted, std::string_view text, int skip);

/// Returns the number of replacements.
int ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// A token is the text between the first `open` and the next `close`.
std::string CFG_CopyToken(std::string_view text, std::string_view open, std::string_view close);
/// Also removes the token and its markers from the text.
std::string CFG_GetToken(std::string& text, std::string_view open, std::string_view close);
bool CFG_ReplaceToken(std::string& text, std::string_view open, std::string_view close, std::string_view token);

/// Splits "/name [first] [second]". False for a line that does not start with a slash and a name.
bool CFG_Parsing(std::string_view line, std::string& name, CStringArray& values);

/// Appends the lines of the data, without their indentation, with tabs as blanks and cut at 511 characters.
void DataToStringArray(const char* data, int length, CStringArray& lines);

/// The number between "tu000_" and ".jpg", or 0.
int GetImagePathToNum(std::string_view path);

} // namespace jolvak::CUtilEtc
