#include "server/nickname.h"

#include "state/util/text.h"

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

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

/// The name as it reads: without the characters that a font may leave out, nor blanks at its ends.
icu::UnicodeString visiblePart(const icu::UnicodeString& name) {
    std::u32string kept;
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        if (const UChar32 point = name.char32At(at); !u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            kept.push_back(static_cast<char32_t>(point));
    }
    const auto first = std::ranges::find_if_not(kept, jolvak::isBlankCharacter);
    const auto last = std::find_if_not(kept.rbegin(), kept.rend(), jolvak::isBlankCharacter).base();
    const std::u32string part = first < last ? std::u32string(first, last) : std::u32string();
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(part.data()),
                                         static_cast<int32_t>(part.size()));
}

} // namespace

bool isUsableName(std::string_view name) {
    constexpr std::size_t kMaxBytes = 32;
    const std::optional<std::u32string> points = jolvak::codePointsOf(name);
    const auto breaksTheLine = [](char32_t point) {
        return (U_GET_GC_MASK(static_cast<UChar32>(point)) & (U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0;
    };
    return points && name.size() <= kMaxBytes && std::ranges::none_of(*points, breaksTheLine) &&
           jolvak::faultOfName(name) == jolvak::NameFault::None;
}

std::string skeletonOf(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    // The confusables do not fold every full-width letter to its narrow form; compatibility forms do.
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
    check(status, "the compatibility forms");
    const icu::UnicodeString folded = compatible->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))), status);
    check(status, "a name's compatibility form");
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, visiblePart(folded), skeleton, &status);
    check(status, "a name's skeleton");
    std::string text;
    return skeleton.toUTF8String(text);
}

std::string skeletonData() {
    // Raised whenever what is left out of a name before its skeleton is taken changes: 2 leaves out code points with
    // no character at its ends.
    constexpr int kRules = 2;
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(version, text);
    return fmt::format("ICU {}, rules {}", text, kRules);
}

} // namespace server
