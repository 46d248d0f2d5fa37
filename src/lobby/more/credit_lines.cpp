/*
 * Flattens a fixed table of paragraphs into the lines of the credits, from the top down. For each
 * paragraph, creditLines gives out the title, the names that are filled in and an empty line; the
 * line with the player's name follows the last paragraph. The table holds only views, but each
 * line gets its own copy of the text, so the result doesn't depend on how long the caller's
 * nickName lives.
 */
#include "lobby/more/credit_lines.h"

#include <fmt/core.h>

#include <array>

namespace jolvak {
namespace {

constexpr float kHeadline = 35;
constexpr float kSection = 30;
constexpr float kRole = 25;
constexpr float kName = 20;

constexpr std::string_view kContributors = "The Jolvak contributors";

/// An empty line follows each.
struct Paragraph {
    std::string_view title;
    // Four names at most. Places left over give no line, and a longer list goes on in a further
    // paragraph with an empty title, as the special thanks do.
    std::array<std::string_view, 4> names{};
    float titleSize = kRole;
};

constexpr Paragraph kParagraphs[] = {
    {"<STAFF>", {}, kHeadline},

    {"Made by the Jolvak project", {}, kSection},
    {"CEO", {kContributors}},
    {"LEAD GAME DESIGN", {kContributors}},
    {"LEAD CLIENT PROGRAMMING", {kContributors}},
    {"CLIENT PROGRAMMING", {kContributors, "with SDL2"}},
    {"LEAD SERVER PROGRAMMING", {kContributors}},
    {"LEAD ARTWORK", {kContributors}},

    {"Published by the Jolvak project", {}, kSection},
    {"CEO", {kContributors}},
    {"MOBILE BUSINESS DIRECTOR ", {kContributors}},
    {"SERVICE STRATEGY DEP. GENERAL MANAGER", {kContributors}},
    {"BUSINESS PROJECT MANAGER / MARKETING", {kContributors, "and everyone who tells a friend"}},
    {"GAME PR", {kContributors}},
    {"LEAD GAME MANAGEMENT", {kContributors}},
    {"GAME MANAGEMENT", {kContributors, "with SQLite"}},
    {"LEAD QUALITY ASSURANCE", {kContributors}},
    {"QUALITY ASSURANCE", {kContributors, "with GoogleTest and Google Benchmark"}},
    {"LEAD NETWORK SUPPORT", {kContributors}},
    {"NETWORK SUPPORT", {kContributors, "with libcurl"}},
    {"LEAD WEB SERVICE SUPPORT", {kContributors}},
    {"WEB SERVICE SUPPORT", {kContributors, "with Boost.Beast", "JsonCpp", "OpenSSL"}},
    {"LEAD SOUND / EFFECT", {kContributors}},
    {"SOUND / EFFECT", {kContributors}},
    {"ARTWORK SUPPORT", {kContributors, "with librsvg", "cairo", "stb_rect_pack"}},

    {"SPECIAL THANKS TO", {"SDL2_image", "SDL2_ttf", "SDL2_mixer", "OpenJDK"}},
    {{}, {"fmt and CLI11", "pugixml, zlib and libb64"}},
    {{}, {"abcMIDI", "FluidSynth", "the Fluid General MIDI sound font", "SoX and LAME"}},
    {{}, {"Lettering:", "Noto Sans CJK", "SIL Open Font License 1.1"}},
};

} // namespace

std::vector<CreditLine> creditLines(std::string_view nickName) {
    std::vector<CreditLine> lines;
    // "CLIENT PROGRAMMING" with its two names gives one line of size 25 and two of size 20; its
    // two unused places add nothing.
    const auto addIfAny = [&lines](std::string_view text, float fontSize) {
        if (!text.empty())
            lines.push_back({std::string(text), fontSize});
    };
    for (const Paragraph& paragraph : kParagraphs) {
        addIfAny(paragraph.title, paragraph.titleSize);
        for (const std::string_view name : paragraph.names)
            addIfAny(name, kName);
        // Pushed directly, since addIfAny would drop an empty text.
        lines.push_back({"", kName});
    }
    // The only line that isn't white. With an empty nickName the quotes stand empty.
    lines.push_back({fmt::format("AND YOU, \"{}\"", nickName), kRole, {255, 255, 0}});
    return lines;
}

} // namespace jolvak
