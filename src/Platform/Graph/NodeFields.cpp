/*
 * Reads typed values out of the JSON object of one node. The typed readers reach a field through
 * Find, which also notes its key as asked for; each then checks the kind of value and reports a
 * wrong one through Fail, which throws with the file and node filled in. Once the node type has
 * read all it knows, RefuseUnread turns any key left over into an error, so it belongs after the
 * last read.
 */
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Vorek::Platform::Graph {

namespace {

std::string Describe(const std::string& file, const std::string& node, const std::string& field,
                     const std::string& message)
{
    std::string out = file.empty() ? std::string() : file + ": ";
    if (!node.empty()) out += "node " + node + ": ";
    if (!field.empty()) out += "field " + field + ": ";
    return out + message;
}

// An integer JSON value as int, when it fits.
std::optional<int> FitInt(const nlohmann::json& value)
{
    // Unsigned values must be handled first, since is_number_integer is true for them too. Read as
    // long long, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(number);
        return std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

// The base class is initialised first, so Describe still sees the four texts whole before they are
// moved into the members.
GraphFormatError::GraphFormatError(std::string file, std::string node, std::string field, std::string message)
    : std::runtime_error(Describe(file, node, field, message)),
      file_(std::move(file)),
      node_(std::move(node)),
      field_(std::move(field)),
      message_(std::move(message))
{
}

NodeFields::NodeFields(const nlohmann::json& fields, std::string file, std::string uid, const GraphAssetTable* assets)
    : fields_(fields), file_(std::move(file)), uid_(std::move(uid)), assets_(assets)
{
    // Null counts as a node without fields. Fail may be called here because file_ and uid_ are
    // already set.
    if (!fields_.is_null() && !fields_.is_object()) Fail("fields", "must be an object");
}

// Does not mark the field as read, so a field only tested with Has still counts as unread.
bool NodeFields::Has(std::string_view name) const
{
    if (!fields_.is_object()) return false;
    const auto found = fields_.find(name);
    return found != fields_.end() && !found->is_null();
}

const nlohmann::json* NodeFields::Find(std::string_view name)
{
    if (!fields_.is_object()) return nullptr;
    const auto found = fields_.find(name);
    if (found == fields_.end()) return nullptr;
    // Only fields present can be left unread: each is kept by its key, which lives
    // as long as the fields do.
    const std::string_view key = found.key();
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.push_back(key);
    // A null field reads as absent but has been marked above, so RefuseUnread accepts it.
    if (found->is_null()) return nullptr;
    return &*found;
}

void NodeFields::Fail(std::string_view field, std::string message) const
{
    throw GraphFormatError(file_, uid_, std::string(field), std::move(message));
}

int NodeFields::Int(std::string_view name, int fallback)
{
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return fallback;
    // Kept apart from the range check to give the right message: 2.5 is not an integer, while
    // 3000000000 is one that does not fit. A value written 3.0 is refused as well.
    if (!value->is_number_integer()) Fail(name, "must be an integer");
    if (const auto fitted = FitInt(*value)) return *fitted;
    Fail(name, "the number does not fit a 32-bit integer");
}

float NodeFields::Float(std::string_view name, float fallback)
{
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(name, "must be a number");
    const double wide = value->get<double>();
    // Checked while still a double, because converting a value beyond the range of float is
    // undefined. So 1e39 is refused, while 0.1 is merely rounded; integers are accepted too.
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
        Fail(name, "the number does not fit a single-precision float");
    return static_cast<float>(wide);
}

bool NodeFields::Bool(std::string_view name, bool fallback)
{
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(name, "must be true or false");
    return value->get<bool>();
}

std::optional<std::string> NodeFields::OptionalString(std::string_view name)
{
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) Fail(name, "must be a text");
    return value->get<std::string>();
}

// The fallback stands in for an absent or null field only; a text that is present but empty is
// returned as it is.
std::string NodeFields::String(std::string_view name, std::string fallback)
{
    std::optional<std::string> text = OptionalString(name);
    return text ? std::move(*text) : std::move(fallback);
}

std::vector<std::string> NodeFields::StringList(std::string_view name)
{
    std::vector<std::string> out;
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return out;
    if (!value->is_array()) Fail(name, "must be a list of texts");
    for (const auto& item : *value) {
        if (!item.is_string()) Fail(name, "must be a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<int> NodeFields::IntList(std::string_view name)
{
    std::vector<int> out;
    const nlohmann::json* value = Find(name);
    if (value == nullptr) return out;
    if (!value->is_array()) Fail(name, "must be a list of integers");
    for (const auto& item : *value) {
        // FitInt gives nothing both for items that are not integers and for those out of range, so
        // one message covers both.
        const auto fitted = FitInt(item);
        if (!fitted) Fail(name, "must be a list of 32-bit integers");
        out.push_back(*fitted);
    }
    return out;
}

std::string NodeFields::AssetReference(std::string_view name)
{
    const std::optional<std::string> text = OptionalString(name);
    if (!text) return {};
    return ParseAssetReference(name, *text);
}

std::string NodeFields::ParseAssetReference(std::string_view field, std::string_view text) const
{
    if (text.empty()) return {};
    // "@gold" gives "gold"; "gold" and a lone "@" fail. The empty text has returned above, so
    // text[0] exists.
    if (text[0] != '@' || text.size() == 1)
        Fail(field, "an asset is named \"@name\", found \"" + std::string(text) + "\"");
    return std::string(text.substr(1));
}

// Marks just the field itself as read. Members of a nested record are not tracked, so the caller
// has to check those.
const nlohmann::json* NodeFields::Raw(std::string_view name) { return Find(name); }

int NodeFields::PortCount(std::string_view name, std::string_view member, int fallback)
{
    // Int is still called so that a field present as null is marked as read. The fallback is
    // returned without being held against the links.
    if (!Has(name)) return Int(name, fallback);
    const int count = Int(name, fallback);
    if (count < 0) Fail(name, "must not be negative, found " + std::to_string(count));
    // The highest number of a port "<member> <n>" that a link names; no port needs one
    // when the count is 0.
    int highest = 0;
    // Without SetLinkedPorts highest stays 0, so any count above 0 fails below.
    if (count > 0 && linkedPorts_)
        for (const std::string_view port : linkedPorts_()) {
            // Also skips a name that ends right after the member or its space, so at least one
            // character is left for *digits. For the member "Option", the name "Option 12" passes
            // and leaves "12".
            if (port.size() <= member.size() + 1 || port.substr(0, member.size()) != member ||
                port[member.size()] != ' ')
                continue;
            const char* const digits = port.data() + member.size() + 1;
            const char* const end = port.data() + port.size();
            int number = 0;
            // from_chars needs no terminator, which suits a view. "2b" stops before the end and a
            // number too large for int sets the error, so neither counts.
            const auto [stop, error] = std::from_chars(digits, end, number);
            // As the ports are named: no sign, no leading zero.
            if (error == std::errc() && stop == end && *digits != '0' && *digits != '-')
                highest = std::max(highest, number);
        }
    // With links to 'Option 1' and 'Option 3', a count of 3 passes although nothing names 'Option
    // 2', and 5 fails. A count of 2 passes as well; this check only catches ports beyond the
    // highest one linked.
    if (count > highest) {
        const std::string numbered = std::string("'").append(member).append(" ");
        std::string message = "makes the ports ";
        message.append(numbered).append("1' to ").append(numbered).append(std::to_string(count)).append("', but ");
        if (highest == 0)
            message.append("no link names one");
        else
            message.append("the links name them only up to ").append(numbered).append(std::to_string(highest)).append("'");
        Fail(name, std::move(message));
    }
    return count;
}

// Looks at the top-level keys only, in the key order of the JSON object, so RefuseUnread names the
// first of them in that order.
std::vector<std::string> NodeFields::UnreadFields() const
{
    std::vector<std::string> out;
    if (!fields_.is_object()) return out;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) out.push_back(it.key());
    return out;
}

void NodeFields::RefuseUnread() const
{
    const auto unread = UnreadFields();
    if (!unread.empty()) Fail(unread.front(), "unknown field");
}

} // namespace Vorek::Platform::Graph
