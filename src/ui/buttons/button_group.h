// A screen's buttons with what each of them does.
#pragma once

#include "engine/nodes/layer.h"
#include "ui/buttons/buttons.h"

#include <functional>
#include <optional>
#include <vector>

namespace jolvak {

/// How a button departs from the usual.
struct ButtonOptions {
    bool delayed = true;          ///< acts once the bounce has been seen, rather than at once
    bool locks = true;            ///< takes the lobby's input lock, where there is a lobby
    bool animated = true;         ///< shrinks and bounces; it clicks either way
    bool whileHidden = false;     ///< takes touches although it is not shown
    const Node* behind = nullptr; ///< the part of the button that this node covers takes no touches
    std::function<bool()> when{}; ///< can be pressed only while this holds
};

/// A button acts when it is pressed and released inside its box. Buttons may lie anywhere in the tree; of two that
/// overlap, the one added first is pressed. While a delayed action is due, none can be pressed.
class ButtonGroup {
public:
    static constexpr float kActionDelay = 0.2f;

    /// Delayed actions run on the screen, and so end with it.
    explicit ButtonGroup(Node& screen) : owner(screen) {}

    /// Returns the button. With no action it only animates.
    template <std::derived_from<Button> B>
    B* add(B* button, std::function<void()> action = {}, ButtonOptions options = {}) {
        entries.push_back({&button->node(), button, std::move(action), std::move(options)});
        return button;
    }
    void clear();

    /// True when a button was pressed.
    bool press(const Touch& touch);
    /// True when the pressed button took the touch; otherwise it is let go in silence.
    bool release(const Touch& touch);
    /// Lets go in silence.
    void cancel();

private:
    struct Entry {
        Ref<Node> node;
        Button* button = nullptr;
        std::function<void()> action;
        ButtonOptions options;

        bool accepts(Vec2 point, const Rect& box) const;
    };

    void act(std::function<void()> action, bool delayed);

    Node& owner;
    std::vector<Entry> entries;
    std::optional<Entry> held;
    Rect heldBox; ///< as it was pressed: a held button shrinks away from under a finger near its edge
    /// Owned by the delayed action, so that it expires even when that action is stopped.
    std::weak_ptr<void> actionDue;
};

} // namespace jolvak
