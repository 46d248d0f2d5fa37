// A modal message box.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MessageBox {
    static constexpr int kClosed = -1;

    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
};

/// The index of the chosen button; `kClosed` when the box was closed or could not be shown.
int showMessageBox(const MessageBox& box);

/// What shows the boxes: the window, or a test that answers for the player. With none they are only logged.
void setMessageBoxHandler(std::function<int(const MessageBox&)> handler);

void setMessageBoxFont(std::string_view file);
const std::string& messageBoxFont();

} // namespace engine
