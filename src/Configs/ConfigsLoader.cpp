/*
 * Turns a content folder of JSON assets and one tab-separated localization table into the filled
 * configuration object and the localization beside it. Loading and checking run the same pass: a
 * load stops at the first ContentError, while a check lists the error, leaves that asset empty and
 * goes on to the next file. An asset's text is read whole, parsed under a watch for repeated
 * fields and deep nesting, then handed to the reader of its type. The order of the pass matters,
 * because later steps use earlier results: the story serves the rooms, the rooms serve the
 * portals, the portals are held against the story's graphs, and the table must be built before the
 * inscription texts are measured.
 */
#include "Configs/ConfigsLoader.h"

#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Logic/StoryJson.h"
#include "Configs/Logic/StoryLoader.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Configs/Reactions/MoodPointsConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/Rooms/BlackholeThingsConfig.h"
#include "Configs/Rooms/ColorMapsConfig.h"
#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/UI/DiaryConfig.h"
#include "Configs/UI/GalleryConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/CommonViewsConfig.h"
#include "Platform/Core/Json.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Vorek::Configs {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// ": <the system's reason>", or nothing when there is none.
std::string Reason(int number)
{
    // A stream may fail without setting errno; the message then ends without a reason instead of
    // quoting the system's text for "no error".
    if (number == 0) return {};
    return std::string(": ") + std::strerror(number);
}

// Returns the bytes of the file unchanged, for JSON assets and the localization table alike, and
// reports its failures as a ContentError naming the file.
std::string ReadFile(const fs::path& file)
{
    // With an error code passed in, the two queries below return false instead of throwing a file
    // system error, so a path that cannot be examined is reported like a missing file.
    std::error_code error;
    if (!fs::exists(file, error)) throw ContentError(file, "the file is missing");
    if (!fs::is_regular_file(file, error)) throw ContentError(file, "not a regular file");
    // Cleared so that a value left by some earlier call is not quoted as the reason for this
    // failure.
    errno = 0;
    // Binary mode keeps line ends as they are in the file, so byte offsets reported by the parser
    // match the file itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "the file cannot be read" + Reason(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ContentError(file, "the file cannot be read" + Reason(errno));
    return text;
}

// The line and column (both from 1) of the byte at `offset`.
ContentError::Where PositionOf(std::string_view text, std::size_t offset)
{
    // An offset past the end would make substr throw; clamping it gives the place just after the
    // last byte.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineBreak = before.rfind('\n');
    ContentError::Where where;
    where.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    where.column = static_cast<int>(lineBreak == std::string_view::npos ? offset + 1 : offset - lineBreak);
    return where;
}

// The library's explanation without its own prefix and position.
std::string ParseProblem(const Json::parse_error& error)
{
    std::string text = error.what();
    const std::size_t at = text.find("parse error");
    if (at != std::string::npos) {
        const std::size_t colon = text.find(": ", at);
        if (colon != std::string::npos) text = text.substr(colon + 2);
    }
    return "broken JSON: " + text;
}

// The library's explanation without its "[json.exception.<kind>.<id>] " prefix.
std::string LibraryProblem(const Json::exception& error)
{
    std::string text = error.what();
    // rfind with start 0 can match only at the beginning, so a message that merely quotes such a
    // prefix further on is left alone.
    if (text.rfind("[json.exception.", 0) == 0) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos) text = text.substr(close + 2);
    }
    return text;
}

// Where the parse is: the field path of the value being read ("views.Main.View",
// "Rooms[]"), for the faults the library raises with no position of its own.
struct ParsePlace {
    // One object or array that is open at this point of the parse. An array leaves both the key
    // set and the current key empty.
    struct Level {
        bool object;
        // The names met so far in this one object; the same name in a sibling or nested object
        // belongs to another level and is no repeat.
        std::set<std::string> keys;
        std::string key;
    };
    // Outermost first. DuplicateFieldCheck pushes a level when an object or array opens and pops
    // it at the matching end.
    std::vector<Level> levels;

