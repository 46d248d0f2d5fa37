/*
 * Finds the lobby root by casting the current lobby screen; without one, findLobby() returns null
 * and lobby() throws.
 */
#include "ui/lobby.h"

#include <stdexcept>

namespace jolvak {

Lobby* findLobby() {
    return dynamic_cast<Lobby*>(findLobbyScreen());
}

Lobby& lobby() {
    Lobby* root = findLobby();
    if (!root)
        throw std::logic_error("a lobby screen is in use outside the lobby scene");
    return *root;
}

} // namespace jolvak
