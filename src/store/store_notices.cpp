#include "store/store_notices.h"

#include <algorithm>
#include <deque>

namespace jolvak::store_notices {
namespace {

std::deque<StoreNotice>& waiting() {
    static std::deque<StoreNotice> notices;
    return notices;
}

} // namespace

void raise(StoreNotice notice) {
    if (std::ranges::find(waiting(), notice) == waiting().end())
        waiting().push_back(notice);
}

std::optional<StoreNotice> take() {
    if (waiting().empty())
        return std::nullopt;
    const StoreNotice notice = waiting().front();
    waiting().pop_front();
    return notice;
}

void reset() {
    waiting().clear();
}

} // namespace jolvak::store_notices
