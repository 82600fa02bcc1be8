// The preferences trust nothing they read: a stored number outside the asked type
// is refused, not narrowed; a broken or unreadable file loses nothing; the file is
// replaced whole or not at all.

#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace Vorek::Platform::Engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so the text can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text)
{
    // The stream is closed at the end of the function, so the preferences opened next see the
    // whole text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

class PreferencesFile : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The error code overload does not throw on a failed removal, which would otherwise be
        // reported as a failure of the test itself.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const LogRecord& record : log.records())
            if (record.level == LogLevel::Error) errors.push_back(record.text);
        return errors;
    }

    fs::path folder = Testing::FreshTempFolder("vorek-preferences");
    // Built from `folder`, which therefore has to be declared above it.
    fs::path file = folder / "preferences.json";
    // Outlives the preferences in the tests, which are locals of the test bodies and are handed
    // its address.
    Log log;
};

TEST_F(PreferencesFile, ANumberOutsideTheAskedTypeIsRefusedNotNarrowed)
{
    struct Case {
        const char* stored; // the JSON entry of the key "K"
        int asInt;          // GetInt("K", -7)
        const char* refusal; // the logged refusal, or "" when the value is taken
    };
    // Two ways to get the default back: a whole number outside int is refused with a logged error,
    // while an entry of another kind, or one whose number is not whole, gives -7 in silence.
    // 4294967297 is 2^32 + 1, whose low 32 bits are 1; since -7 is no stored value, a narrowed
    // result cannot pass for the default.
    const Case cases[] = {
        {R"({"kind": "int", "value": 1})", 1, ""},
        {R"({"kind": "int", "value": 2147483647})", 2147483647, ""},
        {R"({"kind": "int", "value": -2147483648})", -2147483648, ""},
        // Each of these reads as 1 (or another small int) when cut to 32 bits.
        {R"({"kind": "int", "value": 4294967297})", -7,
         "The preference 'K' holds 4294967297, outside the range of an int; -7 is used instead."},
        {R"({"kind": "int", "value": -4294967295})", -7,
         "The preference 'K' holds -4294967295, outside the range of an int; -7 is used instead."},
        {R"({"kind": "int", "value": 2147483648})", -7,
         "The preference 'K' holds 2147483648, outside the range of an int; -7 is used instead."},
        {R"({"kind": "int", "value": 18446744073709551617})", -7, ""}, // not a whole number to the parser: no int
        {R"({"kind": "int", "value": 18446744073709551615})", -7,
         "The preference 'K' holds 18446744073709551615, outside the range of an int; -7 is used instead."},
        {R"({"kind": "int", "value": 1.0})", -7, ""},
        {R"({"kind": "float", "value": 1})", -7, ""},
        {R"({"kind": "string", "value": "1"})", -7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteText(file, std::string(R"({"K": )") + c.stored + "}");
        // One log serves the whole loop; without this the errors of the case before would be
        // counted again.
        log.Clear();
        const Preferences preferences(file, &log);
        EXPECT_EQ(preferences.GetInt("K", -7), c.asInt);
        // Asked again: the same answer, said once.
        EXPECT_EQ(preferences.GetInt("K", -7), c.asInt);
        if (*c.refusal == '\0')
            EXPECT_TRUE(Errors().empty()) << Errors().front();
        else
            EXPECT_EQ(Errors(), std::vector<std::string>{c.refusal});
    }
}

TEST_F(PreferencesFile, AFloatOutsideTheFloatRangeIsRefused)
{
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38. 0.25 has an exact
    // float form, so plain equality will do below.
    WriteText(file, R"({"Big": {"kind": "float", "value": 1e300}, "Fine": {"kind": "float", "value": 0.25}})");
    const Preferences preferences(file, &log);
    EXPECT_EQ(preferences.GetFloat("Big", 0.5f), 0.5f);
    EXPECT_EQ(preferences.GetFloat("Fine", 0.5f), 0.25f);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("The preference 'Big' holds 1e+300, outside the range of a float"), std::string::npos)
        << Errors()[0];
}

TEST_F(PreferencesFile, ARefusedValueIsKeptInTheFileAsItWas)
{
    WriteText(file, R"({"Wide": {"kind": "int", "value": 4294967297},
                        "Wider": {"kind": "int", "value": 18446744073709551615}})");
    Preferences preferences(file, &log);
    // Changing another key makes the save write a file that must carry the two refused entries
    // along.
    preferences.SetInt("Other", 3);
    ASSERT_TRUE(preferences.Save());

    const Preferences again(file, &log);
    EXPECT_EQ(again.GetInt("Other"), 3);
    const std::string text = ReadText(file);
    // Looks at the text, since GetInt would answer with a default for both numbers. The second is
    // 2^64 - 1, which a signed 64-bit value cannot hold.
    EXPECT_NE(text.find("4294967297"), std::string::npos) << text;
    EXPECT_NE(text.find("18446744073709551615"), std::string::npos) << text;
}