    std::string Path() const
    {
        // With an object at "Rooms", an array and an object at "Id" open, this gives "Rooms", then
        // "Rooms[]", then "Rooms[].Id". The index within an array is not recorded, so the path is
        // the same for all its elements.
        std::string path;
        for (const Level& level : levels) {
            if (!level.object) {
                path += "[]";
                continue;
            }
            // An object that has just opened has no current field yet; adding it would leave a
            // stray dot at the end of the path.
            if (level.key.empty()) continue;
            if (!path.empty()) path += '.';
            path += level.key;
        }
        return path;
    }
};

// Walks the parse, keeps its place, and refuses an object that names a field twice,
// which the library would otherwise settle silently by keeping the last value, and
// nesting deeper than any asset needs (the readers may print a value they refuse).
class DuplicateFieldCheck {
public:
    // The file, the text and the place must outlive the parse, as none of them is copied. The
    // library keeps the callback in a copyable function object, so the changing state lives
    // outside in `place`, where the copies share it and the caller can still read it after a
    // throw.
    DuplicateFieldCheck(const fs::path& file, std::string_view text, ParsePlace& place)
        : file_(file), text_(text), place_(place)
    {
    }

    // Called by the library at each event of the parse. It is a template because the ordered and
    // the plain JSON types pass different value types while sharing the event type.
    template <class AnyJson>
    bool operator()(int depth, Json::parse_event_t event, AnyJson& parsed)
    {
        auto& levels = place_.levels;
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The library gives the outermost opening depth 0. Were the limit 3, depths 0, 1 and 2
        // would pass and the opening at depth 3, the fourth level, would be refused before its
        // level is pushed.
        if (opens && static_cast<std::size_t>(depth) >= StoryJson::MaxDepth) {
            // The callback is not told which byte the parser has reached, so the position is
            // worked out from the text.
            const auto [line, column] = StoryJson::PlaceDeeperThan(text_, StoryJson::MaxDepth);
            // The field the lists hang from, not every list on the way.
            std::string field = place_.Path();
            while (field.ends_with("[]")) field.resize(field.size() - 2);
            throw ContentError(file_,
                               "broken JSON: nested deeper than " + std::to_string(StoryJson::MaxDepth) + " levels",
                               {line, column, std::move(field)});
        }
        switch (event) {
        case Json::parse_event_t::object_start: levels.push_back({true, {}, {}}); break;
        case Json::parse_event_t::array_start: levels.push_back({false, {}, {}}); break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            // Back in the enclosing level, whose key still names the field that has just been
            // completed.
            if (!levels.empty()) levels.pop_back();
            break;
        case Json::parse_event_t::key: {
            // A key event comes only inside an open object, so the last level is that object's.
            ParsePlace::Level& level = levels.back();
            level.key = parsed.template get<std::string>();
            // The key is stored before the test so that the path includes the repeated field:
            // {"a": {"b": 1, "b": 2}} is refused at "a.b". Line and column stay 0 here, since only
            // the field is known.
            if (!level.keys.insert(level.key).second)
                throw ContentError(file_, "appears twice in its object", {0, 0, place_.Path()});
            break;
        }
        case Json::parse_event_t::value: break;
        }
        // Returning false would tell the library to drop the value from the result.
        return true;
    }

private:
    const fs::path& file_;
    std::string_view text_;
    ParsePlace& place_;
};

