// The key-value settings store, kept in the writable directory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.xml";

    bool contains(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInteger(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInteger(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// Writes the file, atomically, if anything has changed.
    void flush();

    /// Forgets what is in memory and reads the file. A damaged one is reported and set aside.
    void load();

private:
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

Settings& settings();

} // namespace engine
