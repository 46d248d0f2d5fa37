// A modal message box of the desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
};

/// The index of the chosen button; -1 when the box was closed or could not be shown.
int showMessageBox(const MessageBox& box);

/// Answers message boxes in place of the player; an empty function restores the real ones.
void setMessageBoxHandler(std::function<int(const MessageBox&)> handler);

} // namespace engine
