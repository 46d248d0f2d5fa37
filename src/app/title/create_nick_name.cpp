#include "app/title/create_nick_name.h"

#include "app/title/login.h"
#include "app/title/title_look.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "engine/text/edit_box.h"
#include "net/server_loading_layer.h"
#include "state/setting_keys.h"
#include "state/util/names.h"
#include "state/util/text.h"

#include <optional>

namespace jolvak {
namespace {

namespace log = engine::log;

constexpr Size kPanel{800, 330};
constexpr Size kButton{180, 64};
constexpr int kMaxCharacters = 7;
/// Two Chinese characters or four letters are enough.
constexpr std::size_t kMinBytes = 4;

void logSpelling(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool isWide = (name[i] & 0x80) != 0;
        log::debug("{}", isWide ? "korean" : name[i] == ' ' ? "space" : "english");
        if (isWide)
            ++i;
    }
    log::debug("length = {}", name.size());
}

/// What the player is told of a name that the server would refuse for its look alone, so that it is not sent: one
/// that shows nothing is no name, and one that turns the writing direction or holds what the game does not draw is
/// refused as the server refuses it.
std::optional<LoginNotice> refusalOf(std::string_view name) {
    switch (faultOfName(name)) {
    case NameFault::None: return name.size() < kMinBytes ? std::optional(LoginNotice::NameTooShort) : std::nullopt;
    case NameFault::Malformed:
    case NameFault::Blank: return LoginNotice::NameEmpty;
    case NameFault::TurnsDirection:
    case NameFault::NotDrawn: return LoginNotice::NameTaken;
    }
    return std::nullopt;
}

} // namespace

bool CreateNickName::init(Login& owner) {
    log::debug("CreateNickName");
    login = &owner;
    addBackdrop();
    Node* panel = addTitlePanel(this, kPanel, {700, 200}, 90);
    addPicture(panel, "title_nickname_ribbon.png", kPanel.at(0.5f, 0.97f));
    addPicture(panel, "title_greeter_1.png", {62, 282})->setRotation(-10);
    addPicture(panel, "title_greeter_2.png", {kPanel.width - 70, 290})->setRotation(10);

    log::debug("nickInputBox");
    Scale9Sprite* field = Scale9Sprite::createWithSpriteFrameName("intro_profile_box_02.png");
    nickNameBox =
        panel->addChildAt(engine::EditBox::create(Size{600, 50}, field, font::kText), {kPanel.width / 2, 160});
    // The typed name is text, not a hint: the box dims only its placeholder.
    nickNameBox->setFontColor(engine::kWhite);
    nickNameBox->setPlaceHolder("输入昵称");
    nickNameBox->setMaxLength(kMaxCharacters);
    addText(panel, "请输入昵称 < 2~6个汉字或者4~8个字母 >", 0.065f * kPanel.height, {kPanel.width / 2, 240});
    log::debug("RecommendedInputBox");

    const auto addChoice = [&](std::string_view caption, float side, std::function<void()> action) {
        const Vec2 place = panel->getPosition() + kPanel.at(side, -0.45f) + Vec2{0, kButton.height / 2};
        buttons.add(addChildAt(CaptionedButton::create(caption, kButton, kTitleButton), place), std::move(action));
        log::debug("btn_Title");
    };
    log::debug("OkBtn");
    addChoice("生 成", 0.2f, [this] { checkNickName(); });
    log::debug("CancelBtn");
    addChoice("取 消", -0.2f, [this] { destoryNickNamePopUp(); });
    log::debug("CreateNickName end");
    return true;
}

void CreateNickName::checkNickName() {
    // A letter typed as its parts is sent and kept as the letter, as the server keeps it.
    const std::string name = composedName(nickNameBox->getText());
    logSpelling(name);
    if (const std::optional<LoginNotice> refusal = refusalOf(name)) {
        login->callAlarmPopUp(*refusal);
        return;
    }
    setting::saveString(setting::kUserNickName, name);
    // A refusal leaves this setting alone, so an earlier name's acceptance would pass for this one's.
    setting::saveBool(setting::kAccountCheck, false);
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
