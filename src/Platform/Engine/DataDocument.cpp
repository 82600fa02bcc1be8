#include "Platform/Engine/DataDocument.h"

#include "Platform/Core/PrintableText.h"

#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vorek::Platform::Engine::DataDocument {

namespace {

using Json = nlohmann::json;

// Where the parse is, to name the field of a refusal: one level per open object or
// list, with the key being read or the index of the item.
class Place {
public:
    struct Level {
        bool object = false;
        std::size_t index = 0;
        std::string key;
        bool keyed = false;
    };

    std::vector<Level>& levels() { return levels_; }

    std::string Path() const
    {
        std::string path;
        for (const Level& level : levels_) {
            if (level.object) {
                if (!level.keyed) break;
                if (!path.empty()) path += '.';
                path += level.key;
            } else {
                path += '[' + std::to_string(level.index) + ']';
            }
        }
        return Core::PrintableText(path);
    }

    // The field as messages name it: "field 'a.b': ", or nothing at the top.
    std::string Field() const
    {
        const std::string path = Path();
        return path.empty() ? std::string() : "field '" + path + "': ";
    }

private:
    std::vector<Level> levels_;
};

class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the document from the library's reading and keeps the place, refusing what
// the library would take: too deep, a key twice. (The library's parse with a callback
// walks the whole parent object at the end of each object in it, which makes a file
// of many small objects cost the square of their count.)
class Builder {
public:
    Builder(Json& root, Place& place) : root_(root), place_(place) {}

    bool null() { Put(nullptr); return Item(); }
    bool boolean(bool value) { Put(value); return Item(); }
    bool number_integer(Json::number_integer_t value) { Put(value); return Item(); }
    bool number_unsigned(Json::number_unsigned_t value) { Put(value); return Item(); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { Put(value); return Item(); }
    bool string(Json::string_t& value) { Put(std::move(value)); return Item(); }
    bool binary(Json::binary_t& value) { Put(Json::binary(std::move(value))); return Item(); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& key)
    {
        Place::Level& level = place_.levels().back();
        level.key = key;
        level.keyed = true;
        auto [member, added] = open_.back()->get_ref<Json::object_t&>().try_emplace(std::move(key));
        if (!added) throw Refusal(place_.Field() + "appears twice in its object");
        member_ = &member->second;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

private:
    // The value's place: the document, the end of the open list, or the member whose
    // key was just read.
    template <class Value>
    Json* Put(Value&& value)
    {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.emplace_back(std::forward<Value>(value));
            return &items.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    bool Open(Json::value_t type)
    {
        auto& levels = place_.levels();
        if (levels.size() >= kMaxDepth)
            throw Refusal(place_.Field() + "nests deeper than " + std::to_string(kMaxDepth) + " levels");
        open_.push_back(Put(type));
        levels.push_back({type == Json::value_t::object, 0, {}, false});
        return true;
    }
    bool Close()
    {
        open_.pop_back();
        place_.levels().pop_back();
        return Item();
    }
    // One more item of the list being read, if it is a list.
    bool Item()
    {
        auto& levels = place_.levels();
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
        return true;
    }

    Json& root_;
    Place& place_;
    // The open objects and lists, innermost last; they stay where they are while open.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

// The library's text after its "[json.exception.<kind>.<id>] " prefix.
std::string WithoutPrefix(const std::string& text)
{
    if (text.rfind("[json.exception.", 0) == 0) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos) return text.substr(close + 2);
    }
    return text;
}

// "broken JSON at line 1, column 7: syntax error ...", without the bytes the library
// quotes as what it read last.
std::string ParseProblem(const Json::parse_error& error, const Place& place)
{
    std::string text = WithoutPrefix(error.what());
    if (text.rfind("parse error ", 0) == 0) text = text.substr(12);
    const std::size_t colon = text.find(": ");
    std::string where = colon == std::string::npos ? std::string() : text.substr(0, colon);
    std::string problem = colon == std::string::npos ? text : text.substr(colon + 2);
    const std::size_t read = problem.find("; last read: ");
    if (read != std::string::npos) {
        const std::size_t expected = problem.rfind("; expected ");
        std::string tail = expected != std::string::npos && expected > read ? problem.substr(expected) : std::string();
        problem = problem.substr(0, read) + tail;
    }
    std::string message = "broken JSON";
    if (!where.empty()) message += ' ' + where;
    const std::string path = place.Path();
    if (!path.empty()) message += " in field '" + path + "'";
    return message + ": " + Core::PrintableText(problem);
}

} // namespace

std::optional<Json> Parse(std::string_view text, std::string& error)
{
    error.clear();
    Place place;
    try {
        Json document;
        Builder builder(document, place);
        // The builder throws on every fault, so a parse that stops has said why.
        if (Json::sax_parse(text, &builder)) return document;
        error = "broken JSON";
        return std::nullopt;
    } catch (const Refusal& refusal) {
        error = refusal.what();
    } catch (const Json::parse_error& parseError) {
        error = ParseProblem(parseError, place);
    } catch (const Json::out_of_range& outOfRange) {
        // The library quotes the number; the field says enough.
        error = place.Field() + (outOfRange.id == 406 ? std::string("the number is out of range")
                                                      : Core::PrintableText(WithoutPrefix(outOfRange.what())));
    } catch (const Json::exception& other) {
        error = place.Field() + Core::PrintableText(WithoutPrefix(other.what()));
    } catch (const std::bad_alloc&) {
        error = place.Field() + "too large to hold in memory";
    }
    return std::nullopt;
}

} // namespace Vorek::Platform::Engine::DataDocument
