/*
 * Keeps every setting as text in a map and converts numbers and booleans on the way in and out.
 * Setters touch only memory and mark the store as changed; flush writes it out as XML, and load
 * replaces it, dropping changes not yet flushed.
 */
#include "engine/platform/settings.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path settingsFile() {
    return files::writableDirectory() / Settings::kFileName;
}

} // namespace

Settings& settings() {
    static Settings instance;
    return instance;
}

bool Settings::contains(std::string_view key) const {
    return values.contains(key);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    // The fallback serves only a missing key; a stored text other than "true", such as "1", reads
    // as false.
    return contains(key) ? getString(key) == "true" : fallback;
}

int Settings::getInteger(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = fallback;
    // On failure from_chars leaves `value` alone, so a missing key, "abc" or a number too large
    // for an int gives the fallback, while "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInteger(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // `isNew` matters when an empty text is stored under a new key: it equals the fresh entry, yet
    // must still be written.
    changed = changed || isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    // With no writable directory the change stays marked, so a later flush can still save it.
    if (!changed || files::writableDirectory().empty())
        return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("setting");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    // A failed write leaves the store marked as changed, and the next flush tries again.
    changed = !files::writeAtomically(settingsFile(), text.str());
    if (changed)
        log::error("Cannot write {}", settingsFile().string());
}

void Settings::load() {
    values.clear();
    changed = false;
    const std::optional<std::string> text = files::read(settingsFile());
    if (!text)
        return;

    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size()) || !document.child("settings")) {
        // Moved out of the way so that the next flush does not overwrite it.
        const auto aside = files::setAside(settingsFile());
        log::error("The settings are damaged and start afresh; the old file is now {}",
                   aside ? aside->string() : "where it was");
        return;
    }
    for (const pugi::xml_node entry : document.child("settings").children("setting"))
        values[entry.attribute("key").value()] = entry.attribute("value").value();
}

} // namespace engine