// AnyJson is Json, or nlohmann::ordered_json for an asset whose maps keep the order
// of the file.
template <class AnyJson = Json>
AnyJson ReadAssetObject(const fs::path& file)
{
    const std::string text = ReadFile(file);
    AnyJson json;
    // Declared outside the try block, as the text is, because the handlers need both after the
    // parse has been abandoned.
    ParsePlace place;
    try {
        json = AnyJson::parse(text, DuplicateFieldCheck(file, text, place));
    } catch (const Json::parse_error& error) {
        // The library counts bytes from 1 and PositionOf from 0, so byte 5 becomes offset 4. Byte
        // 0 is kept at 0, since subtracting from an unsigned zero would wrap round to a huge
        // offset.
        throw ContentError(file, ParseProblem(error), PositionOf(text, error.byte == 0 ? 0 : error.byte - 1));
    } catch (const Json::exception& error) {
        // Refused below the parse itself (a number out of range): the place is where it stopped.
        throw ContentError(file, LibraryProblem(error), {0, 0, place.Path()});
    }
    // A list, a number or null is valid JSON too; refusing it here lets the readers look up fields
    // without testing the outermost value again.
    if (!json.is_object()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        throw ContentError(file, "the asset must be a JSON object, found " + std::string(json.type_name()),
                           PositionOf(text, start == std::string::npos ? 0 : start));
    }
    return json;
}

// Runs the reading of one file; whatever it fails with other than a ContentError
// (the library refusing a value, a file system error) becomes one naming the file.
template <class Read>
auto ReadingFile(const fs::path& file, Read&& read) -> decltype(read())
{
    // The order of the handlers matters: the library's exceptions and bad_alloc also derive from
    // std::exception, and the general handler, if it came first, would take them all.
    try {
        return read();
    } catch (const ContentError&) {
        // Passed on untouched, because it already names a file and may carry a position that
        // wrapping it again would lose.
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the content, so it is not turned into a fault
        // of the file and ends even a check.
        throw;
    } catch (const Json::exception& error) {
        throw ContentError(file, LibraryProblem(error));
    } catch (const std::exception& error) {
        throw ContentError(file, error.what());
    }
}

// Reads one asset from `<name>.json`. Each asset reads its own fields here as they arrive.
template <class Asset>
std::shared_ptr<Asset> ReadAsset(const fs::path& folder, std::string_view name)
{
    const fs::path file = folder / std::string(name).append(".json");
    return ReadingFile(file, [&] {
        [[maybe_unused]] const Json json = ReadAssetObject(file);
        return std::make_shared<Asset>();
    });
}

// Refuses every field of `object` that is not one of `known`; `path` is the
// object's own field path ("" for the asset itself).
void RefuseUnknownFields(const fs::path& file, const Json& object, std::initializer_list<std::string_view> known,
                         const std::string& path)
{
    // A misspelt field is thus reported rather than ignored: "Veiw" in the record at "views.Main"
    // is refused as "views.Main.Veiw". The first unknown field ends the search.
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        throw ContentError(file, "is not a field of this object", {0, 0, path.empty() ? key : path + "." + key});
    }
}