TEST_F(PreferencesFile, ABrokenFileIsKeptAsideAndTheRestStartsEmpty)
{
    // Three kinds of broken: JSON cut short, sound JSON whose top level is a list and not an
    // object, and bytes that are not UTF-8.
    for (const std::string& broken : {std::string("{\"K\": {\"kind\": \"int\", \"value\": 1"), std::string("[1, 2]"),
                                     std::string("\xff\xfe")}) {
        SCOPED_TRACE(broken);
        // Takes away the copy set aside in the round before, so the check below can pass only on
        // this round's copy.
        fs::remove(folder / "preferences.json.corrupt");
        WriteText(file, broken);
        log.Clear();
        Preferences preferences(file, &log);
        EXPECT_FALSE(preferences.HasKey("K"));
        EXPECT_EQ(ReadText(folder / "preferences.json.corrupt"), broken);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("is broken"), std::string::npos) << Errors()[0];
        preferences.SetInt("K", 2);
        // Saving is allowed here, unlike for a file that cannot be read, because the old bytes are
        // already kept under the other name.
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file).GetInt("K"), 2);
    }
}

TEST_F(PreferencesFile, ADuplicateKeyOrAnOutOfRangeNumberBreaksTheFileNamingTheField)
{
    struct Case {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        // Taking the last would wipe the saves at the next start.
        {R"({"ClearDataOnNextInit": {"kind": "int", "value": 0}, "ClearDataOnNextInit": {"kind": "int", "value": 1}})",
         "field 'ClearDataOnNextInit': appears twice in its object"},
        {R"({"K": {"kind": "float", "value": 1e999999}})", "field 'K.value': the number is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove(folder / "preferences.json.corrupt");
        WriteText(file, c.text);
        log.Clear();
        Preferences preferences(file, &log);
        // One bad field costs the whole file: neither key is taken, not even with its first value.
        EXPECT_FALSE(preferences.HasKey("ClearDataOnNextInit"));
        EXPECT_FALSE(preferences.HasKey("K"));
        EXPECT_EQ(ReadText(folder / "preferences.json.corrupt"), c.text);
        EXPECT_EQ(Errors(), (std::vector<std::string>{"The preferences file '" + file.string() + "' is broken (" +
                                                      c.reason + "); it is kept as '" + file.string() +
                                                      ".corrupt' and the preferences start empty."}));
    }
}

TEST_F(PreferencesFile, AFifoIsNotWaitedOnAndIsLeftWhereItIs)
{
    // Opening a FIFO for reading normally blocks until someone writes to it, so the kind of file
    // has to be looked at before it is opened.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    Preferences preferences(file, &log);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"The preferences file '" + file.string() + "' cannot be read now: '" +
                                                  file.string() + "' is not a file. The preferences start empty "
                                                  "and the file is not written over."}));
    EXPECT_FALSE(preferences.Save());
    // Still a FIFO: it was neither moved aside as a broken file nor replaced by the save.
    EXPECT_EQ(fs::status(file).type(), fs::file_type::fifo);
}

TEST_F(PreferencesFile, AFileThatCannotBeReadIsNotWrittenOver)
{
    // A folder where the file should be: there, but not readable as a file.
    fs::create_directories(file / "inside");
    Preferences preferences(file, &log);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("cannot be read now: '" + file.string() + "' is not a file"), std::string::npos)
        << Errors()[0];
    preferences.SetInt("K", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    // One error from loading and a second from the refused save.
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PreferencesFile, AFailedWriteKeepsThePreviousFileWhole)
{
    Preferences preferences(file, &log);
    preferences.SetString("Name", "first");
    ASSERT_TRUE(preferences.Save());
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
    const std::string first = ReadText(file);

    // The temporary file cannot be made: the write stops before it touches the file.
    fs::create_directories(folder / "preferences.json.tmp" / "inside");
    preferences.SetString("Name", "second");
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(ReadText(file), first);
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("Could not write the preferences: cannot create '"), std::string::npos)
        << Errors().back();
    EXPECT_EQ(Preferences(file).GetString("Name"), "first");

    fs::remove_all(folder / "preferences.json.tmp");
    // The failed save did not lose the value set before it, so the same object can write "second"
    // once the way is free.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetString("Name"), "second");
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
}

} // namespace
} // namespace Vorek::Platform::Engine
