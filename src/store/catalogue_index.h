// Turns the flat catalogues into definitions and lists by type.
#pragma once

namespace jolvak {

struct Catalogues;
struct ObjectDefinition;

/// The defaults suit the built-in content. Content from the SOAP server brings its own heroes and is listed whole.
struct IndexOptions {
    bool definesHeroes = false;
    bool leavesOutAchievements = true;
    bool sorts = true; ///< pets and achievements, by code
};

/// Appends to what is there; only the five item-effect views are emptied first.
void indexCatalogues(Catalogues& content, IndexOptions options = {});

/// The order of the sorted lists: by id text.
bool comesBefore(const ObjectDefinition* first, const ObjectDefinition* second);

} // namespace jolvak
