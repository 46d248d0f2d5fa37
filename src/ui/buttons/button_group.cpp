/*
 * Matches touches to the buttons of a screen and runs what belongs to them. A press holds a copy
 * of the first entry that accepts the point, and the release must pass the same tests before the
 * action runs, at once or through a timer on the screen. A new press first lets go of whatever is
 * still held.
 */
#include "ui/buttons/button_group.h"

#include "ui/lobby.h"

namespace jolvak {
namespace {

// A node is shown only if it and all its ancestors are visible.
bool isShown(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

} // namespace

// The box is in the parent's coordinates, so a node without a parent takes nothing. The caller's
// `when` comes last, asked only once the rest holds.
bool ButtonGroup::Entry::accepts(Vec2 point, const Rect& box) const {
    const Node* parent = node->getParent();
    return parent && node->isRunning() && box.contains(parent->convertToNodeSpace(point)) &&
           (options.whileHidden || isShown(node)) &&
           !(options.behind && options.behind->worldBoundingBox().contains(point)) && (!options.when || options.when());
}

void ButtonGroup::clear() {
    cancel();
    entries.clear();
}

bool ButtonGroup::press(const Touch& touch) {
    // The end of the last touch may have been swallowed by a lock or a pop-up.
    cancel();
    if (!actionDue.expired())
        return false;

    for (const Entry& entry : entries) {
        const Rect box = entry.node->boundingBox();
        if (!entry.accepts(touch.location, box))
            continue;
        held = entry;
        heldBox = box;
        if (entry.options.animated)
            entry.button->BtnClick();
        else
            entry.button->setIsClick(true);
        return true;
    }
    return false;
}

bool ButtonGroup::release(const Touch& touch) {
    if (!held || !held->button->getIsClick() || !held->accepts(touch.location, heldBox)) {
        cancel();
        return false;
    }

    // Moved out before anything runs: the action may clear the group, and this copy still keeps
    // the node and the action.
    const Entry entry = *std::exchange(held, std::nullopt);
    if (Lobby* root = findLobby(); root && entry.options.locks)
        root->setIsTouch();
    if (entry.options.animated)
        entry.button->BtnRun();
    else
        entry.button->setIsRunClick(false);
    if (entry.action)
        act(entry.action, entry.options.delayed);
    return true;
}

void ButtonGroup::cancel() {
    if (!held)
        return;
    if (held->options.animated)
        held->button->BtnUnClick();
    else
        held->button->setIsClick(false);
    held.reset();
}

void ButtonGroup::act(std::function<void()> action, bool delayed) {
    if (!delayed) {
        action();
        return;
    }
    const auto due = std::make_shared<std::function<void()>>(std::move(action));
    // Nothing but the timer's closure owns the function after this returns, so the weak pointer
    // expires with it.
    actionDue = due;
    owner.runAfter(kActionDelay, [this, due] {
        // Reset first, so that a press made from within the action is not refused.
        actionDue.reset();
        (*due)();
    });
}

} // namespace jolvak
