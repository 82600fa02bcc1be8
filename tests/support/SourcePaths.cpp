#include "support/SourcePaths.h"

namespace VorekTest {

const char* SampleContentDir() { return VOREK_TEST_SAMPLE_CONTENT_DIR; }
const char* TablesDir() { return VOREK_TEST_TABLES_DIR; }

} // namespace VorekTest
