// The friend shop's table of the ways to earn friendship points.
#pragma once

#include "ui/panels/notice_board.h"

namespace jolvak {

class FriendPointGuide : public Creatable<FriendPointGuide, NoticeBoard> {
public:
    bool init();
    /// Writes today's count, the daily limit and the points of each way.
    void refresh();

private:
    void addRow(int way, float y);

    Node* figures = nullptr;
};

} // namespace jolvak
