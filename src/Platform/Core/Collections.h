/*
 * Holds two small value types: a type descriptor that can be stored and compared at run time, and
 * a grid kept in one flat vector.
 */
#pragma once

#include <cstddef>
#include <typeindex>
#include <vector>

namespace Vorek::Platform::Core {

// A run-time type descriptor, compared for equality; empty when unset.
struct RuntimeType {
    const std::type_info* type = nullptr;

    bool operator==(const RuntimeType& other) const
    {
        // One type may have several type_info objects, so differing pointers are settled by
        // comparing what they point to. Two empty descriptors are equal; an empty and a set one
        // are not.
        return type == other.type || (type != nullptr && other.type != nullptr && *type == *other.type);
    }
    template <class T>
    static RuntimeType Of()
    {
        return {&typeid(T)};
    }
};

// A rectangular grid stored row by row.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(std::size_t width, std::size_t height) : width_(width), height_(height), cells_(width * height) {}

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    // In a grid 4 wide, cell (1, 2) is element 2 * 4 + 1 = 9.
    T& at(std::size_t x, std::size_t y) { return cells_.at(y * width_ + x); }
    const T& at(std::size_t x, std::size_t y) const { return cells_.at(y * width_ + x); }
    bool operator==(const Array2D&) const = default;

private:
    std::size_t width_ = 0;
    std::size_t height_ = 0;
    std::vector<T> cells_;
};

} // namespace Vorek::Platform::Core
