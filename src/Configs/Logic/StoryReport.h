#pragma once

#include <string>
#include <vector>

namespace Vorek::Configs {

// One fault of a story, with where it lies: the file (as the manifest names it), and
// where known the node's UID and the port or field, and for broken JSON the line and
// column.
struct StoryProblem {
    std::string file;
    std::string node;
    std::string port;
    std::string field;
    std::string message;
    int line = 0;   // from 1; 0 when unknown
    int column = 0; // from 1; 0 when unknown

    // "<file>:<line>:<column>: node <uid>: port <port>: field <field>: <message>",
    // leaving out the parts not known.
    std::string Text() const;
};

// Every fault found in a story, in the order found.
class StoryReport {
public:
    void Add(StoryProblem problem) { problems_.push_back(std::move(problem)); }
    const std::vector<StoryProblem>& problems() const { return problems_; }
    bool ok() const { return problems_.empty(); }
    // One line per problem.
    std::string Text() const;

private:
    std::vector<StoryProblem> problems_;
};

} // namespace Vorek::Configs
