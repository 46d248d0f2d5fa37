/*
 * Runs the login part of the title screen, with its start button, nickname pop-up and alarm box.
 * The layer is hidden until `onDeviceChecked`, and the start button returns once the schedule
 * begun by `startLogin` has seen that check. Pressing it opens the connect notice if a nickname
 * has been accepted, or else the nickname pop-up. `isTouchable` shuts the buttons from that press
 * until a pop-up closes, and input goes to the topmost pop-up while one is open.
 */
#include "app/title/login.h"

#include "app/title/create_nick_name.h"
#include "app/title/title_look.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "host/kakao.h"
#include "host/qx_web_view.h"
#include "net/scene_router.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "state/setting_keys.h"

namespace jolvak {
namespace {

// Above the nickname pop-up, which can raise a notice while it is still open itself.
constexpr int kAlarmZ = 5;

} // namespace

bool Login::init() {
    setVisible(false);
    addTermsRow();

    constexpr Size kStartSize{190, 60};
    constexpr Size kInsets{kTitleButton.inset, kTitleButton.inset};
    startButton =
        addChildAt(BtnScale9Sprite::create(kTitleButton.frame, kStartSize, kInsets, kInsets), {winCentre().x, 130});
    addText(startButton, "开 始", kTitleButton.captionSize * kStartSize.height, kStartSize.centre(),
            {.font = font::kPlain});
    buttons.add(startButton, [this] { loginCheck(); }, {.when = [this] { return isTouchable; }});

    // This pop-up is made once and then only shown or hidden, so `topPopUp` can ask it without a
    // null check. The alarm box is made anew for each notice.
    nickNamePopUp = addChild(CreateNickName::create(*this));
    nickNamePopUp->setVisible(false);
    DAO::getInstance()->setIsSocialPopUp(false);
    return true;
}

void Login::addTermsRow() {
    BtnSprite* agreeButton = addChildAt(BtnSprite::create("intro_login_01.png"), {winCentre().x - 60, 225});
    agreeButton->setVisible(false);
    agreeCheck = addPicture(agreeButton, "intro_login_04.png", {24, agreeButton->getHeight() / 2});
    // An anchor is a fraction of the picture's size, so dividing by the size pins the tick by its
    // point (26, 17) in pixels, whatever its dimensions.
    agreeCheck->setAnchorPoint({26 / agreeCheck->getWidth(), 17 / agreeCheck->getHeight()});
    agreeCheck->setVisible(engine::settings().getBool(setting::kAgreement));

    BtnSprite* termsButton = addChild(BtnSprite::create("intro_login_05.png"));
    // Half the sum of the widths sets the two side by side without a gap: widths of 100 and 60
    // would put the centres 80 apart.
    termsButton->setPosition(agreeButton->getPosition() +
                             Vec2{(agreeButton->getWidth() + termsButton->getWidth()) / 2, 0});
    termsButton->setVisible(false);

    const auto touchable = [this] { return isTouchable; };
    buttons.add(agreeButton, [this] { checkAgreement(); }, {.delayed = false, .animated = false, .when = touchable});
    buttons.add(termsButton, [this] { callAgreementPopUp(); }, {.whileHidden = true, .when = touchable});
}

void Login::onEnter() {
    TouchLayer::onEnter();
    engine::log::debug("LoginLayer onEnter");
}

void Login::startLogin() {
    engine::log::debug("startLogin");
    isStarted = true;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    schedule(&Login::serverCheckSchedule);
}

void Login::onDeviceChecked() {
    startButton->setVisible(false);
    setVisible(true);
    // The flag stays set, so the check may come before or after `startLogin`; the schedule finds
    // it at its next look.
    isServerChecked = true;
}

void Login::serverCheckSchedule(float) {
    if (!isServerChecked)
        return;
    startButton->setVisible(true);
    unschedule(&Login::serverCheckSchedule);
}

bool Login::takesTouches() const {
    return isVisible() && !serverLayer().isVisible();
}

Modal* Login::topPopUp() const {
    // The alarm box is asked first because it lies on top: a notice raised from the nickname
    // pop-up has to be closed before that pop-up gets input again.
    if (alarmBox)
        return alarmBox;
    return nickNamePopUp->isVisible() ? nickNamePopUp : nullptr;
}

void Login::ccTouchesBegan(const Touch& touch) {
    if (!takesTouches())
        return;
    if (Modal* popUp = topPopUp())
        popUp->ccTouchesBegan(touch);
    else
        TouchLayer::ccTouchesBegan(touch);
}

void Login::ccTouchesEnded(const Touch& touch) {
    if (!takesTouches())
        return;
    if (Modal* popUp = topPopUp())
        popUp->ccTouchesEnded(touch);
    else
        TouchLayer::ccTouchesEnded(touch);
}

void Login::keyBackClicked() {
    if (Modal* popUp = topPopUp())
        popUp->keyBackClicked();
    else
        callAlarmPopUp(LoginNotice::Quit);
}

void Login::loginCheck() {
    // Both ways on from here open a pop-up, and closing it sets this back to true.
    isTouchable = false;
    if (engine::settings().getBool(setting::kAccountCheck))
        callAlarmPopUp(LoginNotice::Connect);
    else
        callNickNamePopUp();
}

void Login::callNickNamePopUp() {
    engine::log::debug("nickNameLayer");
    nickNamePopUp->setVisible(true);
}

void Login::destoryNickNamePopUp() {
    nickNamePopUp->setVisible(false);
    isTouchable = true;
}

void Login::callAlarmPopUp(LoginNotice kind, int value) {
    // A new notice replaces one that is still open, so there is at most one box.
    removeChild(alarmBox);
    alarmBox = addChild(LoginAlarmBox::create(*this), kAlarmZ);
    alarmBox->setPopup(kind, value);
}

void Login::destoryAlarmPopUp() {
    // The pointer is cleared along with the removal, so `topPopUp` does not pass input to a box
    // that has gone. The nickname pop-up may still be open beneath, and then it goes on taking the
    // touches in place of the buttons.
    removeChild(std::exchange(alarmBox, nullptr));
    isTouchable = true;
}

void Login::checkAgreement() {
    const bool isAgreement = !engine::settings().getBool(setting::kAgreement);
    setting::saveBool(setting::kAgreement, isAgreement);
    agreeCheck->setVisible(isAgreement);
}

void Login::callAgreementPopUp() {
    QXWebView::create()->showWebView("1", "uid", "kid");
}

void Login::GuestLogin() {
    engine::log::debug("게스트 로그인");
    setting::saveBool(setting::kGuest, true);
    changeScene();
}

void Login::KakaoLogin() {
    setting::saveBool(setting::kGuest, false);
    engine::log::debug("카톡 로그인");
    gcKakao.Kakao_Login();
    isTouchable = false;
}

void Login::changeScene() {
    engine::log::debug("changeScene");
    // The layer hides and stops listening before the router is called, so that a further press
    // cannot ask for a second loading scene.
    setVisible(false);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    router().toLoading(LoadingMode::Login);
}

} // namespace jolvak
