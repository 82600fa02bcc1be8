#pragma once

#include "Platform/Ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {

// Selects entities by the components they hold: all of one set, any of a second,
// none of a third. Matchers are values; equal matchers select the same entities
// and share one group in a context.
class Matcher {
public:
    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::span<const int> indices);
    static Matcher AllOf(std::initializer_list<const Matcher*> matchers);
    // The any-of matcher (AnyOf on a matcher adds an any-of part to it).
    static Matcher Any(std::initializer_list<int> indices);
    static Matcher Any(std::span<const int> indices);
    static Matcher Any(std::initializer_list<const Matcher*> matchers);

    // Copies of this matcher with a further part; the display names carry over.
    Matcher AnyOf(std::initializer_list<int> indices) const;
    Matcher AnyOf(std::initializer_list<const Matcher*> matchers) const;
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<const Matcher*> matchers) const;

    const std::vector<int>& allOfIndices() const { return allOf_; }
    const std::vector<int>& anyOfIndices() const { return anyOf_; }
    const std::vector<int>& noneOfIndices() const { return noneOf_; }
    // Every index the matcher names, sorted: the components whose changes concern it.
    const std::vector<int>& indices() const { return indices_; }

    // Names used by ToString, indexed by component index (the context's componentNames).
    std::span<const std::string> componentNames() const { return names_; }
    void componentNames(std::span<const std::string> names) { names_ = names; }

    // Reads the entity's held bits one 64-index word at a time, only the words the
    // matcher names.
    bool Matches(const Entity& entity) const
    {
        bool any = anyOf_.empty();
        for (const Word& word : words_) {
            const std::uint64_t held = entity.HeldBits(word.at, word.mapShift);
            if ((held & word.all) != word.all || (held & word.none) != 0) return false;
            any = any || (held & word.any) != 0;
        }
        return any;
    }
    std::string ToString() const;
    std::size_t hash() const { return hash_; }

    bool operator==(const Matcher& other) const
    {
        return hash_ == other.hash_ && allOf_ == other.allOf_ && anyOf_ == other.anyOf_ && noneOf_ == other.noneOf_;
    }

private:
    Matcher() = default;
    void Update();
    static std::vector<int> Merge(std::initializer_list<const Matcher*> matchers);

    std::vector<int> allOf_;
    std::vector<int> anyOf_;
    std::vector<int> noneOf_;
    std::vector<int> indices_;
    // The three parts as bit masks over the words of held bits that they touch.
    struct Word {
        std::uint32_t at;
        std::uint32_t mapShift; // Entity::MapShiftOf(at)
        std::uint64_t all;
        std::uint64_t any;
        std::uint64_t none;
    };
    std::vector<Word> words_;
    std::span<const std::string> names_;
    std::size_t hash_ = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.hash(); }
};

} // namespace Vorek::Platform::Ecs
