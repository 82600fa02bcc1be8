#pragma once

// Reads the JSON text of a story file (the manifest or a graph) with what an author
// needs to find its faults: broken JSON, a number out of range included, at its line
// and column; every key that an object gives twice, by its field path; and nesting
// deeper than any story needs, which is refused at its line and column before it is
// built. The reading goes on past a repeated key (the later value is kept), so that
// every repeat is found; it stops at broken JSON and at too deep a nesting. A sound
// document is read by a quick reader of its own; only a faulty one is read twice.

#include "Platform/Core/Json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorek::Configs::StoryJson {

// Deeper than any content file goes (a story's node fields lie four levels down);
// the content loader refuses it in every asset.
inline constexpr std::size_t MaxDepth = 128;

// One step of a field path: a key of an object or an index into a list.
struct PathStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
};
using Path = std::vector<PathStep>;

// "nodes[3].fields.Tag" for the steps from `first` on.
std::string PathText(const Path& path, std::size_t first = 0);

struct Fault {
    std::string message;
    // From 1; 0 when the fault has no place of its own in the text (a repeated key).
    int line = 0;
    int column = 0;
    // The field where it lies, as far as the reading came.
    Path path;
};

struct Parsed {
    // The whole document when `complete`, else what was read before the reading stopped.
    nlohmann::json document;
    bool complete = false;
    // In the order found.
    std::vector<Fault> faults;
};

Parsed Parse(std::string_view text);

// The line and column (from 1) of the bracket that opens a list or an object deeper
// than `depth` levels; the end of the text when none does.
std::pair<int, int> PlaceDeeperThan(std::string_view text, std::size_t depth);

} // namespace Vorek::Configs::StoryJson
