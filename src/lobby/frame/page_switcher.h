// Shows one of the lobby's pages at a time, and slides each new one in.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"
#include "ui/lobby.h"

namespace jolvak {

/// The tags of a page's two halves. The right one is made a window's width to the right, and slides in from there.
inline constexpr int kLeftPanelTag = 1;
inline constexpr int kRightPanelTag = 2;

/// Slides a page's right panel to the origin, and then calls back.
void slideRightPanelIn(
    const Node* page, std::function<void()> done = [] {});

/// A page is the root's child whose tag is its `Page`.
class PageSwitcher {
public:
    explicit PageSwitcher(Node& lobbyRoot) : root(lobbyRoot) {}

    /// Removes the current page to make way for `page`. False, and nothing changes, when that page is the current
    /// one or another switch is under way.
    bool begin(Page page);
    /// Makes the layer the current page, in place of any that is there.
    void show(Layer* page);
    /// The switch ends with the slide.
    void slideIn();
    /// Ends the switch now, with the right panel in its place.
    void skipSlide();
    void finish() { switching = false; }

    Page getPrevious() const { return previous; }

    /// Null unless the current page is a `T`.
    template <class T = Layer>
    T* get() const {
        return current == Page::None ? nullptr : root.getChildByTag<T>(static_cast<int>(current));
    }

private:
    Node& root;
    Page current = Page::None;
    Page previous = Page::None;
    bool switching = false;
};

} // namespace jolvak
