// A boast list that does its own scrolling, with a ring of ten rows.
#pragma once

#include "run_view/popups/boast/proud_bar.h"
#include "state/containers.h"

#include <deque>

namespace jolvak {

class ProudClipping : public Creatable<ProudClipping, Node> {
public:
    bool init();

    void setUserList(List<ProudUser> users);
    /// Upwards for a positive `dy`, which is also the speed that `autoScrollVirtical` goes on with.
    void scrollVirtical(float dy);
    /// Coasts to a halt, then draws an end that was pulled in back to its place.
    void autoScrollVirtical();
    void stopScrollVirtical();
    /// The rank on the row whose boast button lies at the window point, or `ProudBar::kNoRank`. A hit puts all the
    /// buttons away: there is one boast to a run.
    int isTouchProud(Vec2 point);

private:
    void coast(float dt);
    void settle(float dt);
    void scrollUp();
    void scrollDown();
    /// How far the list has been pulled past an end: negative below its first place, positive above its last.
    float overshoot() const;
    void moveRows(float dy);
    int lastIndex() const { return firstIndex + static_cast<int>(rows.size()) - 1; }
    bool showsLastEntry() const { return lastIndex() + 1 == std::ssize(entries); }

    std::vector<ProudBar*> bars;
    /// The bars in use, from top to bottom.
    std::deque<ProudBar*> rows;
    List<ProudUser> entries;
    int firstIndex = 0;
    float speed = 0;
};

} // namespace jolvak
