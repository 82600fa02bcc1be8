#pragma once

// The test framework's comparisons and printers of the value types most tests
// compare, compiled once. Every EXPECT_EQ makes its comparison, its failure message
// and the printers of both sides in each file that uses it; for the few argument
// sets that nearly every test file uses, the declarations below send those calls to
// GTestInstances.cpp instead. The tests' precompiled header includes this header;
// a test file compiled without it makes its own copies, which the linker folds.

#include <gtest/gtest.h>

#include <string>

// The comparison of an A with a B (EXPECT_EQ(a, b)); PREFIX is `extern` for the
// declarations, empty for the definitions.
#define VOREK_GTEST_EQ_INSTANCES(PREFIX, A, B)                                                                    \
    PREFIX template testing::AssertionResult testing::internal::CmpHelperEQ<A, B>(const char*, const char*,      \
                                                                                  const A&, const B&);           \
    PREFIX template testing::AssertionResult testing::internal::CmpHelperEQFailure<A, B>(const char*, const char*, \
                                                                                         const A&, const B&);    \
    PREFIX template std::string testing::internal::FormatForComparisonFailureMessage<A, B>(const A&, const B&);   \
    PREFIX template testing::AssertionResult testing::internal::EqHelper::Compare<A, B, nullptr>(                 \
        const char*, const char*, const A&, const B&);                                                            \
    PREFIX template class testing::internal::FormatForComparison<A, B>;

// The printers of a T, for failure messages and PrintToString.
#define VOREK_GTEST_PRINT_INSTANCES(PREFIX, T)                                                                    \
    PREFIX template class testing::internal::UniversalPrinter<T>;                                                 \
    PREFIX template class testing::internal::UniversalTersePrinter<T>;                                            \
    PREFIX template void testing::internal::UniversalPrint<T>(const T&, std::ostream*);                           \
    PREFIX template std::string testing::PrintToString<T>(const T&);

#define VOREK_GTEST_INSTANCES(PREFIX)                                                                             \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, int, int)                                                                    \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, unsigned long, unsigned int)                                                 \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, unsigned int, unsigned long)                                                 \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, unsigned long, int)                                                          \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, int, unsigned long)                                                          \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, unsigned long, unsigned long)                                                \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, std::string, std::string)                                                    \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, float, float)                                                                \
    VOREK_GTEST_EQ_INSTANCES(PREFIX, bool, bool)                                                                  \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, int)                                                                      \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, unsigned int)                                                             \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, unsigned long)                                                            \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, float)                                                                    \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, bool)                                                                     \
    VOREK_GTEST_PRINT_INSTANCES(PREFIX, std::string)                                                              \
    PREFIX template testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<float>(                  \
        const char*, const char*, float, float);

VOREK_GTEST_INSTANCES(extern)
