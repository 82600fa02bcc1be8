#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {

class Entity;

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

    bool Matches(const Entity& entity) const;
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
    std::span<const std::string> names_;
    std::size_t hash_ = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.hash(); }
};

} // namespace Vorek::Platform::Ecs
