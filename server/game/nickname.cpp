#include "server/game/nickname.h"

#include "engine/text/unicode.h"
#include "engine/text/utf8.h"
#include "server/game/cipher.h"
#include "state/util/names.h"
#include "state/util/text.h"
#include "state/util/text_ink.h"

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace server {
namespace {

void check(UErrorCode status, std::string_view what) {
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("{}: {}", what, u_errorName(status)));
}

/// Made once: taking a skeleton only reads it, from any thread.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> opened(uspoof_open(&status), uspoof_close);
        check(status, "the spoof checker");
        return opened;
    }();
    return *checker;
}

/// The compatibility form of a text (NFKC): the confusables do not fold every full-width letter to its narrow form.
std::u32string compatible(std::u32string_view characters) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = icu::Normalizer2::getNFKCInstance(status);
    check(status, "the compatibility forms");
    const icu::UnicodeString folded = form->normalize(engine::text::unicodeOf(characters), status);
    check(status, "a compatibility form");
    return engine::text::charactersOf(folded);
}

/// For each character that the font draws as another, what they both count as. A character counts as its
/// compatibility form, so that one drawn as a full-width form counts as the narrow form too: the forms of each group
/// of look-alikes are joined, and all count as one of them.
const std::unordered_map<char32_t, std::u32string>& lookAlikeForms() {
    static const std::unordered_map<char32_t, std::u32string> forms = [] {
        std::map<std::u32string, std::u32string> joinedTo;
        const auto root = [&](std::u32string form) {
            for (auto next = joinedTo.find(form); next != joinedTo.end() && next->second != form;
                 next = joinedTo.find(form))
                form = next->second;
            return form;
        };
        // A form of several characters cannot be put in place of another, so it is the one that all count as.
        const auto isBefore = [](const std::u32string& one, const std::u32string& other) {
            return one.size() != other.size() ? one.size() > other.size() : one < other;
        };
        for (const jolvak::LookAlike& alike : jolvak::lookAlikes()) {
            std::u32string one = root(compatible({&alike.character, 1}));
            std::u32string other = root(compatible({&alike.first, 1}));
            joinedTo.try_emplace(one, one);
            joinedTo.try_emplace(other, other);
            if (isBefore(one, other))
                joinedTo[other] = one;
            else
                joinedTo[one] = other;
        }
        std::unordered_map<char32_t, std::u32string> result;
        for (const auto& [form, joined] : joinedTo) {
            if (form.size() == 1 && root(form) != form)
                result.emplace(form[0], root(form));
        }
        return result;
    }();
    return forms;
}

/// The name as the game draws it, in compatibility forms, each look-alike as what it counts as, without what it draws
/// as nothing.
icu::UnicodeString drawnPart(std::string_view name) {
    // As a label shows it: a malformed sequence is drawn as a question mark.
    std::u32string drawn = jolvak::asDrawn(engine::text::composed(engine::utf8::decode(name)));
    std::erase_if(drawn,
                  [](char32_t point) { return jolvak::nameCharacterOf(point) == jolvak::NameCharacter::Hidden; });
    const std::unordered_map<char32_t, std::u32string>& alike = lookAlikeForms();
    std::u32string counted;
    for (const char32_t character : compatible(drawn)) {
        const auto form = alike.find(character);
        counted += form != alike.end() ? form->second : std::u32string(1, character);
    }
    return engine::text::unicodeOf(counted);
}

/// Without the blanks at its ends, which show as nothing.
icu::UnicodeString trimmed(const icu::UnicodeString& name) {
    int32_t first = 0;
    while (first < name.length() && jolvak::isBlankCharacter(static_cast<char32_t>(name.char32At(first))))
        first = name.moveIndex32(first, 1);
    int32_t end = name.length();
    while (end > first) {
        const int32_t last = name.moveIndex32(end, -1);
        if (!jolvak::isBlankCharacter(static_cast<char32_t>(name.char32At(last))))
            break;
        end = last;
    }
    return {name, first, end - first};
}

/// Names that try every part of the rules: when a rule's answer on one of them changes, stored skeletons may change.
constexpr std::string_view kProbeNames[] = {
    // Case, blanks at the ends and inside.
    "keyer", "Keyer", "KEYER", " keyer ", "keyer\u3000", "\u00a0keyer", "k e y e r", "k\u3000e\u00a0y", "a\u2007b",
    // What shows as nothing, and what turns the direction.
    "keyer\u200b", "ke\u00adyer", "\u3164keyer", "keyer\u2060", "\u202ereyek", "ab\u202ecd",
    // Width and other scripts.
    "\uff4b\uff45\uff59\uff45\uff52", "k\u0435yer", "\u041a\u0415\u0423\u0415R", "\u039a\u0395\u03a5\u0395R",
    "\u2160\u2161", "\ufb01x", "\u5438\u8840\u9b3c", "\ud761\ud608\uadc0", "\u674e\u660e",
    // Marks, composed and not.
    "k\u00e9yer", "ke\u0301yer", "ke\u0301\u0301yer", "\u0301\u0301", "Dvo\u0159\u00e1k", "Dvor\u030c\u00e1k",
    "Pen\u0303a", "ali\u0307ce",
    // What the font draws alike: a radical and its character, a digit in a circle, waves and ellipses.
    "\u674e\u89d2", "\u6237\u53e3", "\u2780\u53f7", "\u5c0f\u660e\u301c", "a\u22efb",
    // What the font does not draw, what has no character, and what is not text.
    "alice\u0e01", "ali\u0628ce", "\u674e\u660e\u0e01", "alice\U00013000", "alice\ue000", "alice\U0001d159",
    "alice\ufffc", "alice\u0333", "alice\u1ab0", "\u5c0f\u50f5\u5c38\U0001f9db", "vamp\u0378", "vamp\uffff",
    "two\nlines", "\t", "bad\xff\xfe"};

} // namespace

bool isUsableName(std::string_view name) {
    constexpr std::size_t kMaxBytes = 32;
    return name.size() <= kMaxBytes && jolvak::faultOfName(name) == jolvak::NameFault::None;
}

std::string skeletonOf(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, trimmed(drawnPart(name)), skeleton, &status);
    check(status, "a name's skeleton");
    std::string text;
    return skeleton.toUTF8String(text);
}

std::string skeletonData(SkeletonRule rule) {
    UVersionInfo version;
    u_getVersion(version);
    char versionText[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(version, versionText);
    std::string answers = fmt::format("ICU {}\n", versionText);
    for (const std::string_view probe : kProbeNames)
        answers += rule(probe) + '\n';
    for (const jolvak::InkRange& range : jolvak::inkRanges())
        answers += fmt::format("{:X} {:X} {}\n", static_cast<std::uint32_t>(range.first),
                               static_cast<std::uint32_t>(range.last), static_cast<int>(range.ink));
    for (const jolvak::LookAlike& alike : jolvak::lookAlikes())
        answers += fmt::format("{:X} = {:X}\n", static_cast<std::uint32_t>(alike.character),
                               static_cast<std::uint32_t>(alike.first));
    return fmt::format("ICU {}, rules {}", versionText, digest(answers));
}

} // namespace server
