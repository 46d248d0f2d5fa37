/*
 * Builds a message box of one panel with a title, a message and two buttons, then fits it to the
 * notice it is given. init must run before setPopup, which fills the label and moves the buttons
 * that init creates. OK acts on the kind that setPopup stored. Both buttons close the box through
 * the Login that owns it, except that OK on Quit ends the application.
 */
#include "app/title/login_alarm_box.h"

#include "app/title/login.h"
#include "app/title/title_look.h"

namespace jolvak {
namespace {

constexpr Size kPanel{446, 357};
constexpr Size kWell{407, 260};
constexpr Size kButton{190, 80};
constexpr int kMessageZ = 3;

std::string_view messageOf(LoginNotice kind) {
    switch (kind) {
    case LoginNotice::AgreeToTerms: return "同意所有条款才能登录到\n.";
    case LoginNotice::NameEmpty: return "请输入昵称.";
    case LoginNotice::NameTooShort: return "昵称太短.";
    case LoginNotice::NameTaken: return "重复的ID. 请变更为其它ID.";
    case LoginNotice::Connect: return "需要连接网络，要马上在连接吗？";
    case LoginNotice::UpdateNeeded: return "请更新为最新版本\n后重新连接.";
    case LoginNotice::PoorConnection: return "与服务器连接不畅.\n重新连接.";
    case LoginNotice::Maintenance: return "检查服务器";
    case LoginNotice::NoWifi: return "不是Wi-Fi时\n费用会超出.";
    case LoginNotice::Quit: return "退出卓巴跳跳?";
    }
    return {};
}

} // namespace

bool LoginAlarmBox::init(Login& owner) {
    login = &owner;
    addBackdrop();
    panel = addTitlePanel(this, kPanel, kWell, 19);
    addPicture(panel, "title_clouds.png", {kPanel.width / 2, 19 + kWell.height / 2});
    const Vec2 title = kPanel.at(0.5f, 0.88f);
    addPicture(panel, "title_ribbon.png", title - Vec2{0, 2});
    addText(panel, "通知", 50, title);
    messageLabel = Label::create("", font::kText, 0.1f * kWell.height, Size{400, 200}, HAlign::Centre, VAlign::Centre);
    panel->addChildAt(messageLabel, kPanel.at(0.5f, 0.45f), kMessageZ);

    // Between the centres of panel and buttons lie 0.55 * (357 + 80) = 240.35, of which the half
    // heights take 218.5, so the gap is 21.85. Sideways each button stands 106.15 from the middle,
    // which leaves 22.3 between the two.
    const Vec2 below = panel->getPosition() - Vec2{0, 0.55f * (kPanel.height + kButton.height)};
    const Vec2 aside{(kButton.width + 0.05f * kPanel.width) / 2, 0};
    okButton = addChildAt(CaptionedButton::create("确 认", kButton, kTitleButton), below + aside);
    cancelButton = addChildAt(CaptionedButton::create("取 消", kButton, kTitleButton), below - aside);
    buttons.add(okButton, [this] { runAlarmType(); });
    buttons.add(cancelButton, [this] { destoryPopUp(); });
    return true;
}

void LoginAlarmBox::setPopup(LoginNotice kind, int) {
    alarmKind = kind;
    // A kind other than Quit leaves one choice, so OK moves to the middle.
    if (kind != LoginNotice::Quit) {
        cancelButton->setVisible(false);
        okButton->setPositionX(panel->getPositionX());
    }
    messageLabel->setString(messageOf(kind));
    // The outline is made from the label, so it is rebuilt after the text has changed, and lies
    // one level beneath it.
    panel->removeChild(messageOutline);
    messageOutline = panel->addChild(createStroke(messageLabel, 1, engine::kBlack), kMessageZ - 1);
}

void LoginAlarmBox::runAlarmType() {
    if (alarmKind == LoginNotice::Quit) {
        engine::director().end();
        return;
    }
    if (alarmKind == LoginNotice::Connect)
        login->GuestLogin();
    destoryPopUp();
}

void LoginAlarmBox::destoryPopUp() {
    // The owner keeps a pointer to the box, so closing goes through it.
    login->destoryAlarmPopUp();
}

} // namespace jolvak
