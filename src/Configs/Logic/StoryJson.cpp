#include "Configs/Logic/StoryJson.h"

#include <algorithm>
#include <utility>

namespace Vorek::Configs::StoryJson {

using Json = nlohmann::json;

namespace {

// The line and column (both from 1) of the byte at `offset`.
std::pair<int, int> PositionOf(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineBreak = before.rfind('\n');
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const int column = static_cast<int>(lineBreak == std::string_view::npos ? offset + 1 : offset - lineBreak);
    return {line, column};
}

// The offset of the bracket that opens a list or an object deeper than `depth`.
std::size_t OffsetDeeperThan(std::string_view text, std::size_t depth)
{
    std::size_t level = 0;
    bool inText = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++level > depth) return i;
        } else if ((c == ']' || c == '}') && level > 0) {
            --level;
        }
    }
    return text.size();
}

// The library's explanation without its "[json.exception.<kind>.<id>] " prefix and,
// for a parse error, without its own position.
std::string Explanation(const Json::exception& error)
{
    std::string text = error.what();
    if (text.rfind("[json.exception.", 0) == 0) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos) text = text.substr(close + 2);
    }
    if (text.rfind("parse error", 0) == 0) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos) text = text.substr(colon + 2);
    }
    return text;
}

// Builds the document as the parser reads it, keeping the path of the value being read.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Builder(std::string_view text, Parsed& parsed) : text_(text), parsed_(parsed) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*elements*/) override { return Open(Json::object()); }
    bool start_array(std::size_t /*elements*/) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override
    {
        Level& level = levels_.back();
        if (level.container->contains(key)) {
            // The object's own step names the key.
            Path path = Here();
            path.back().key = key;
            parsed_.faults.push_back({"appears twice in its object", 0, 0, std::move(path)});
        }
        level.key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& error) override
    {
        // A syntax error lies at the last byte read; a number out of range is the whole
        // last token, which ends at the position.
        const bool inToken = dynamic_cast<const Json::parse_error*>(&error) == nullptr;
        const std::size_t offset = inToken ? position - std::min(position, lastToken.size())
                                           : (position == 0 ? 0 : position - 1);
        const auto [line, column] = PositionOf(text_, offset);
        parsed_.faults.push_back({"broken JSON: " + Explanation(error), line, column, Here()});
        return false;
    }

private:
    struct Level {
        Json* container;
        // The key of the value being read, in an object.
        std::string key;
    };

    Json* Place(Json value)
    {
        if (levels_.empty()) {
            parsed_.document = std::move(value);
            return &parsed_.document;
        }
        Level& level = levels_.back();
        Json& container = *level.container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        Json& slot = container[level.key];
        slot = std::move(value);
        return &slot;
    }

    bool Put(Json value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container)
    {
        if (levels_.size() >= MaxDepth) {
            const auto [line, column] = PlaceDeeperThan(text_, MaxDepth);
            // The field the lists hang from, not every list on the way.
            Path path = Here();
            while (!path.empty() && path.back().isIndex) path.pop_back();
            parsed_.faults.push_back(
                {"broken JSON: nested deeper than " + std::to_string(MaxDepth) + " levels", line, column, std::move(path)});
            return false;
        }
        levels_.push_back({Place(std::move(container)), {}});
        return true;
    }

    bool Close()
    {
        levels_.pop_back();
        return true;
    }

    // The path of the value being read: in a list, the element after the last one
    // complete; in an object, the value of the last key.
    Path Here() const
    {
        Path path;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Json& container = *levels_[i].container;
            if (container.is_array()) {
                const bool open = i + 1 < levels_.size();
                path.push_back({{}, container.size() - (open ? 1 : 0), true});
            } else {
                path.push_back({levels_[i].key, 0, false});
            }
        }
        return path;
    }

    std::string_view text_;
    Parsed& parsed_;
    std::vector<Level> levels_;
};

} // namespace

std::string PathText(const Path& path, std::size_t first)
{
    std::string text;
    for (std::size_t i = first; i < path.size(); ++i) {
        const PathStep& step = path[i];
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
            continue;
        }
        if (step.key.empty()) continue;
        if (!text.empty()) text += '.';
        text += step.key;
    }
    return text;
}

std::pair<int, int> PlaceDeeperThan(std::string_view text, std::size_t depth)
{
    return PositionOf(text, OffsetDeeperThan(text, depth));
}

Parsed Parse(std::string_view text)
{
    Parsed parsed;
    Builder builder(text, parsed);
    parsed.complete = Json::sax_parse(text, &builder);
    return parsed;
}

} // namespace Vorek::Configs::StoryJson
