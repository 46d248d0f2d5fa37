/*
 * Passes a message box to the installed handler if there is one, and otherwise shows it through
 * SDL and waits for the answer.
 */
#include "engine/message_box.h"

#include "engine/log.h"

#include <SDL.h>

namespace engine {
namespace {

std::function<int(const MessageBox&)> standIn;

} // namespace

void setMessageBoxHandler(std::function<int(const MessageBox&)> handler) {
    standIn = std::move(handler);
}

int showMessageBox(const MessageBox& box) {
    if (standIn)
        return standIn(box);

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& caption : box.buttons) {
        const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // The id is the button's position, so SDL's answer is already the index to return. The
        // caption is borrowed from `box`, which outlives the call.
        buttons.push_back({flags, static_cast<int>(buttons.size()), caption.c_str()});
    }
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  SDL_GetKeyboardFocus(),
                                  box.title.c_str(),
                                  box.text.c_str(),
                                  static_cast<int>(buttons.size()),
                                  buttons.data(),
                                  nullptr};
    // Stays -1 when SDL cannot show the box; its title and text then go to the log.
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0)
        log::error("{}: {}", box.title, box.text);
    return chosen;
}

} // namespace engine
