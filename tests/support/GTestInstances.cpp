// The one copy of the test framework's common comparisons (see GTestInstances.h).

#include "support/GTestInstances.h"

VOREK_GTEST_INSTANCES()
