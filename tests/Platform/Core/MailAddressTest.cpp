#include "Platform/Core/Guid.h"
#include "Platform/Core/MailAddress.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Vorek::Platform::Core::Guid;
using Vorek::Platform::Core::MailAddress;

TEST(MailAddressTest, AcceptsAddressesWithAndWithoutADisplayName)
{
    struct Case {
        const char* text;
        const char* name;
        const char* address;
    };
    for (const Case& c : {
             Case{"ann@example.org", "", "ann@example.org"},
             Case{"  ann.lee+bugs@mail.example.org ", "", "ann.lee+bugs@mail.example.org"},
             Case{"Ann Lee <ann@example.org>", "Ann Lee", "ann@example.org"},
             Case{"\"Lee, Ann\" <ann@example.org>", "Lee, Ann", "ann@example.org"},
             Case{"<ann@example.org>", "", "ann@example.org"},
             Case{"\"ann lee\"@example.org", "", "\"ann lee\"@example.org"},
             Case{"ann@[192.168.0.1]", "", "ann@[192.168.0.1]"},
             Case{"ann@localhost", "", "ann@localhost"},
             Case{"анна@пример.рф", "", "анна@пример.рф"},
         }) {
        const auto parsed = MailAddress::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->displayName, c.name) << c.text;
        EXPECT_EQ(parsed->address, c.address) << c.text;
    }
}

TEST(MailAddressTest, RefusesWhatIsNotOneAddress)
{
    for (const char* text : {"", "   ", "ann", "ann@", "@example.org", "ann@@example.org", "ann..lee@example.org",
                             ".ann@example.org", "ann.@example.org", "ann@example..org", "ann lee@example.org",
                             "Ann <ann@example.org", "Ann ann@example.org>", "a@b, c@d", "Ann <>", "ann@exa mple.org",
                             "\"unclosed@example.org", "Ann \"x\" <ann@example.org>"}) {
        EXPECT_FALSE(MailAddress::TryParse(text).has_value()) << text;
    }
}

TEST(GuidTest, CompactTextIsThirtyTwoLowerCaseDigitsAndTheSourceIsInjectable)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Guid::NewGuid().ToCompactString();
        ASSERT_EQ(text.size(), 32u);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
        EXPECT_EQ(text[12], '4') << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);

    Guid fixed;
    for (std::size_t i = 0; i < fixed.bytes.size(); ++i) fixed.bytes[i] = static_cast<std::uint8_t>(i * 17);
    Guid::SetSource([fixed] { return fixed; });
    EXPECT_EQ(Guid::NewGuid().ToCompactString(), "00112233445566778899aabbccddeeff");
    Guid::SetSource(nullptr);
    EXPECT_NE(Guid::NewGuid().ToCompactString(), "00112233445566778899aabbccddeeff");
}

} // namespace
