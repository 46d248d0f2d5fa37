#include "run/run_sheets.h"

#include "engine/pictures/texture.h"
#include "run/run_party.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace jolvak {
namespace {

// The graphics device has no room for all of them, and takes them in this order: the rest wait until they are drawn.
constexpr const char* kClimbSheets[] = {"GameHUD", "GameHeight", "Dosa",      "BackCoin", "HeroCommon", "BackCommon",
                                        "Plates",  "Background", "FX_Common", "FX_Jump",  kPopUpSheet,  kResultSheet};
constexpr const char* kOccasionalSheets[] = {"FX_Fever",     "FX_ItemFever", "FX_Red",        "FX_RedBatch", "FX_Blue",
                                             "FX_BlueBatch", "FX_Green",     "FX_GreenBatch", "GameTutorial"};

} // namespace

std::vector<std::string> sheetsOf(const Lineup& lineup) {
    // The tutorial shows the first hero, whoever plays.
    constexpr CharacterNumber kTutorialHero = 1;
    std::vector<std::string> sheets;
    const auto add = [&](std::string_view name) {
        std::string file = fmt::format("Images/{}.plist", name);
        if (std::ranges::count(sheets, file) == 0)
            sheets.push_back(std::move(file));
    };
    const auto addHero = [&](CharacterNumber hero) {
        if (hero != 0)
            add(heroSheet(hero));
    };
    addHero(lineup.heroNumber);
    if (lineup.petNumber > 0)
        add(petSheet(lineup.petNumber));
    std::ranges::for_each(kClimbSheets, add);
    std::ranges::for_each(kOccasionalSheets, add);
    addHero(lineup.relayHeroNumber);
    addHero(kTutorialHero);
    return sheets;
}

std::string heroSheet(CharacterNumber hero) {
    return fmt::format("Hero{:02}", hero);
}

std::string petSheet(int petNumber) {
    return fmt::format("Pet{:02}", petNumber);
}

void prepareSheets(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (!name.empty())
            prepareSheet(name);
    }
}

void prepareClimbSheets(const RunParty& party) {
    prepareSheet(heroSheet(party.heroNumber()));
    if (party.hasPet())
        prepareSheet(petSheet(party.petNumber()));
    for (const std::string_view name : kClimbSheets)
        prepareSheet(name);
}

void preparePopUpSheets(const RunParty& party) {
    prepareSheet(kPopUpSheet);
    if (party.isTrialRun())
        prepareSheet(kResultSheet);
}

void prepareSheet(std::string_view name) {
    // Called for many sheets every frame: the buffer keeps a short name off the heap.
    fmt::memory_buffer file;
    fmt::format_to(std::back_inserter(file), "Images/{}.png", name);
    engine::textureCache().prepare({file.data(), file.size()});
}

} // namespace jolvak
