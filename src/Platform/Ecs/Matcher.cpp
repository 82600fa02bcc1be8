/*
 * Builds matchers and brings them to one canonical form, so that the same indices given in another
 * order or with repeats make an equal matcher. The factories and the copying AnyOf and NoneOf fill
 * the three index sets, then call Update, which derives the combined index list, the hash and the
 * bit masks that Matches reads. Those derived fields are stale until Update has run, so code that
 * edits a set must end with it. The display names take no part in equality or hash and serve
 * ToString.
 */
#include "Platform/Ecs/Matcher.h"

#include "Platform/Ecs/Entity.h"

#include <algorithm>

namespace Vorek::Platform::Ecs {

namespace {

// The sort has to come first, since unique drops only adjacent equals: {5, 2, 5} becomes {2, 5, 5}
// and then {2, 5}.
void Normalize(std::vector<int>& indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
}

// Folds one part into the running hash. The salt is mixed in even for an empty part, so the same
// indices are mixed differently as all-of than as none-of. The result depends on the order of the
// indices, so they must be normalized before this runs.
std::size_t HashPart(std::size_t seed, const std::vector<int>& indices, std::size_t salt)
{
    seed ^= salt + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    for (int index : indices)
        seed ^= static_cast<std::size_t>(index) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

// The first non-empty name table wins. The span is only a view, so the strings must outlive every
// matcher that carries it.
std::span<const std::string> NamesOf(std::initializer_list<const Matcher*> matchers)
{
    for (const Matcher* matcher : matchers)
        if (!matcher->componentNames().empty()) return matcher->componentNames();
    return {};
}

} // namespace

// Takes the combined list of each matcher, whichever part an index came from. Repeats stay in the
// result until Update normalizes the set it lands in.
std::vector<int> Matcher::Merge(std::initializer_list<const Matcher*> matchers)
{
    std::vector<int> indices;
    for (const Matcher* matcher : matchers)
        indices.insert(indices.end(), matcher->indices_.begin(), matcher->indices_.end());
    return indices;
}

Matcher Matcher::AllOf(std::initializer_list<int> indices)
{
    return AllOf(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::AllOf(std::span<const int> indices)
{
    Matcher matcher;
    matcher.allOf_.assign(indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AllOf(std::initializer_list<const Matcher*> matchers)
{
    Matcher matcher;
    matcher.allOf_ = Merge(matchers);
    matcher.names_ = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

Matcher Matcher::Any(std::initializer_list<int> indices)
{
    return Any(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::Any(std::span<const int> indices)
{
    Matcher matcher;
    matcher.anyOf_.assign(indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::Any(std::initializer_list<const Matcher*> matchers)
{
    Matcher matcher;
    matcher.anyOf_ = Merge(matchers);
    matcher.names_ = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) const
{
    Matcher matcher = *this;
    matcher.anyOf_.insert(matcher.anyOf_.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<const Matcher*> matchers) const
{
    Matcher matcher = *this;
    // Only the indices of the given matchers are taken; the names remain those of this matcher,
    // even when it has none.
    const auto merged = Merge(matchers);
    matcher.anyOf_.insert(matcher.anyOf_.end(), merged.begin(), merged.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const
{
    Matcher matcher = *this;
    matcher.noneOf_.insert(matcher.noneOf_.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<const Matcher*> matchers) const
{
    Matcher matcher = *this;
    const auto merged = Merge(matchers);
    matcher.noneOf_.insert(matcher.noneOf_.end(), merged.begin(), merged.end());
    matcher.Update();
    return matcher;
}

void Matcher::Update()
{
    Normalize(allOf_);
    Normalize(anyOf_);
    Normalize(noneOf_);
    // The union of the three parts; an index named in two of them is listed once after the
    // Normalize below.
    indices_ = allOf_;
    indices_.insert(indices_.end(), anyOf_.begin(), anyOf_.end());
    indices_.insert(indices_.end(), noneOf_.begin(), noneOf_.end());
    Normalize(indices_);
    hash_ = HashPart(HashPart(HashPart(0, allOf_, 1), anyOf_, 2), noneOf_, 3);
    // A copied matcher arrives with the masks of its source, so they are dropped before the
    // rebuild.
    words_.clear();
    // Sets one index's bit in the chosen mask: index 70 goes to word 1 (70 / 64), bit 6 (70 % 64).
    // The three parts share one Word for each position, so Matches fetches each word of held bits
    // once.
    const auto mark = [this](int index, std::uint64_t Word::*part) {
        const auto at = static_cast<std::uint32_t>(index / 64);
        auto word = std::find_if(words_.begin(), words_.end(), [at](const Word& w) { return w.at == at; });
        // Insertion may reallocate the vector, so the iterator it returns replaces the old one
        // before the bit is set.
        if (word == words_.end()) word = words_.insert(words_.end(), Word{at, Entity::MapShiftOf(at), 0, 0, 0});
        (*word).*part |= std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
    };
    for (int index : allOf_) mark(index, &Word::all);
    for (int index : anyOf_) mark(index, &Word::any);
    for (int index : noneOf_) mark(index, &Word::none);
}

// Joins the non-empty parts with dots: all-of {2, 1} with none-of {4} and no names reads "AllOf(1,
// 2).NoneOf(4)".
std::string Matcher::ToString() const
{
    auto part = [this](std::string& out, const char* label, const std::vector<int>& indices) {
        if (indices.empty()) return;
        if (!out.empty()) out += '.';
        out += label;
        out += '(';
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i != 0) out += ", ";
            const auto index = static_cast<std::size_t>(indices[i]);
            // An index beyond the name table is printed as its number, which also covers a matcher
            // without names.
            out += index < names_.size() ? names_[index] : std::to_string(indices[i]);
        }
        out += ')';
    };
    std::string out;
    part(out, "AllOf", allOf_);
    part(out, "AnyOf", anyOf_);
    part(out, "NoneOf", noneOf_);
    return out;
}

} // namespace Vorek::Platform::Ecs