// The views, each naming its template. Example:
//     {"views": {"SettingsView": {"View": "SettingsView", "ParentId": ""}}}
// "View" may be null (a record without a template; the authoring check names it);
// "ParentId" may be left out (no container). Without "views" the asset has no map.
std::shared_ptr<CommonViewsConfig::CommonViewsConfig> ReadCommonViewsConfig(const fs::path& folder,
                                                                            const ViewTemplates* templates)
{
    const fs::path file = folder / "CommonViewsConfig.json";
    const Json json = ReadAssetObject(file);
    RefuseUnknownFields(file, json, {"views"}, "");
    auto asset = std::make_shared<CommonViewsConfig::CommonViewsConfig>();
    const auto views = json.find("views");
    if (views == json.end()) return asset;
    if (!views->is_object())
        throw ContentError(file, "must be an object of view records, found " + std::string(views->type_name()),
                           {0, 0, "views"});

    // The map is made even when "views" is an empty object, so an asset with no records stays
    // distinct from one without the field.
    auto& records = asset->views.emplace();
    for (const auto& [name, record] : views->items()) {
        const std::string path = "views." + name;
        if (!record.is_object())
            throw ContentError(file, "must be a view record object, found " + std::string(record.type_name()),
                               {0, 0, path});
        RefuseUnknownFields(file, record, {"View", "ParentId"}, path);
        CommonViewsConfig::ViewData data;
        // A record that leaves "View" out is treated like one that gives null: the template stays
        // empty and no fault is raised here.
        if (const auto view = record.find("View"); view != record.end() && !view->is_null()) {
            if (!view->is_string())
                throw ContentError(file,
                                   "must name a view template or be null, found " + std::string(view->type_name()),
                                   {0, 0, path + ".View"});
            const std::string templateName = view->get<std::string>();
            // Without a set of templates no name can be found, so a record that names a view is
            // refused; only records with a null or absent "View" pass then.
            data.View = templates != nullptr ? templates->Find(templateName) : nullptr;
            if (!data.View)
                throw ContentError(file, "no view template is named '" + templateName + "'", {0, 0, path + ".View"});
        }
        if (const auto parent = record.find("ParentId"); parent != record.end()) {
            // Unlike "View", a null is refused here; a record with no container leaves the field
            // out or gives a string.
            if (!parent->is_string())
                throw ContentError(file, "must be a string, found " + std::string(parent->type_name()),
                                   {0, 0, path + ".ParentId"});
            data.ParentId = parent->get<std::string>();
        }
        records.emplace(name, std::move(data));
    }
    return asset;
}

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(std::string_view text)
{
    // Walks the text one character at a time: the lead byte tells the length, the following bytes
    // supply the rest of the code, and the finished code is tested for range. Empty text is well
    // formed.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            // The mask removes the length marker and leaves the highest bits of the character's
            // code.
            code = byte & 0x1Fu;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0Fu;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07u;
        } else {
            // Either a continuation byte (0x80 to 0xBF) with no lead byte before it, or a byte
            // from 0xF8 up, which UTF-8 does not use.
            return false;
        }
        // A character cut off by the end of the text is refused before the loop below could read
        // past it.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. For C3 A9 the code starts as 3, and 3 shifted
            // by six with 0x29 added is 0xE9.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Indexed by length, the smallest code that needs that many bytes. C0 80 decodes to 0,
        // below the 0x80 that two bytes require, and is refused as overlong; F4 90 80 80 decodes
        // to 0x110000 and is refused as too large.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// Gives one field more than there are tabs: "a\t\tb" yields "a", "" and "b", and a trailing tab
