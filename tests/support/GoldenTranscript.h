#pragma once

// The golden transcripts of the application tests: the transcript of a played session
// is compared line for line with its file in tests/Application/golden/ (found from the
// source tree, wherever the tests run). With
// VOREK_UPDATE_GOLDEN=1 in the environment the file is written instead (read its
// difference before keeping it).

#include "support/SourcePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {

inline std::vector<std::string> ReadGoldenLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Expects `transcript` to equal the lines of the golden file `name`, naming the first
// line that differs; writes the file from it when asked to.
inline void ExpectGoldenTranscript(std::string_view name, const std::vector<std::string>& transcript)
{
    const std::filesystem::path golden = std::filesystem::path(VorekTest::GoldenDir()) / name;
    if (const char* update = std::getenv("VOREK_UPDATE_GOLDEN"); update != nullptr && std::string_view(update) == "1") {
        std::ofstream out(golden, std::ios::trunc);
        for (const std::string& line : transcript) out << line << '\n';
        out.close();
        ASSERT_TRUE(out) << "cannot write " << golden.string();
        std::cout << "[ golden   ] wrote " << transcript.size() << " lines to " << golden.string() << "\n";
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden.string() << " is missing; make it with VOREK_UPDATE_GOLDEN=1";
    const std::vector<std::string> lines = ReadGoldenLines(golden);
    const auto [expected, actual] = std::mismatch(lines.begin(), lines.end(), transcript.begin(), transcript.end());
    EXPECT_TRUE(expected == lines.end() && actual == transcript.end())
        << "the transcript differs from " << golden.string() << " first at line " << (expected - lines.begin()) + 1
        << ":\n- " << (expected != lines.end() ? *expected : "(end)") << "\n+ "
        << (actual != transcript.end() ? *actual : "(end)");
}

} // namespace Vorek::Testing
