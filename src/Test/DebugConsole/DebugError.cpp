/*
 * Collects distinct errors and renders them as one HTML page. Record keeps the first occurrence of
 * an error and numbers it; Document gathers the records and has each one write its own collapsible
 * block. Logged text goes through the escaping helpers on its way into the page, so it cannot be
 * taken for markup.
 */
#include "Test/DebugConsole/DebugError.h"

namespace Test::DebugConsole {

namespace {

// The search resumes behind the inserted text. Otherwise replacing "&" with "&#38;" would find its
// own ampersand again and never end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string Field(std::string_view text)
{
    std::string escaped = DebugError::EscapeMarkup(text);
    // Line feeds are replaced after the escaping, or the inserted break tags would be escaped too.
    ReplaceAll(escaped, "\n", "<br>");
    return escaped;
}

} // namespace

std::string DebugError::EscapeMarkup(std::string_view text)
{
    std::string escaped(text);
    // The ampersand goes first: done last, it would turn "&#60;" into "&#38;#60;".
    ReplaceAll(escaped, "&", "&#38;");
    ReplaceAll(escaped, "<", "&#60;");
    ReplaceAll(escaped, ">", "&#62;");
    return escaped;
}

std::string DebugError::GetHtml() const
{
    return std::string("<details><summary>")
        .append(std::to_string(ErrorIndex))
        .append(": ")
        .append(Field(Condition))
        .append("</summary><hr></hr>")
        .append(Field(State))
        .append("<hr></hr>")
        .append(Field(Message))
        .append("<hr></hr></details>");
}

std::string DebugError::Document(std::string_view title, const std::vector<const DebugError*>& errors)
{
    std::string html = std::string("<!DOCTYPE html><html><title>").append(EscapeMarkup(title)).append(
        "</title><head></head><body>");
    for (const DebugError* error : errors) html.append(error->GetHtml()).append("<hr></hr>");
    return html.append("</body></html>");
}

void DebugErrorTable::Record(std::string_view condition, std::string_view stackTrace, std::string_view scriptState)
{
    std::string key = std::string(condition).append(stackTrace).append(scriptState);
    // A repeat returns before the counter moves, so numbers have no gaps: errors A, B, A leave A
    // as 0 and B as 1.
    if (errors_.contains(key)) return;
    errors_[std::move(key)] =
        DebugError{std::string(condition), std::string(stackTrace), std::string(scriptState), errorIndex_++};
}

void DebugErrorTable::Clear()
{
    errors_.clear();
    errorIndex_ = 0;
}

std::string DebugErrorTable::Document(std::string_view title) const
{
    // The pointers refer into the map and are used only within this call.
    std::vector<const DebugError*> records;
    records.reserve(errors_.size());
    for (const auto& [key, error] : errors_) records.push_back(&error);
    return DebugError::Document(title, records);
}

} // namespace Test::DebugConsole