// yields an empty last field, so empty cells still count as columns. The fields are views into
// `line` and are valid only as long as its text is.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Removes plain spaces only, and gives an empty view for text made of nothing else, which is how
// the table check recognises a blank cell.
std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Checks the shape of the table and changes nothing: a header on the first line, then rows with
// the same number of columns and a key. It throws at the first bad line. Lines are counted from 1
// with empty ones included, so the number matches what a text editor shows.
void ConfigsLoader::CheckLocalizationTable(std::string_view text, const fs::path& file)
{
    // Without this the mark would count as header text, and a file holding nothing else would be
    // reported for its columns instead of for its missing header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    bool header = true;
    int lineNumber = 0;
    std::size_t start = 0;
    // The bound is inclusive so that empty text still yields one empty line and fails for lack of
    // a header. After a final line break it yields one more empty line, which is skipped.
    while (start <= text.size()) {
        // When no line break is left, find returns the largest possible value and min turns it
        // into the end of the text; `start` then passes the end and the loop finishes.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // The file is read in binary, so a line ended by "\r\n" still carries its "\r", which
        // would otherwise stick to the last column.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // Tested line by line so that the fault can give a line number. Splitting first hides
        // nothing, as a line break byte never occurs inside a valid longer character.
        if (!IsUtf8(line)) throw ContentError(file, "not valid UTF-8 text", {lineNumber, 0, {}});
        if (line.empty()) {
            // Only rows may be separated by empty lines; one before the header is refused, not
            // skipped.
            if (header) throw ContentError(file, "the header line is missing", {lineNumber, 0, {}});
            continue;
        }

        const std::vector<std::string_view> fields = SplitTabs(line);
        const int columns = static_cast<int>(fields.size());
        if (header) {
            if (columns != LocalizationColumns)
                throw ContentError(file,
                                   "the header has " + std::to_string(columns) + " columns, a key column and " +
                                       std::to_string(LocalizationColumns - 1) + " languages make " +
                                       std::to_string(LocalizationColumns),
                                   {lineNumber, 0, {}});
            // Starts at 1 because the key column needs no heading. The message counts from 1, so
            // the field at index 1 is reported as column 2.
            for (int i = 1; i < columns; ++i) {
                const std::string_view name = TrimSpaces(fields[static_cast<std::size_t>(i)]);
                if (name.empty())
                    throw ContentError(file, "header column " + std::to_string(i + 1) + " has no language name",
                                       {lineNumber, 0, {}});
            }
            header = false;
            continue;
        }

        // Only the number of columns is tested, so a row with an empty text passes as long as its
        // tabs are present.
        if (columns != LocalizationColumns)
            throw ContentError(file,
                               std::to_string(columns) + (columns == 1 ? " column" : " columns") + ", the header has " +
                                   std::to_string(LocalizationColumns),
                               {lineNumber, 0, {}});
        if (TrimSpaces(fields[0]).empty()) throw ContentError(file, "the row has no key", {lineNumber, 0, {}});
        // A key given twice is the table's own report (Localization::Load): the line
        // is skipped and every other text kept.
    }
}

nlohmann::ordered_json ConfigsLoader::ReadObject(const fs::path& file)
{
    // Key order follows the file, and failures take the same form as during a load.
    return ReadingFile(file, [&] { return ReadAssetObject<nlohmann::ordered_json>(file); });
}

// With no list to collect into, the first fault is thrown and no partly filled content is
// returned.
LoadedContent ConfigsLoader::Load() const { return Read(nullptr); }

namespace {

// Every portal node of the graph must name a portal of the portals configuration: an
// add would make nothing, a remove would never find its portal.
void CheckStoryPortals(const ScriptLogicGraph& graph, const PortalsConfig& portals)
{
    for (const auto& node : graph.nodes()) {
        // The cast gives null for nodes of other kinds, which are passed over.
        const auto* portal = dynamic_cast<const ::SetPortalActionNode*>(node.get());
        if (portal == nullptr) continue;
        // A configuration without a portal map holds no portal at all, so any portal node is then
        // refused.
        if (portals.configs && portals.configs->contains(portal->PortalId)) continue;
        // Ends the check of this graph, so a graph with several wrong nodes shows them one at a
        // time, as each is corrected.
        throw ContentError(graph.file(),
                           "node " + node->UID() + ": no portal of PortalsConfig.json has the id \"" +
                               portal->PortalId + "\"",
                           {0, 0, "PortalId"});
    }
}

} // namespace

std::vector<ContentError> ConfigsLoader::Check() const
{
    std::vector<ContentError> faults;
    // Runs for its faults alone; the content it returns is dropped. An empty list means the whole
    // pass met no ContentError.
    Read(&faults);
    return faults;
}

