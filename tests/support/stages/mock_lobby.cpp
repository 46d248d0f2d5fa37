#include "tests/support/stages/mock_lobby.h"

namespace rig {

// Out of line, because a mock of this size is slow to compile.
MockLobby::MockLobby() {
    setTouchEnabled(true);
}

MockLobby::~MockLobby() = default;

} // namespace rig
