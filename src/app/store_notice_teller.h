// Tells the player what the local store has to tell, in the lobby.
#pragma once

#include <memory>

namespace jolvak {

/// While it lives, each notice of the store is shown once the lobby is up and at rest, if its cause still stands, until
/// the player has closed it.
class StoreNoticeTeller {
public:
    /// Seconds between looks, so that the lobby's own notices of its start come first.
    static constexpr float kPause = 1;

    StoreNoticeTeller();
    ~StoreNoticeTeller();
    StoreNoticeTeller(const StoreNoticeTeller&) = delete;
    StoreNoticeTeller& operator=(const StoreNoticeTeller&) = delete;

private:
    void lookSoon();
    void look();

    bool isLooking = false;
    /// The director's timers cannot be cancelled: one that outlives the teller finds this gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace jolvak
