// The request counter, whose numbers make the request codes and purchase keys that the server answers once.
#pragma once

#include <filesystem>

namespace jolvak::request_counter {

/// The file in the writable directory. It is made once, while there is room, and then only written in place, so that a
/// full disk does not stop it.
std::filesystem::path file();

/// Counts one up and gives the number. A launch goes on past every number that any launch before it may have sent:
/// numbers are handed out from a block whose end is stored before the first of it is used.
int next();
/// As though `value` had been handed out: the next is one more.
void set(int value);

/// Whether the next number lies in a stored block; tries to store one when it does not. When false, the number might
/// have been sent by an earlier launch, and a request that the server answers once must not carry it.
bool isNextKept();

/// As at the start of a process.
void reset();

} // namespace jolvak::request_counter
