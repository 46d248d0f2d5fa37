// The ranking lists of the start page.
#pragma once

#include "social/flick_list.h"
#include "state/containers.h"

namespace jolvak {

class RankingRow;
class RankingUserPopUp;
struct CoupleRankingDTO;

/// Shows the last ranking reply, and asks for a longer one when it is pushed past its end. An operation on a row that
/// does not exist does nothing.
class singleRankingSprite : public Creatable<singleRankingSprite, FlickList> {
public:
    bool init(Rect clipRect);

    /// Slides the row to the top, then opens its player's card.
    void moveList(int row);
    void moveListNonePopup(int row);
    int getSelectedRow() const { return selectedRow; }

    void showUserPopUp();
    void hideUserPopUp();

    /// Offers a friend a charm; on the player's own row, turns the receiving of charms on or off.
    void sendCharm(int row);
    void sendAmuletComple(int row);
    /// Has the selected row show the player's own charm switch.
    void setIsSingleAmulet();
    void sendTease(int row);
    static void sendGift();

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

private:
    RankingRow* createUser(int row);
    void createUserPopUp();
    void onPushedPastEnd() override;
    RankingRow* rowAt(int row) const;

    RankingUserPopUp* userPopUp = nullptr;
    int selectedRow = 0;
};

class coupleRankingSprite : public Creatable<coupleRankingSprite, FlickList> {
public:
    /// `pairs` are best first.
    bool init(Rect clipRect, const List<CoupleRankingDTO>& pairs);
};

} // namespace jolvak
