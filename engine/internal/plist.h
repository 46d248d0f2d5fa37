// Reading XML property lists.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string_view>

namespace engine::plist {

/// The outermost dictionary; empty when the file cannot be read.
inline pugi::xml_node load(pugi::xml_document& document, const std::filesystem::path& file) {
    // The result is not checked: when the elements are absent, the lookups give a null node. Nodes
    // point into `document`, which must outlive them.
    document.load_file(file.c_str());
    return document.child("plist").child("dict");
}

inline pugi::xml_node value(pugi::xml_node dictionary, std::string_view name) {
    // Keys and values are siblings in turn. An unknown name gives a null node, which reads as the
    // fallback or as false.
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value())
            return key.next_sibling();
    }
    return {};
}

inline float number(pugi::xml_node dictionary, std::string_view name, float fallback = 0) {
    return value(dictionary, name).text().as_float(fallback);
}

inline bool flag(pugi::xml_node dictionary, std::string_view name) {
    // A boolean is an element named for its value, with no text.
    return std::string_view(value(dictionary, name).name()) == "true";
}

} // namespace engine::plist
