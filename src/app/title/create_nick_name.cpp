#include "app/title/create_nick_name.h"

#include "app/title/login.h"
#include "app/title/title_look.h"
#include "engine/edit_box.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "net/server_loading_layer.h"
#include "state/setting_keys.h"

namespace jolvak {
namespace {

constexpr Size kPanel{800, 330};
constexpr Size kButton{180, 64};
constexpr int kMaxCharacters = 7;
/// Two Chinese characters or four letters are enough.
constexpr std::size_t kMinBytes = 4;

} // namespace

bool CreateNickName::init(Login& owner) {
    engine::log::debug("CreateNickName");
    login = &owner;
    addBackdrop();
    Node* panel = addTitlePanel(this, kPanel, {700, 200}, 90);

    Scale9Sprite* field = Scale9Sprite::createWithSpriteFrameName("intro_profile_box_02.png");
    nickNameBox =
        panel->addChildAt(engine::EditBox::create(Size{600, 50}, field, font::kText), {kPanel.width / 2, 160});
    nickNameBox->setFontColor({166, 166, 166});
    nickNameBox->setPlaceHolder("输入昵称");
    nickNameBox->setMaxLength(kMaxCharacters);
    addText(panel, "请输入昵称 < 2~6个汉字或者4~8个字母 >", 0.065f * kPanel.height, {kPanel.width / 2, 240});

    const Vec2 row = panel->getPosition() + Vec2{0, kButton.height / 2 - 0.45f * kPanel.height};
    const Vec2 aside{0.2f * kPanel.width, 0};
    buttons.add(addChildAt(CaptionedButton::create("生 成", kButton, kTitleButton), row + aside),
                [this] { checkNickName(); });
    buttons.add(addChildAt(CaptionedButton::create("取 消", kButton, kTitleButton), row - aside),
                [this] { destoryNickNamePopUp(); });
    engine::log::debug("CreateNickName end");
    return true;
}

void CreateNickName::checkNickName() {
    const std::string& name = nickNameBox->getText();
    engine::log::debug("length = {}", name.size());
    if (name.size() < kMinBytes) {
        login->callAlarmPopUp(name.empty() ? LoginNotice::NameEmpty : LoginNotice::NameTooShort);
        return;
    }
    setting::saveString(setting::kUserNickName, name);
    serverLayer().sendAndWait(Request::CheckName, _putJson("userName", name));
    schedule(&CreateNickName::serverSchedule);
}

void CreateNickName::serverSchedule(float) {
    if (!serverLayer().doneFlag)
        return;
    unschedule(&CreateNickName::serverSchedule);
    if (engine::settings().getBool(setting::kAccountCheck))
        setNickName();
    else
        login->callAlarmPopUp(LoginNotice::NameTaken);
}

void CreateNickName::setNickName() {
    login->callAlarmPopUp(LoginNotice::Connect);
}

void CreateNickName::destoryNickNamePopUp() {
    login->destoryNickNamePopUp();
}

} // namespace jolvak
