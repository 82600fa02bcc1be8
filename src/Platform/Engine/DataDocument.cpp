#include "Platform/Engine/DataDocument.h"

#include "Platform/Core/PrintableText.h"

#include <new>
#include <stdexcept>
#include <unordered_set>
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
        std::unordered_set<std::string> keys;
    };

    std::vector<Level>& levels() { return levels_; }

    std::string Path() const
    {
        std::string path;
        for (const Level& level : levels_) {
            if (level.object) {
                if (level.keys.empty()) break;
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

// Keeps the place and refuses what the library would take: too deep, a key twice.
class Check {
public:
    explicit Check(Place& place) : place_(place) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed)
    {
        auto& levels = place_.levels();
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            if (levels.size() >= kMaxDepth)
                throw Refusal(place_.Field() + "nests deeper than " + std::to_string(kMaxDepth) + " levels");
            levels.push_back({event == Json::parse_event_t::object_start, 0, {}, {}});
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!levels.empty()) levels.pop_back();
            ItemDone();
            break;
        case Json::parse_event_t::key: {
            Place::Level& level = levels.back();
            level.key = parsed.get<std::string>();
            if (!level.keys.insert(level.key).second) throw Refusal(place_.Field() + "appears twice in its object");
            break;
        }
        case Json::parse_event_t::value:
            ItemDone();
            break;
        }
        return true;
    }

private:
    void ItemDone()
    {
        auto& levels = place_.levels();
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
    }

    Place& place_;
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
        return Json::parse(text, Check(place));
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
