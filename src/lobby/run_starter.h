// The way out of the lobby into a run: the charm test, the start request, and the items that the run takes along.
#pragma once

#include "net/notice.h"
#include "state/containers.h"
#include "state/game_data.h"
#include "state/records/item.h"

#include <optional>

namespace jolvak {

class RunStarter {
public:
    struct Shortage {
        Notice notice{};
        int value = 0;
    };

    /// Nothing when the run is on its way. Otherwise nothing has been sent or taken. `message` may be null.
    std::optional<Shortage> checkGameStart(int heroCode, StartType type, FriendType relation,
                                           const VeltraMessageDTO* message);

    /// Takes the run's items from the inventory, which for single and trial runs the server does, and leaves.
    void setGameItemData();
    /// Leaves for the run that has been set up, unless it answers a couple-race request.
    static void sceneGame();

    const List<VeltraItemDTO>& getRunItems() const { return runItems; }
    void setRunItems(List<VeltraItemDTO> rows) { runItems = std::move(rows); }

private:
    void markUsed(int code, int amount);

    List<VeltraItemDTO> runItems;
};

} // namespace jolvak
