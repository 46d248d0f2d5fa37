// The shade with a turning flower that is shown while the server is waited for, or with a red toast in its place.
#pragma once

#include "engine/nodes/node.h"
#include "state/engine_names.h"

#include <functional>

namespace jolvak {

class WaitingIndicator : public Creatable<WaitingIndicator, Node> {
public:
    bool init();

    /// Ends a toast. The flower turns one step 0.1 s later, and then `next` is called.
    void turnOnce(std::function<void()> next);
    void stopTurning();

    /// Ends the turning and any earlier toast. `onEnd` is called 2 s later.
    void showToast(std::string_view text, std::function<void()> onEnd);
    bool isToastShown() const { return toastShown; }

private:
    Sprite* flower = nullptr;
    Label* label = nullptr;
    bool toastShown = false;
};

} // namespace jolvak