LoadedContent ConfigsLoader::Read(std::vector<ContentError>* faults) const
{
    // One file's reading: without `faults` its ContentError ends the load; with them
    // it is added there, the asset stays empty, and the next file is read.
    const auto readingFile = [faults](const fs::path& file, auto&& read) {
        using Result = decltype(read());
        if (faults == nullptr) return ReadingFile(file, read);
        try {
            return ReadingFile(file, read);
        } catch (const ContentError& error) {
            faults->push_back(error);
        }
        // The empty value of whatever the reading returns: a null pointer for an asset, false for
        // the table, and nothing for a reading that returns void.
        return Result();
    };

    std::error_code error;
    if (!fs::is_directory(folder_, error)) {
        ContentError missing(folder_, "the content folder does not exist");
        if (faults == nullptr) throw missing;
        faults->push_back(std::move(missing));
        // Going on without the folder would add a fault for one missing file after another and
        // bury the real cause.
        return {};
    }

    auto configs = std::make_shared<Configs>();
    // The story comes first: the rooms name its inscription logic assets.
    const fs::path storyFile = folder_ / std::string(StoryLoader::ManifestFile);
    configs->ReactionsLogicConfig =
        readingFile(storyFile, [&] { return LoadReactionsLogicConfig(folder_, viewTemplates_.get()); });
    const fs::path roomsFile = folder_ / "RoomsConfig.json";
    // In a check, a story that failed to read reaches the rooms as a null pointer; in a load its
    // error has already ended the pass.
    configs->RoomsConfig = readingFile(roomsFile, [&] {
        return RoomsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(roomsFile), roomsFile, viewTemplates_.get(),
                                 configs->ReactionsLogicConfig.get());
    });
    const fs::path bodyPartsFile = folder_ / "BodyPartsConfig.json";
    configs->BodyPartsConfig = readingFile(bodyPartsFile, [&] {
        return BodyPartsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(bodyPartsFile), bodyPartsFile,
                                     viewTemplates_.get());
    });
    const fs::path reactionsFile = folder_ / "ReactionsConfig.json";
    configs->ReactionsConfig = readingFile(reactionsFile, [&] {
        return ::ReactionsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(reactionsFile), reactionsFile);
    });
    const fs::path imagesFile = folder_ / "GraffitiImages.json";
    configs->GraffitiImages = readingFile(imagesFile, [&] {
        return Rooms::Graffiti::GraffitiImages::Read(ReadAssetObject<nlohmann::ordered_json>(imagesFile), imagesFile,
                                                     viewTemplates_.get());
    });
    const fs::path textConfigFile = folder_ / "GraffitiTextConfig.json";
    configs->GraffitiTextConfig = readingFile(textConfigFile, [&] {
        return Rooms::Graffiti::GraffitiTextConfig::Read(ReadAssetObject<nlohmann::ordered_json>(textConfigFile),
                                                         textConfigFile, viewTemplates_.get());
    });
    const fs::path pointerViewsFile = folder_ / "TutorialPointerViews.json";
    configs->TutorialPointerViews = readingFile(pointerViewsFile, [&] {
        return TutorialPointerViews::Read(ReadAssetObject<nlohmann::ordered_json>(pointerViewsFile), pointerViewsFile,
                                          viewTemplates_.get());
    });
    const fs::path notificationsFile = folder_ / "NotificationsConfig.json";
    configs->NotificationsConfig = readingFile(notificationsFile, [&] {
        return NotificationsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(notificationsFile), notificationsFile);
    });
    const fs::path sequencesFile = folder_ / "VorekSequencesConfig.json";
    configs->VorekSequencesConfig = readingFile(sequencesFile, [&] {
        return VorekSequencesConfig::Read(ReadAssetObject<nlohmann::ordered_json>(sequencesFile), sequencesFile,
                                          viewTemplates_.get());
    });
    const fs::path portalsFile = folder_ / "PortalsConfig.json";
    // Read after the rooms, which are handed over here; in a check they too may be null.
    configs->PortalsConfig = readingFile(portalsFile, [&] {
        return PortalsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(portalsFile), portalsFile,
                                   viewTemplates_.get(), configs->RoomsConfig.get());
    });
    // Both sides are needed. If either failed, its own fault is already listed, and a comparison
    // could not be made. Each graph is then checked under its own file, so in a check a fault in
    // one does not keep the next from being examined.
    if (configs->ReactionsLogicConfig && configs->PortalsConfig)
        for (const auto& graph : configs->ReactionsLogicConfig->reactionGraphs)
            readingFile(graph->file(), [&] { CheckStoryPortals(*graph, *configs->PortalsConfig); });
    const fs::path diaryFile = folder_ / "DiaryConfig.json";
    // Read with the plain JSON type, whose objects are sorted by name, so the order of fields in
    // the file does not reach this reader.
    configs->DiaryConfig =
        readingFile(diaryFile, [&] { return DiaryConfig::Read(ReadAssetObject(diaryFile), diaryFile, viewTemplates_.get()); });
    const fs::path blackholeFile = folder_ / "BlackholeThingsConfig.json";
    configs->BlackholeThingsConfig = readingFile(blackholeFile, [&] {
        return BlackholeThingsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(blackholeFile), blackholeFile,
                                           viewTemplates_.get());
    });
    const fs::path questionsFile = folder_ / "QuestionsConfig.json";
    configs->QuestionsConfig = readingFile(questionsFile, [&] {
        return QuestionsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(questionsFile), questionsFile,
                                     viewTemplates_.get());
    });
    configs->CommonViewsConfig = readingFile(folder_ / "CommonViewsConfig.json",
                                             [&] { return ReadCommonViewsConfig(folder_, viewTemplates_.get()); });
    const fs::path colorMapsFile = folder_ / "ColorMapsConfig.json";
    configs->ColorMapsConfig = readingFile(colorMapsFile, [&] {
        return ColorMapsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(colorMapsFile), colorMapsFile);
    });
    const fs::path faceFlashesFile = folder_ / "FaceFlashesConfig.json";
    configs->FaceFlashesConfig = readingFile(faceFlashesFile, [&] {
        return FaceFlashesConfig::Read(ReadAssetObject<nlohmann::ordered_json>(faceFlashesFile), faceFlashesFile,
                                       viewTemplates_.get());
    });
    const fs::path interstitialFile = folder_ / "InterstitialNotificationsConfig.json";
    configs->InterstitialNotificationsConfig = readingFile(interstitialFile, [&] {
        return InterstitialNotificationsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(interstitialFile),
                                                     interstitialFile);
    });
    const fs::path moodPointsFile = folder_ / "MoodPointsConfig.json";
    configs->MoodPointsConfig = readingFile(moodPointsFile, [&] {
        return MoodPointsConfig::Read(ReadAssetObject<nlohmann::ordered_json>(moodPointsFile), moodPointsFile);
    });
    const fs::path galleryFile = folder_ / "GalleryConfig.json";
    configs->GalleryConfig = readingFile(galleryFile, [&] {
        return GalleryConfig::Read(ReadAssetObject<nlohmann::ordered_json>(galleryFile), galleryFile,
                                   viewTemplates_.get());
    });

    auto localization =
        readingFile(folder_ / "Localization.json", [&] { return ReadAsset<Localization>(folder_, "Localization"); });
    // A broken asset leaves the table to check.
    if (!localization) localization = std::make_shared<Localization>();
    const fs::path tableFile = folder_ / std::string(LocalizationTableFile);
    // Becomes true only when all three steps succeed; in a check a fault leaves it false, which
    // also holds back the measuring of the inscription texts below.
    const bool tableRead = readingFile(tableFile, [&] {
        localization->textAsset = ReadFile(tableFile);
        // Must come before Configure, so that the tables are built only from text whose columns
        // and encoding have passed.
        CheckLocalizationTable(localization->textAsset, tableFile);
        // The tables are built from the text at start-up.
        localization->Configure();
        return true;
    });
    // The inscription texts' measurements are taken from the table just built, so
    // they never drift from the texts.
    if (configs->GraffitiTextConfig && tableRead)
        readingFile(textConfigFile, [&] {
            // Set before Configure, which measures the texts found through it. The configuration
            // shares this one Localization with the returned content, so both see the same table.
            configs->GraffitiTextConfig->localizationConfig = localization;
            configs->GraffitiTextConfig->Configure();
        });

    return {std::move(configs), std::move(localization)};
}

} // namespace Vorek::Configs
