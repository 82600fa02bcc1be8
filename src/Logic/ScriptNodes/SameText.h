#pragma once

// The equality of two short texts (node ids, script ids, port names), compared in
// place a few bytes at a time: the walk compares several at every step, and for
// texts of a few characters the library's call costs more than the comparison.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Vorek::Logic {

namespace SameTextDetail {

template <class Word>
[[gnu::always_inline]] inline Word Load(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

} // namespace SameTextDetail

[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b)
{
    using SameTextDetail::Load;
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (size >= 8) {
        // Whole words, the last one overlapping the one before it.
        for (std::size_t at = 0; at + 8 < size; at += 8)
            if (Load<std::uint64_t>(x + at) != Load<std::uint64_t>(y + at)) return false;
        return Load<std::uint64_t>(x + size - 8) == Load<std::uint64_t>(y + size - 8);
    }
    if (size >= 4)
        return Load<std::uint32_t>(x) == Load<std::uint32_t>(y) &&
               Load<std::uint32_t>(x + size - 4) == Load<std::uint32_t>(y + size - 4);
    // One to three bytes: the first, the middle and the last cover them all.
    return size == 0 || (x[0] == y[0] && x[size / 2] == y[size / 2] && x[size - 1] == y[size - 1]);
}

// Makes `to` hold the text of `from`. A text of up to 16 characters written over one
// of the same length (a node's id over the id of another node of its script, at
// nearly every step of a walk) is written in place a few bytes at a time; any other
// goes through the library's assignment, whose call costs more than such a copy.
[[gnu::always_inline]] inline void CopyText(std::string& to, std::string_view from)
{
    using SameTextDetail::Load;
    const std::size_t size = from.size();
    if (size != to.size() || size > 16) {
        to.assign(from);
        return;
    }
    char* x = to.data();
    const char* y = from.data();
    // Both words are read before either is written, so the overlapping halves agree.
    if (size >= 8) {
        const auto first = Load<std::uint64_t>(y);
        const auto last = Load<std::uint64_t>(y + size - 8);
        std::memcpy(x, &first, sizeof first);
        std::memcpy(x + size - 8, &last, sizeof last);
    } else if (size >= 4) {
        const auto first = Load<std::uint32_t>(y);
        const auto last = Load<std::uint32_t>(y + size - 4);
        std::memcpy(x, &first, sizeof first);
        std::memcpy(x + size - 4, &last, sizeof last);
    } else if (size > 0) {
        const char a = y[0], b = y[size / 2], c = y[size - 1];
        x[0] = a;
        x[size / 2] = b;
        x[size - 1] = c;
    }
}

} // namespace Vorek::Logic
