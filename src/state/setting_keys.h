// Every key that the game keeps in the engine's settings store.
#pragma once

#include <string>
#include <string_view>

namespace jolvak::setting {

// What the player has switched on or off.
constexpr std::string_view kBgmSound = "isBGMSound";
constexpr std::string_view kEffectSound = "isEffectSound";
constexpr std::string_view kReceiveMessage = "isReceiveMessage";
constexpr std::string_view kShowUiGuide = "isShowUiGuide";

// Signing in.
constexpr std::string_view kAgreement = "isAgreement";
constexpr std::string_view kCacaoLogin = "isCacaoLogin";
constexpr std::string_view kKakaoLogin = "isKakaoLogin";
constexpr std::string_view kGuest = "isGuest";
constexpr std::string_view kAccountCheck = "AccountCheck";
constexpr std::string_view kLoginCheck = "isLoginCheck"; ///< true while the login chain is under way
constexpr std::string_view kUserNickName = "userNickName";
constexpr std::string_view kNickName = "NickName";
constexpr std::string_view kGameVersion = "GameVerision";

// Progress.
constexpr std::string_view kSaveGameData = "isSaveGameData"; ///< the first-start values have been written
constexpr std::string_view kFirstGame = "firstGame";
constexpr std::string_view kCheckTuto = "IsCheckTuto";
constexpr std::string_view kPlayHeroID = "playHeroID";
constexpr std::string_view kRelayHeroID = "relayHeroID";
constexpr std::string_view kPlayPetID = "playPetID";
constexpr std::string_view kStrongItemID = "StrongItemID";
constexpr std::string_view kServerCount = "serverCount"; ///< a copy of the request counter's stored block end

// Timers, in seconds.
constexpr std::string_view kAmulCount = "amulCount"; ///< when the next single charm is due
constexpr std::string_view kSingleRegenCount = "SingleRegenCount";
constexpr std::string_view kCoupleRegenCount = "CoupleRegenCount";
constexpr std::string_view kSocialPopUp = "isSocialPopUp";
constexpr std::string_view kSocialPopUpTime = "SocialPopUpTime";
constexpr std::string_view kReviewPopUp = "isReViewPopUp";
constexpr std::string_view kReviewPopUpTime = "ReViewPopUpTime";

// What the networking layer starts from. The game reads these and never writes them.
constexpr std::string_view kServerUrl = "serverUrl"; ///< ends in a slash
constexpr std::string_view kServerIP = "serverIP";
constexpr std::string_view kDefaultGameID = "defaultGameID";
constexpr std::string_view kDefaultLoginID = "defaultLoginID";
constexpr std::string_view kDefaultLoginPW = "defaultLoginPW";
constexpr std::string_view kDefaultLoginImageUrl = "defaultLoginImageUrl";
constexpr std::string_view kDefaultAuthID = "defaultAuthID";
constexpr std::string_view kSecretKey = "secretKey";
constexpr std::string_view kSoapNamespace = "soapNamespace"; ///< an absolute URI without a slash at its end

/// Whether step 1-10 of the tutorial has been played.
std::string tutorialStep(int step);
/// Whether the hero's one trial run has been used.
std::string testHero(int heroCode);

// Write and flush. Reading goes through `engine::settings()`.
void saveBool(std::string_view key, bool value);
void saveInteger(std::string_view key, int value);
void saveString(std::string_view key, std::string_view value);

} // namespace jolvak::setting
