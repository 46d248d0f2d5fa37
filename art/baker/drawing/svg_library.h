// The SVG sources, each parsed once and shared by all threads.
#pragma once

#include "art/baker/support.h"

#include <pugixml.hpp>

#include <map>
#include <mutex>

namespace baker {

class SvgLibrary {
public:
    struct Element {
        fs::path file;
        pugi::xml_node node;
    };

    explicit SvgLibrary(fs::path artRoot) : artRoot(std::move(artRoot)) {}

    /// An empty id stands for the whole file.
    Element find(const fs::path& file, const std::string& id);
    /// "#id" or "other.svg#id", as written in the file `from`.
    Element follow(const std::string& reference, const fs::path& from);

private:
    struct Source {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> byId;
    };

    const Source& load(const fs::path& file);

    fs::path artRoot;
    std::mutex mutex;
    std::map<std::string, Source> sources;
};

} // namespace baker
