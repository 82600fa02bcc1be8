#include "Configs/ContentError.h"

#include <utility>

namespace Vorek::Configs {

namespace {

std::string Describe(const std::filesystem::path& file, const std::string& problem, const ContentError::Where& where)
{
    std::string text = file.string();
    if (where.line > 0) {
        text += ":" + std::to_string(where.line);
        if (where.column > 0) text += ":" + std::to_string(where.column);
    }
    if (!where.field.empty()) text += ": field '" + where.field + "'";
    return text + ": " + problem;
}

} // namespace

ContentError::ContentError(std::filesystem::path file, std::string problem, Where where)
    : std::runtime_error(Describe(file, problem, where)), file_(std::move(file)), problem_(std::move(problem)),
      where_(std::move(where))
{
}

} // namespace Vorek::Configs
