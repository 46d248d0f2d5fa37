// The arrays and the point that `CUtilEtc` and the SOAP client are written against.
#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <string>
#include <vector>

namespace jolvak {

template <class T>
class CArray {
public:
    int GetSize() const { return static_cast<int>(elements.size()); }
    void SetSize(int size) { elements.resize(std::max(size, 0)); }

    /// The index, or -1.
    int Find(const T& value) const {
        const auto found = std::find(elements.begin(), elements.end(), value);
        return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
    }

    /// Throws `std::out_of_range` for an index outside the array.
    const T& GetAt(int index) const { return elements.at(index); }
    T& operator[](int index) { return elements[index]; }
    const T& operator[](int index) const { return elements[index]; }
    void SetAt(int index, T value) { elements[index] = std::move(value); }

    /// Returns the new element's index.
    int Add(T value) {
        elements.push_back(std::move(value));
        return GetSize() - 1;
    }
    void InsertAt(int index, T value) {
        elements.insert(elements.begin() + std::clamp(index, 0, GetSize()), std::move(value));
    }

    /// Returns the old size.
    int Append(CArray other) {
        const int oldSize = GetSize();
        elements.insert(elements.end(), other.elements.begin(), other.elements.end());
        return oldSize;
    }
    /// Overwrites from the start; elements beyond the other's length stay.
    void Copy(CArray other) {
        SetSize(std::max(GetSize(), other.GetSize()));
        std::move(other.elements.begin(), other.elements.end(), elements.begin());
    }

    void RemoveAt(int index) {
        if (index >= 0 && index < GetSize())
            elements.erase(elements.begin() + index);
    }
    /// Returns the index removed, or -1.
    int Remove(const T& value) {
        const int index = Find(value);
        RemoveAt(index);
        return index;
    }
    void RemoveAll() { elements.clear(); }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<T> elements;
};

using CPtrArray = CArray<engine::Ref<engine::Object>>;
using CStringArray = CArray<std::string>;

struct CPoint {
    int x = 0;
    int y = 0;

    void Offset(int dx, int dy) { *this += {dx, dy}; }

    bool operator==(const CPoint&) const = default;
    CPoint operator-() const { return {-x, -y}; }
    CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    CPoint& operator+=(CPoint other) { return *this = *this + other; }
    CPoint& operator-=(CPoint other) { return *this += -other; }
};

} // namespace jolvak
