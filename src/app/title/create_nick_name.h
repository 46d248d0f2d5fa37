// Asks a new player for a nickname, and the server whether it is free.
#pragma once

#include "ui/touch_layer.h"

namespace engine {
class EditBox;
}

namespace jolvak {

class Login;

class CreateNickName : public Creatable<CreateNickName, Modal> {
public:
    bool init(Login& owner);
    void destoryPopUp() override { destoryNickNamePopUp(); }

private:
    void checkNickName();
    void serverSchedule(float);
    void setNickName();
    void destoryNickNamePopUp();

    Login* login = nullptr;
    engine::EditBox* nickNameBox = nullptr;
};

} // namespace jolvak
