// The typed containers in which records are held.
#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

template <class T>
using List = std::vector<engine::Ref<T>>;

/// Null when the index lies outside the list.
template <class T>
T* elementAt(const List<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

/// Records by text. A code stands for its decimal text.
template <class T>
class Dict {
public:
    /// Null when there is none.
    T* find(std::string_view key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : entry->second.get();
    }
    T* find(int code) const { return find(std::to_string(code)); }

    void set(std::string key, T* record) { entries.insert_or_assign(std::move(key), record); }
    void set(int code, T* record) { set(std::to_string(code), record); }
    void erase(const std::string& key) { entries.erase(key); }
    void clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::map<std::string, engine::Ref<T>, std::less<>> entries;
};

/// Hands out a list page by page.
class Pager {
public:
    /// The elements from the end of the last page up to, not including, `end`.
    template <class T>
    List<T> next(const List<T>& list, int end) {
        pageEnd = std::clamp(end, 0, static_cast<int>(list.size()));
        const int begin = std::min(std::exchange(cursor, pageEnd), pageEnd);
        return List<T>(list.begin() + begin, list.begin() + pageEnd);
    }

    void rewind() { cursor = 0; }
    int position() const { return cursor; }
    int lastEnd() const { return pageEnd; }

private:
    int cursor = 0;
    int pageEnd = 0;
};

} // namespace jolvak
