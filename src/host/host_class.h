// The name of the host's Java class.
#pragma once

namespace jolvak {

inline constexpr const char* kJNIPakageName = "com/vevozudevir/jolvakkakao/NewJolVak";

} // namespace jolvak
