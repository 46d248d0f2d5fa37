/*
 * Holds finger, key and text events as closures in one queue, which dispatch runs in the order
 * they came. A press is offered to the targeted layers in ascending priority; the first to accept
 * it receives the rest of that touch, and if none does, the touch layers hear of it. Back and menu
 * go to the key layers, except that back ends editing while an edit box has the focus. Text goes
 * to that box alone, and is dropped when there is none.
 */
#include "engine/platform/input.h"

#include "engine/text/edit_box.h"

#include <algorithm>

namespace engine {
namespace {

bool holds(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

void setMember(std::vector<Layer*>& layers, Layer* layer, bool isMember) {
    if (!isMember)
        std::erase(layers, layer);
    else if (!holds(layers, layer))
        layers.push_back(layer);
}

/// A handler may add and remove layers: those added wait for the next event, those removed miss this one.
template <class... Args>
void tellAll(const std::vector<Layer*>& layers, void (Layer::*handler)(Args...), Args... args) {
    // The copy holds a reference to each layer, so a handler cannot destroy one that is still to
    // be visited.
    for (const Ref<Layer>& layer : std::vector<Ref<Layer>>(layers.begin(), layers.end())) {
        if (holds(layers, layer))
            (layer->*handler)(args...);
    }
}

} // namespace

Input& input() {
    // Never destroyed: layers may still leave it while the process ends.
    static Input& instance = *new Input;
    return instance;
}

void Input::touchDown(Vec2 location) {
    events.emplace_back([this, location] { beginTouch(location); });
}

void Input::touchMove(Vec2 location) {
    events.emplace_back([this, location] { continueTouch(location, false); });
}

void Input::touchUp(Vec2 location) {
    events.emplace_back([this, location] { continueTouch(location, true); });
}

void Input::pressBack() {
    events.emplace_back([this] {
        if (focus)
            focus->endEditing();
        else
            tellAll(keyLayers, &Layer::keyBackClicked);
    });
}

void Input::pressMenu() {
    events.emplace_back([this] { tellAll(keyLayers, &Layer::keyMenuClicked); });
}

void Input::typeText(std::string text) {
    toFocus([text = std::move(text)](EditBox& box) { box.insertText(text); });
}

void Input::composeText(std::string unfinished) {
    toFocus([unfinished = std::move(unfinished)](EditBox& box) { box.setComposition(unfinished); });
}

void Input::pressBackspace() {
    toFocus(&EditBox::deleteBackward);
}

void Input::pressReturn() {
    toFocus(&EditBox::endEditing);
}

void Input::toFocus(std::function<void(EditBox&)> event) {
    events.emplace_back([this, event = std::move(event)] {
        if (focus)
            event(*focus);
    });
}

void Input::dispatch() {
    // The queue is emptied before the first event runs, so whatever a handler queues waits for the
    // next dispatch and the loop never sees its vector change.
    for (const auto& event : std::exchange(events, {}))
        event();
}

void Input::reset() {
    *this = {};
}

void Input::enrol(Layer* layer, bool touches, bool keys, std::optional<int> priority) {
    setMember(touchLayers, layer, touches);
    setMember(keyLayers, layer, keys);
    // Taking out the old entry first means that enrolling again moves a layer and never lists it
    // twice. Equal priorities keep their order of arrival: 0 added to -128, 0, 5 lands just before
    // the 5. A claimant that gives up its priority is forgotten, as the pointer may soon dangle.
    std::erase_if(targetedLayers, [&](const Targeted& entry) { return entry.layer == layer; });
    if (priority)
        targetedLayers.insert(std::ranges::upper_bound(targetedLayers, *priority, {}, &Targeted::priority),
                              {layer, *priority});
    else if (claimant == layer)
        claimant = nullptr;
}

void Input::beginTouch(Vec2 location) {
    // The claimant is not cleared when a touch ends, so it takes `finger` to tell that a second
    // press has come before the first was released.
    if (finger && claimant)
        claimant->ccTouchCancelled({*finger, *finger});
    const Touch touch{location, location};
    finger = location;
    swallowed = false;

    // Works on a copy, since ccTouchBegan may enrol or remove layers; the search in the live list
    // skips those that have left.
    for (const Targeted& entry : std::vector(targetedLayers)) {
        if (std::ranges::find(targetedLayers, entry.layer, &Targeted::layer) == targetedLayers.end())
            continue;
        // Set before the call, so that a layer which leaves during its own ccTouchBegan is cleared
        // by enrol.
        claimant = entry.layer;
        swallowed = entry.layer->ccTouchBegan(touch);
        if (swallowed)
            return;
    }
    claimant = nullptr;
    tellAll<const Touch&>(touchLayers, &Layer::ccTouchesBegan, touch);
}

void Input::continueTouch(Vec2 location, bool ends) {
    if (!finger)
        return;
    // Carries the new place and the last one: a move from x 10 to x 14 gives {14, 10}.
    const Touch touch{location, *finger};
    finger = ends ? std::nullopt : std::optional(location);

    // A swallowed touch whose claimant has left goes to nobody; it does not fall back to the touch
    // layers.
    if (!swallowed)
        tellAll<const Touch&>(touchLayers, ends ? &Layer::ccTouchesEnded : &Layer::ccTouchesMoved, touch);
    else if (claimant)
        (claimant->*(ends ? &Layer::ccTouchEnded : &Layer::ccTouchMoved))(touch);
}

} // namespace engine
