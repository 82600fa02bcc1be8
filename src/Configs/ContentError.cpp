#include "Configs/ContentError.h"

#include <utility>

namespace Vorek::Configs {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& problem, const ContentError::Where& where)
{
    // Appended piece by piece: GCC 12 at -O3 takes `":" + std::to_string(n)` for an
    // overlapping copy and warns (-Wrestrict), though no copy overlaps.
    std::string text = file.string();
    if (where.line > 0) {
        text += ':';
        text += std::to_string(where.line);
        if (where.column > 0) {
            text += ':';
            text += std::to_string(where.column);
        }
    }
    if (!where.field.empty()) {
        text += ": field '";
        text += where.field;
        text += '\'';
    }
    text += ": ";
    text += problem;
    return text;
}

} // namespace

ContentError::ContentError(std::filesystem::path file, std::string problem, Where where)
    : std::runtime_error(Describe(file, problem, where)), file_(std::move(file)), problem_(std::move(problem)),
      where_(std::move(where))
{
}

} // namespace Vorek::Configs
