/*
 * Runs a page change as begin, show and then slideIn or skipSlide. `switching` is set from begin
 * until finish, and begin refuses another change meanwhile.
 */
#include "lobby/frame/page_switcher.h"

namespace jolvak {
namespace {

constexpr float kSlideTime = 0.2f;

} // namespace

void slideRightPanelIn(const Node* page, std::function<void()> done) {
    if (Node* panel = page ? page->getChildByTag(kRightPanelTag) : nullptr)
        panel->runAction(act::sequence({act::moveTo(kSlideTime, {}), act::call(std::move(done))}));
    else
        done();
}

bool PageSwitcher::begin(Page page) {
    if (page == current || switching)
        return false;
    // get() searches by the current tag, so the old page must go before `current` changes.
    root.removeChild(get());
    previous = std::exchange(current, page);
    switching = true;
    return true;
}

void PageSwitcher::show(Layer* page) {
    root.removeChild(get());
    root.addChild(page, 0, static_cast<int>(current));
}

void PageSwitcher::slideIn() {
    slideRightPanelIn(get(), [this] { finish(); });
}

void PageSwitcher::skipSlide() {
    const Layer* page = get();
    if (Node* panel = page ? page->getChildByTag(kRightPanelTag) : nullptr)
        panel->setPosition({});
    finish();
}

} // namespace jolvak
