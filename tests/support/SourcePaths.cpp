/*
 * Returns paths that the build supplies as macros, so a target that compiles this code must define
 * all four.
 */
#include "support/SourcePaths.h"

namespace VorekTest {

const char* SampleContentDir() { return VOREK_TEST_SAMPLE_CONTENT_DIR; }
const char* TablesDir() { return VOREK_TEST_TABLES_DIR; }
const char* GoldenDir() { return VOREK_TEST_GOLDEN_DIR; }
const char* VorekExecutable() { return VOREK_TEST_EXECUTABLE; }

} // namespace VorekTest
