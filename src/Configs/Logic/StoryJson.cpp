#include "Configs/Logic/StoryJson.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// Reads a well-formed document straight into the tree that the library's parser
// makes of it (the same kinds of numbers, the same decoded texts), a good deal
// faster than the fault-finding reader below. It gives up on anything else: broken
// JSON, a repeated key, too deep a nesting, a byte-order mark, or a number that it
// cannot convert as the library does. The fault-finding reader then reads the text
// again and places what it finds.
class QuickReader {
public:
    explicit QuickReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Read(Json& document)
    {
        SkipSpace();
        if (!Value(document, 0)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace()
    {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // `depth`: the containers the value lies in.
    bool Value(Json& out, std::size_t depth)
    {
        if (at_ == end_) return false;
        switch (*at_) {
        case '{': return Object(out, depth + 1);
        case '[': return Array(out, depth + 1);
        case '"': {
            std::string text;
            if (!String(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't': return Literal("true", out, Json(true));
        case 'f': return Literal("false", out, Json(false));
        case 'n': return Literal("null", out, Json(nullptr));
        default: return Number(out);
        }
    }

    bool Literal(std::string_view word, Json& out, Json value)
    {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, std::size_t depth)
    {
        if (depth > MaxDepth) return false;
        ++at_;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        while (true) {
            if (at_ == end_ || *at_ != '"') return false;
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            SkipSpace();
            const auto [slot, added] = members.try_emplace(std::move(key));
            if (!added || !Value(slot->second, depth)) return false;
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            SkipSpace();
        }
    }

    bool Array(Json& out, std::size_t depth)
    {
        if (depth > MaxDepth) return false;
        ++at_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        while (true) {
            if (!Value(items.emplace_back(), depth)) return false;
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            SkipSpace();
        }
    }

    // From the opening quote; the raw runs between escapes must be well-formed UTF-8.
    bool String(std::string& out)
    {
        ++at_;
        const char* run = at_;
        bool ascii = true;
        const auto flush = [&] {
            if (!ascii && !utf8::is_valid(run, at_)) return false;
            out.append(run, at_);
            return true;
        };
        while (true) {
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!flush() || !Escape(out)) return false;
                run = at_;
                ascii = true;
                continue;
            }
            if (c >= 0x80) ascii = false;
            ++at_;
        }
        if (!flush()) return false;
        ++at_;
        return true;
    }

    bool Escape(std::string& out)
    {
        ++at_;
        if (at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        std::uint32_t point = 0;
        if (!Hex(point)) return false;
        if (point >= 0xDC00 && point <= 0xDFFF) return false;
        if (point >= 0xD800 && point <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            if (!Hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(point, std::back_inserter(out));
        return true;
    }

    bool Hex(std::uint32_t& out)
    {
        if (end_ - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else return false;
            out = out * 16 + digit;
        }
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipDigits()
    {
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }

    // As the library reads a number: an integer without a sign that fits 64 bits
    // unsigned, one with a sign that fits 64 bits signed, any other as a double; a
    // double out of range is its fault.
    bool Number(Json& out)
    {
        const char* const start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        if (*at_++ != '0') SkipDigits();
        bool integer = true;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            SkipDigits();
            integer = false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            SkipDigits();
            integer = false;
        }
        if (integer && !negative) {
            Json::number_unsigned_t value = 0;
            if (const auto read = std::from_chars(start, at_, value); read.ec == std::errc() && read.ptr == at_) {
                out = value;
                return true;
            }
        } else if (integer) {
            Json::number_integer_t value = 0;
            if (const auto read = std::from_chars(start, at_, value); read.ec == std::errc() && read.ptr == at_) {
                out = value;
                return true;
            }
        }
        Json::number_float_t value = 0;
        const auto read = std::from_chars(start, at_, value);
        if (read.ec != std::errc() || read.ptr != at_ || !std::isfinite(value)) return false;
        out = value;
        return true;
    }

    const char* at_;
    const char* end_;
};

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
    if (QuickReader(text).Read(parsed.document)) {
        parsed.complete = true;
        return parsed;
    }
    parsed.document = Json();
    Builder builder(text, parsed);
    parsed.complete = Json::sax_parse(text, &builder);
    return parsed;
}

} // namespace Vorek::Configs::StoryJson
