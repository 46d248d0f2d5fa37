// The notice about charging. It is all pictures, and sells nothing.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class ChargingPopUpLayer : public Creatable<ChargingPopUpLayer, Modal> {
public:
    bool init();
    void setPopup(Layer*) {}
    void DestoryChargingPopUp();
    void destoryPopUp() override { DestoryChargingPopUp(); }

private:
    void addIdleButton(std::string_view frameName, Vec2 place);
};

} // namespace jolvak
