/*
 * Creates the game state on first use and carries out the operations that reach past memory, to
 * the settings store, or that need a pager or the compressor. The constructor seeds the store
 * once, so a setting read through getInstance() finds its default even on the first start.
 * inventory() and catalogues() take the same route and can therefore be what creates the state.
 * Where several settings belong together, plain settings() writes come first and one setting::save
 * call flushes them.
 */
#include "state/dao.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "state/items/progression.h"
#include "state/setting_keys.h"
#include "state/util/compression.h"

#include <memory>

namespace jolvak {
namespace {

using engine::settings;

std::unique_ptr<DAO> instance;

// kSaveGameData is the mark that the constructor tests; setting it along with the values keeps
// later starts from overwriting the player's choices. Nothing here flushes: that is left to the
// caller.
void setFirstStartSettings() {
    engine::log::debug("게임데이터 초기 세팅");
    for (const auto key : {setting::kSaveGameData, setting::kFirstGame, setting::kBgmSound, setting::kEffectSound,
                           setting::kShowUiGuide, setting::kSocialPopUp, setting::kReviewPopUp})
        settings().setBool(key, true);
    for (const auto key : {setting::kCacaoLogin, setting::kAgreement})
        settings().setBool(key, false);
    for (const auto key : {setting::kSocialPopUpTime, setting::kReviewPopUpTime})
        settings().setInteger(key, static_cast<int>(engine::clock::now()));
    settings().setInteger(setting::kSingleRegenCount, kSingleCharmPeriod);
    settings().setInteger(setting::kCoupleRegenCount, kCoupleCharmPeriod);
}

} // namespace

DAO* DAO::getInstance() {
    if (!instance)
        instance = std::make_unique<DAO>();
    return instance.get();
}

// Saved settings stay, mark included, so the next getInstance() builds a new state without writing
// the defaults again. Pointers and references obtained earlier, such as from inventory(), dangle
// after this.
void DAO::reset() {
    instance.reset();
}

// The instance pointer is still null while this runs, so nothing called from here may use
// getInstance(): it would build a second DAO.
DAO::DAO() {
    if (settings().getBool(setting::kSaveGameData))
        return;
    // One flush writes them all, so no start can find the mark without the values.
    setFirstStartSettings();
    // Comes last because its final save is the flush for all the defaults; it also marks the ten
    // steps as unplayed.
    setIsCheckTuto(true);
}

Inventory& inventory() {
    return DAO::getInstance()->inventory;
}

Catalogues& catalogues() {
    return DAO::getInstance()->content;
}

// clang-format off
void DAO::setPlayHeroID(int code) { setting::saveInteger(setting::kPlayHeroID, code); }
void DAO::setRelayHeroID(int code) { setting::saveInteger(setting::kRelayHeroID, code); }
void DAO::setPlayPetID(int code) { setting::saveInteger(setting::kPlayPetID, code); }

bool DAO::getIsBGMSound() const { return settings().getBool(setting::kBgmSound); }
void DAO::setIsBGMSound(bool value) { setting::saveBool(setting::kBgmSound, value); }

bool DAO::getIsEffectSound() const { return settings().getBool(setting::kEffectSound); }
void DAO::setIsEffectSound(bool value) { setting::saveBool(setting::kEffectSound, value); }

bool DAO::getIsShowUiGuide() const { return settings().getBool(setting::kShowUiGuide); }
void DAO::setIsShowUiGuide(bool value) { setting::saveBool(setting::kShowUiGuide, value); }

bool DAO::getIsSocialPopUp() const { return settings().getBool(setting::kSocialPopUp); }
void DAO::setIsSocialPopUp(bool value) { setting::saveBool(setting::kSocialPopUp, value); }

int DAO::getSocialPopUpTime() const { return settings().getInteger(setting::kSocialPopUpTime); }
void DAO::setSocialPopUpTime(int seconds) { setting::saveInteger(setting::kSocialPopUpTime, seconds); }

bool DAO::getIsReViewPopUp() const { return settings().getBool(setting::kReviewPopUp); }
void DAO::setIsReViewPopUp(bool value) { setting::saveBool(setting::kReviewPopUp, value); }

int DAO::getReViewPopUpTime() const { return settings().getInteger(setting::kReviewPopUpTime); }
void DAO::setReViewPopUpTime(int seconds) { setting::saveInteger(setting::kReviewPopUpTime, seconds); }

int DAO::getStrongItem() const { return settings().getInteger(setting::kStrongItemID); }
void DAO::setStrongItem(int code) { setting::saveInteger(setting::kStrongItemID, code); }

bool DAO::getIsCheckTuto() const { return settings().getBool(setting::kCheckTuto); }
// clang-format on

TutorialStep DAO::getTuto() const {
    TutorialStep steps;
    for (int step = 1; step <= TutorialStep::kCount; ++step)
        steps[step] = settings().getBool(setting::tutorialStep(step));
    return steps;
}

// kCheckTuto follows step 10 alone: with just that step played it becomes false, even if steps 1
// to 9 are not. It is saved last so that its flush covers the steps.
void DAO::setTuto(TutorialStep steps) {
    for (int step = 1; step <= TutorialStep::kCount; ++step)
        settings().setBool(setting::tutorialStep(step), steps[step]);
    setting::saveBool(setting::kCheckTuto, !steps[TutorialStep::kCount]);
}

void DAO::setIsCheckTuto(bool value) {
    TutorialStep steps;
    // A value of true clears every step, which makes setTuto() store true in kCheckTuto; false
    // fills them and stores false.
    steps.played.fill(!value);
    setTuto(steps);
}

List<KakaoDTO> DAO::getKakaoInViteFriendArray(int end) {
    engine::log::debug("kakaoFriendArray:{}", messenger.kakaoFriendList.size());
    engine::log::debug("nInViteCurrentIndex:{}", invitePages.position());
    engine::log::debug("nInViteNextIndex:{}", invitePages.lastEnd());
    // Of 25 friends, ends of 10, 20 and 30 give rows 0-9, 10-19 and 20-24, and another 30 gives
    // none. A smaller end also gives none, but moves the position back to it.
    List<KakaoDTO> page = invitePages.next(messenger.kakaoFriendList, end);
    for (std::size_t index = 0; index < page.size(); ++index)
        engine::log::debug("temp->count:{}", index);
    return page;
}

std::optional<std::string> DAO::compress_string(std::string_view text, int level) {
    return compression::pack(text, level);
}

std::optional<std::string> DAO::decompress_string(std::string_view data) {
    return compression::unpack(data);
}

} // namespace jolvak
