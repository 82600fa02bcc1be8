/*
 * Turns a JSON text into records and then into word parts. ReadWordPartRecords checks the elements
 * in order and throws through Fail at the first bad one, so a caller gets the complete list or an
 * exception. ReadWordParts reads the default member and numbers the records by position.
 */
#include "Views/Syllable/WordPartJsonInfo.h"

#include "Components/FieldTypes.h"
#include "Platform/Core/Json.h"

namespace Vorek::Views::Syllable {

namespace {

[[noreturn]] void Fail(std::string_view key, const std::string& what)
{
    throw WordPartTextError("The word-part text of key '" + std::string(key) + "' " + what);
}

} // namespace

::WordPart WordPartJsonInfo::GetWordPart(int index) const
{
    ::WordPart part;
    part.Part = P;
    part.Index = index;
    return part;
}

std::vector<WordPartJsonInfo> ReadWordPartRecords(std::string_view text, std::string_view key, std::string_view member)
{
    // The false turns the parser's exceptions off: malformed text comes back as a discarded value,
    // which is reported below as a WordPartTextError with the key.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) Fail(key, "is not JSON");
    // An empty array passes and gives an empty list.
    if (!document.is_array()) Fail(key, "is not a JSON array of objects");
    std::vector<WordPartJsonInfo> records;
    records.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& element = document[i];
        const std::string at = "element " + std::to_string(i);
        if (!element.is_object()) Fail(key, "has " + at + ", which is not an object");
        const auto found = element.find(std::string(member));
        // The missing member is tested first, because end() must not be dereferenced. For [{"P":
        // "ka"}, {"P": 3}] the message says: has element 1 without a string "P".
        if (found == element.end() || !found->is_string())
            Fail(key, "has " + at + " without a string \"" + std::string(member) + "\"");
        records.push_back({found->get<std::string>()});
    }
    return records;
}

std::vector<::WordPart> ReadWordParts(std::string_view text, std::string_view key)
{
    const std::vector<WordPartJsonInfo> records = ReadWordPartRecords(text, key);
    std::vector<::WordPart> parts;
    parts.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) parts.push_back(records[i].GetWordPart(static_cast<int>(i)));
    return parts;
}

} // namespace Vorek::Views::Syllable
