// Lies over the title: the start button, and the way from it into the game.
#pragma once

#include "app/title/login_alarm_box.h"
#include "net/screens.h"

namespace jolvak {

class CreateNickName;

/// Hidden until the server has answered the device check.
class Login : public Creatable<Login, TouchLayer>, public LoginScreen {
public:
    bool init();
    void onEnter() override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override;

    void onDeviceChecked() override;
    void onDeviceCheckFailed() override { setVisible(false); }

    /// The title is shown: from now on the layer takes input.
    void startLogin();
    bool takesBackKey() const { return isStarted && isVisible(); }

    void callNickNamePopUp();
    void destoryNickNamePopUp();
    void callAlarmPopUp(LoginNotice kind, int value = 1);
    void destoryAlarmPopUp();
    void callAgreementPopUp();
    void destoryagreementPopUp() {}

    void GuestLogin();
    void KakaoLogin();
    void changeScene();
    void goMainLayer() { changeScene(); }

private:
    void addTermsRow();
    void serverCheckSchedule(float);
    void loginCheck();
    void checkAgreement();
    bool takesTouches() const;
    Modal* topPopUp() const;

    Sprite* agreeCheck = nullptr;
    BtnScale9Sprite* startButton = nullptr;
    LoginAlarmBox* alarmBox = nullptr;
    CreateNickName* nickNamePopUp = nullptr;
    bool isStarted = false;
    bool isTouchable = true;
    bool isServerChecked = false;
};

} // namespace jolvak
