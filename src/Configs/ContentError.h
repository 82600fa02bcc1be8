#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vorek::Configs {

// Where in a file a fault lies.
struct ContentLocation {
    int line = 0;   // from 1; 0 when the fault has no line
    int column = 0; // from 1; 0 when unknown
    std::string field;
};

// Content the game cannot trust: a file of the content folder that is missing or
// broken. It names the file and, where the fault has one, the line (and column) or
// the field, so that the author can go straight to it:
//
//     content/sample/RoomsConfig.json:3:14: broken JSON: ...
//     content/sample/Localization.tsv:7: 2 columns, the header has 3
//     content/sample/RoomsConfig.json: field 'Rooms': appears twice in its object
class ContentError : public std::runtime_error {
public:
    using Where = ContentLocation;

    ContentError(std::filesystem::path file, std::string problem, Where where = {});

    const std::filesystem::path& file() const { return file_; }
    const std::string& problem() const { return problem_; }
    int line() const { return where_.line; }
    int column() const { return where_.column; }
    const std::string& field() const { return where_.field; }

private:
    std::filesystem::path file_;
    std::string problem_;
    Where where_;
};

} // namespace Vorek::Configs
