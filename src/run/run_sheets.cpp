#include "run/run_sheets.h"

#include "run/run_party.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

constexpr const char* kCommonSheets[] = {
    "GamePopup",  "GameTutorial", "GameHUD",    "GameHeight",   "Dosa",     "BackCoin",     "HeroCommon",
    "BackCommon", "Plates",       "Background", "FX_Common",    "FX_Jump",  "FX_Fever",     "FX_ItemFever",
    "FX_Red",     "FX_RedBatch",  "FX_Blue",    "FX_BlueBatch", "FX_Green", "FX_GreenBatch"};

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
    for (const CharacterNumber hero : {kTutorialHero, lineup.heroNumber, lineup.relayHeroNumber}) {
        if (hero != 0)
            add(fmt::format("Hero{:02}", hero));
    }
    if (lineup.petNumber > 0)
        add("Pet");
    for (const char* name : kCommonSheets)
        add(name);
    return sheets;
}

} // namespace jolvak
