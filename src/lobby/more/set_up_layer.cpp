/*
 * Builds the settings page from a table of switches and a handful of buttons, and applies the
 * stored sound settings as it opens. Each toggle starts from its stored key, and a tap goes
 * through flip, which turns the toggle first and then hands the new state either to the row's
 * function or to the settings store. Logging out and dropping out both clear the two sign-in flags
 * before they return to the title.
 */
#include "lobby/more/set_up_layer.h"

#include "engine/platform/settings.h"
#include "host/kakao.h"
#include "host/qx_web_view.h"
#include "net/legacy/legacy_facade.h"
#include "net/scene_router.h"
#include "state/dao.h"
#include "state/setting_keys.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

void switchMusic(bool on) {
    SoundPlayClass::getInstance()->switchMusic(on);
}

void switchEffects(bool on) {
    SoundPlayClass::getInstance()->switchEffects(on);
}

void switchTutorial(bool on) {
    DAO::getInstance()->setIsCheckTuto(on);
}

struct Switch {
    std::string_view key; ///< empty for the spare one, which starts on and is not kept
    void (*apply)(bool);  ///< null where storing the key is all there is to do
    Vec2 place;           ///< from the panel's centre
    bool shown;
};

// clang-format off
constexpr Switch kSwitches[] = {
    {setting::kBgmSound,       switchMusic,    {-89, 229}, true},
    {setting::kEffectSound,    switchEffects,  {-89, 174}, true},
    {{},                       nullptr,        {-89, 119}, false},
    {setting::kCheckTuto,      switchTutorial, {376, 229}, true},
    {setting::kShowUiGuide,    nullptr,        {376, 174}, true},
    {setting::kReceiveMessage, nullptr,        {376, 119}, false},
};
// clang-format on

void flip(Toggle& toggle, const Switch& row) {
    // The toggle has to turn first, because both branches below read the new state back from it. A
    // row with a function is not saved here, even though it has a key; a row with neither changes
    // only its look.
    toggle.setOn(!toggle.isOn());
    if (row.apply)
        row.apply(toggle.isOn());
    else if (!row.key.empty())
        setting::saveBool(row.key, toggle.isOn());
}

void showWebPage() {
    QXWebView::create()->showWebView("7", "uid", "kid");
}

void forgetSignIn() {
    setting::saveBool(setting::kCacaoLogin, false);
    setting::saveBool(setting::kAgreement, false);
}

} // namespace

// The check mark must exist before setOn runs. Its visibility is the toggle's only record of being
// on, and isOn reads it.
bool Toggle::init(bool isOn) {
    BtnSprite::init("pop_ui_more_on.png");
    checkMark = addPicture(this, "pop_ui_more_chack.png", {});
    checkMark->setPosition(getWidth() - checkMark->getWidth() / 2 - 5, getHeight() / 2);
    setOn(isOn);
    return true;
}

void Toggle::setOn(bool on) {
    setDisplayFrame(on ? "pop_ui_more_on.png" : "pop_ui_more_off.png");
    checkMark->setVisible(on);
}

bool SetUpLayer::init() {
    addPagePanel();
    addBoxes();
    addToggles();
    addButtons();
    // Building a toggle shows the stored value but does not call its function, so music and
    // effects are switched here to match.
    switchMusic(engine::settings().getBool(setting::kBgmSound));
    switchEffects(engine::settings().getBool(setting::kEffectSound));
    return true;
}

void SetUpLayer::addBoxes() {
    constexpr Size kBox{903, 220};

    Sprite* captions = addPicture(panel, "pop_ui_more_line_01.png", {});
    captions->setPosition(kPanelSize.width / 2, kPanelSize.height - 22 - captions->getHeight() / 2);
    // Half of each height plus 7 sets the box 7 below the captions. With captions 200 high, the
    // centres are (200 + 220) / 2 + 7 = 217 apart.
    const Vec2 below = captions->getPosition() - Vec2(0, (captions->getHeight() + kBox.height) / 2 + 7);
    addPanel(panel, "ui_hud_box_07.png", kBox, 20, below);
    addPicture(panel, "pop_ui_more_parade.png", below);
}

void SetUpLayer::addToggles() {
    for (const Switch& row : kSwitches) {
        // The empty key is tested first, so the spare row starts on without a lookup in the store.
        const bool isOn = row.key.empty() || engine::settings().getBool(row.key);
        Toggle* toggle = addChildAt(Toggle::create(isOn), onPanel(row.place));
        toggle->setVisible(row.shown);
        // The reference stays valid after the loop because the rows live in a constant table at
        // namespace scope. A copy of the table local to this method would leave the handlers
        // dangling.
        buttons.add(toggle, [toggle, &row] { flip(*toggle, row); }, {.delayed = false, .animated = false});
    }
}

void SetUpLayer::addButtons() {
    const auto addLink = [this](std::string_view caption, Vec2 place) {
        return addChildAt(CaptionedButton::create(caption, Size(197, 57), ButtonLook{.frame = "ui_btn_box_01.png"}),
                          onPanel(place));
    };
    // This button and the next are registered without a handler, unlike the two hidden ones
    // further down, which carry theirs already.
    buttons.add(addLink("信誉", {-333, -50}))->setVisible(false);
    buttons.add(addLink("1:1 顾客咨询", {-113, -100}))->setVisible(false);
    buttons.add(addLink("网站访问", {0, -100}), showWebPage, {.delayed = false});
    buttons.add(addLink("退出游戏", {220, -100}), secession)->setVisible(false);

    BtnSprite* logOut = addChildAt(BtnSprite::create("pop_ui_more_btn_logout.png"), onPanel({0, -132}));
    buttons.add(logOut, runLogOut)->setVisible(false);
    buttons.add(addOkButton({0, -225}), [this] { destoryPopUp(); });
}

// Static, like secession, so it uses nothing of the page and can be called when no settings page
// is open.
void SetUpLayer::runLogOut() {
    forgetSignIn();
    gcKakao.Kakao_Logout();
    LegacyFacade::Send_LogOut();
    router().toTitle();
}

void SetUpLayer::secession() {
    forgetSignIn();
    LegacyFacade::Send_UserData("null", "null");
    LegacyFacade::Send_UserDropOut();
    gcKakao.Kakao_UnRegister();
    router().toTitle();
}

} // namespace jolvak
