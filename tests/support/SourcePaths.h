#pragma once

// Folders of the source tree the tests read: the bundled sample content and the member
// tables. They are compiled into one file only, so the test sources do not depend on
// where the tree is checked out.

namespace VorekTest {

const char* SampleContentDir();
const char* TablesDir();
// The golden transcripts of the application tests, tests/Application/golden.
const char* GoldenDir();
// The vorek executable of this build.
const char* VorekExecutable();

} // namespace VorekTest
