// The notice board behind the news hub's notice and event buttons.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class NoticeBoard;

class AnnouncementPopUp : public Creatable<AnnouncementPopUp, Modal> {
public:
    bool init();
    void setPopup(Layer* /*owner*/) {}
    void setTitle(std::string_view title);

    void DestoryAnnouncementPopUp();
    void destoryPopUp() override { DestoryAnnouncementPopUp(); }

private:
    NoticeBoard* board = nullptr;
};

} // namespace jolvak
