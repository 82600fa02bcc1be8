#pragma once

// One distinct error recorded for a bug report, and the HTML page the reports upload.

#include "Platform/Core/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Test::DebugConsole {

struct DebugError {
    std::string Condition; // the logged message
    std::string Message;   // the stack trace that came with it
    std::string State;     // the script state when it was logged
    int ErrorIndex = 0;

    // "<details><summary>{index}: {condition}</summary><hr></hr>{state}<hr></hr>{trace}<hr></hr></details>",
    // each text escaped: "&", "<" and ">" as character references, line feeds as "<br>".
    std::string GetHtml() const;

    // Escapes "&", "<" and ">" (in that order) as "&#38;", "&#60;" and "&#62;".
    static std::string EscapeMarkup(std::string_view text);
    // The page of a report: its title, then each record's GetHtml followed by "<hr></hr>".
    static std::string Document(std::string_view title, const std::vector<const DebugError*>& errors);
};

// The errors a bug reporter recorded: one record per distinct message, stack trace and
// script state, in the order they were first logged, numbered from 0. Only errors and
// exceptions are recorded; the reporters feed it from the engine's log.
class DebugErrorTable {
public:
    void Record(std::string_view condition, std::string_view stackTrace, std::string_view scriptState);
    void Clear();
    std::size_t size() const { return errors_.size(); }
    int errorIndex() const { return errorIndex_; }
    // The report page for `title`, the records in the order of insertion.
    std::string Document(std::string_view title) const;

private:
    Vorek::Platform::Core::OrderedMap<std::string, DebugError> errors_;
    int errorIndex_ = 0;
};

} // namespace Test::DebugConsole
