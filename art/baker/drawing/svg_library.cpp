/*
 * Loads SVG files once each and finds elements in them by id or by reference. Both find and follow
 * end in load, which parses a file on first use and keeps it. The elements returned point into
 * those kept documents, so they must not outlive the library.
 */
#include "art/baker/drawing/svg_library.h"

#include <algorithm>

namespace baker {

SvgLibrary::Element SvgLibrary::find(const fs::path& file, const std::string& id) {
    const Source& source = load(file);
    if (id.empty())
        return {file, source.document.document_element()};
    const auto found = source.byId.find(id);
    if (found == source.byId.end())
        fail("no id \"{}\" in {}", id, file.string());
    return {file, found->second};
}

SvgLibrary::Element SvgLibrary::follow(const std::string& reference, const fs::path& from) {
    const size_t hash = reference.find('#');
    // "#a" stays in the same file, "b.svg#a" leads to another, and "b.svg" alone means its root
    // element.
    return find(hash == 0 ? from : locate(reference.substr(0, hash), from, artRoot),
                hash == std::string::npos ? "" : reference.substr(hash + 1));
}

const SvgLibrary::Source& SvgLibrary::load(const fs::path& file) {
    // Held while parsing, so two threads do not load the same file twice. The reference returned
    // outlives the lock, so stored entries must not be replaced or erased.
    const std::lock_guard lock(mutex);
    if (const auto found = sources.find(file.native()); found != sources.end())
        return found->second;

    const std::string text = readFile(file);
    Source source;
    if (const pugi::xml_parse_result result = source.document.load_string(text.c_str()); !result)
        fail("{}:{}: {}", file.string(), 1 + std::ranges::count(text.substr(0, result.offset), '\n'),
             result.description());
    // For a duplicate id, emplace keeps the first element.
    for (const pugi::xpath_node& named : source.document.select_nodes("//*[@id]"))
        source.byId.emplace(named.node().attribute("id").value(), named.node());
    return sources[file.native()] = std::move(source);
}

} // namespace baker
