/*
 * Hands each box to the installed presenter and returns its answer; with no presenter the box is
 * logged as an error and counts as closed. The font file's name is merely kept here.
 */
#include "engine/platform/message_box.h"

#include "engine/base/log.h"

namespace engine {
namespace {

std::function<int(const MessageBox&)> presenter;
std::string fontFile;

} // namespace

int showMessageBox(const MessageBox& box) {
    if (presenter)
        return presenter(box);
    log::error("{}: {}", box.title, box.text);
    return MessageBox::kClosed;
}

void setMessageBoxHandler(std::function<int(const MessageBox&)> handler) {
    presenter = std::move(handler);
}

void setMessageBoxFont(std::string_view file) {
    fontFile = file;
}

const std::string& messageBoxFont() {
    return fontFile;
}

} // namespace engine
