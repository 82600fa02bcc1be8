/*
 * Turns story problems into text: each known location part becomes a prefix before the message,
 * and a report joins its problems one per line.
 */
#include "Configs/Logic/StoryReport.h"

namespace Vorek::Configs {

std::string StoryProblem::Text() const
{
    std::string out = file;
    if (!file.empty() && line > 0) {
        out += ':';
        out += std::to_string(line);
        if (column > 0) {
            out += ':';
            out += std::to_string(column);
        }
    }
    if (!out.empty()) out += ": ";
    if (!node.empty()) out += "node " + node + ": ";
    if (!port.empty()) out += "port " + port + ": ";
    if (!field.empty()) out += "field " + field + ": ";
    return out + message;
}

std::string StoryReport::Text() const
{
    std::string out;
    for (const StoryProblem& problem : problems_) out += problem.Text() + "\n";
    return out;
}

} // namespace Vorek::Configs
