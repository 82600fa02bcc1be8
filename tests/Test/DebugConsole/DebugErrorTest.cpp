#include "Test/DebugConsole/DebugError.h"

#include <gtest/gtest.h>

namespace {

using Test::DebugConsole::DebugError;

TEST(DebugErrorTest, GetHtmlFillsTheRecordWithEscapedTexts)
{
    const DebugError error{"Bad <b>node</b>\nsecond line", "at Run()\nat Main()", "script: <main> & more", 7};
    EXPECT_EQ(error.GetHtml(),
              "<details><summary>7: Bad &#60;b&#62;node&#60;/b&#62;<br>second line</summary><hr></hr>"
              "script: &#60;main&#62; &#38; more<hr></hr>at Run()<br>at Main()<hr></hr></details>");

    // An ampersand is escaped before the brackets, so a text that already reads like a
    // character reference shows literally instead of turning into a bracket.
    const DebugError reference{"&#60;script&#62;", "", "", 0};
    EXPECT_EQ(reference.GetHtml(),
              "<details><summary>0: &#38;#60;script&#38;#62;</summary><hr></hr><hr></hr><hr></hr></details>");
}

TEST(DebugErrorTest, TheDocumentListsEachRecordAfterItsTitle)
{
    const DebugError first{"one", "", "s", 0};
    const DebugError second{"two", "", "s", 1};
    EXPECT_EQ(DebugError::Document("id\n<mail>", {}),
              "<!DOCTYPE html><html><title>id\n&#60;mail&#62;</title><head></head><body></body></html>");
    EXPECT_EQ(DebugError::Document("t", {&first, &second}),
              "<!DOCTYPE html><html><title>t</title><head></head><body>" + first.GetHtml() + "<hr></hr>" +
                  second.GetHtml() + "<hr></hr></body></html>");
}

} // namespace
