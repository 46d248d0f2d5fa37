// The title scene's message box.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class Login;

enum class LoginNotice {
    AgreeToTerms = 18,
    NameEmpty = 19,
    NameTooShort = 20,
    NameTaken = 21,
    Connect = 22, ///< OK enters the game
    UpdateNeeded = 23,
    PoorConnection = 24,
    Maintenance = 25,
    NoWifi = 26,
    Quit = 37, ///< OK ends the application
};

class LoginAlarmBox : public Creatable<LoginAlarmBox, Modal> {
public:
    bool init(Login& owner);
    // May be called again to change the message, but once a kind other than Quit has been set, the
    // cancel button stays hidden.
    void setPopup(LoginNotice kind, int value);
    void destoryPopUp() override;

private:
    void runAlarmType();

    // Set by init and used by both buttons, so the owner must outlive the box.
    Login* login = nullptr;
    Node* panel = nullptr;
    Label* messageLabel = nullptr;
    // Null until the first setPopup, and replaced by each one.
    Node* messageOutline = nullptr;
    CaptionedButton* okButton = nullptr;
    CaptionedButton* cancelButton = nullptr;
    // Read when OK is pressed, so the latest setPopup decides what happens.
    LoginNotice alarmKind{};
};

} // namespace jolvak
