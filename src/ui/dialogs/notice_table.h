// What each kind of notice says, which buttons it has, and what its OK does.
#pragma once

#include "net/notice.h"
#include "ui/dialogs/subjects.h"

namespace jolvak {

struct NoticeInfo {
    enum class Buttons {
        Ok,
        OkAndCancel,
        Question, ///< both buttons, and OK leaves the notice open
    };

    Notice kind{};
    std::string_view text; ///< "{}" stands for the name
    Buttons buttons = Buttons::Ok;
    void (*action)(int value) = nullptr;
    subject::Source name = subject::none;
};

/// An unknown kind has no text, and an OK that closes it.
NoticeInfo noticeInfo(Notice kind);

} // namespace jolvak
