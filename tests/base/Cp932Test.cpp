#include "base/Cp932.h"

#include <gtest/gtest.h>

namespace {

using base::fromCp932;
using base::toCp932;

TEST(Cp932Test, KeepsAsciiPathCharactersAndTheSecondByteOfSo)
{
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"C:\\dir\\~x", "C:\\dir\\~x"}, // 0x5C and 0x7E stay a backslash and a tilde
        {"ソ", "\x83\x5C"},
        {"ソフト名", "\x83\x5C\x83\x74\x83\x67\x96\xBC"},
        {"①Ⅰ髙", "\x87\x40\x87\x54\xFB\xFC"}, // characters only the Windows variant has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto bytes = toCp932(c.text);
        ASSERT_TRUE(bytes.ok()) << bytes.error().message;
        EXPECT_EQ(bytes.value(), c.bytes);
        const auto text = fromCp932(c.bytes);
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(text.value(), c.text);
    }
}

TEST(Cp932Test, RefusesWhatItCannotHoldAndNamesTheCharacter)
{
    struct Case {
        std::string text;
        std::string named;
    };
    const Case cases[] = {
        {"smile 😀", "U+1F600"},
        {"café", "U+00E9"},
        {"¥100", "U+00A5"}, // would come back as a backslash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto bytes = toCp932(c.text);
        ASSERT_FALSE(bytes.ok());
        EXPECT_NE(bytes.error().message.find(c.named), std::string::npos) << bytes.error().message;
    }
    EXPECT_FALSE(toCp932("bad \xC3").ok()); // cut-off UTF-8
}

TEST(Cp932Test, StoresTheWaveDashAsItsFullWidthSibling)
{
    const auto bytes = toCp932("10〜20");
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), "10\x81\x60" "20");
    EXPECT_EQ(fromCp932(bytes.value()).value(), "10～20");
}

TEST(Cp932Test, ReportsBytesThatAreNotCp932WithTheirOffset)
{
    const auto text = fromCp932("ab\x80");
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().message.find("byte 2"), std::string::npos) << text.error().message;
    EXPECT_FALSE(fromCp932("\x83").ok()); // a lead byte with nothing after it
}

} // namespace

namespace base {
namespace {

// Well-formed UTF-8 only: the first byte of anything else, also past a run of ASCII that is
// checked eight bytes at a time.
TEST(Utf8Test, FindsTheFirstByteThatIsNotWellFormed)
{
    const std::pair<std::string, std::optional<size_t>> cases[] = {
        {"", std::nullopt},
        {"plain ASCII, longer than eight bytes", std::nullopt},
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", std::nullopt},
        {"日本語 and 😀 after", std::nullopt},
        {"abcdefgh\xC0\x80", 8},              // overlong NUL
        {"abcdefghij\xE0\x9F\xBF", 10},       // overlong three-byte form
        {"abc\xED\xA0\x80", 3},               // a surrogate
        {"abc\xF4\x90\x80\x80", 3},           // past U+10FFFF
        {"abc\xF5\x80\x80\x80", 3},
        {"abcdefgh12345678\x80", 16},         // a lone continuation byte
        {"abc\xE3\x81", 3},                   // cut short at the end
        {"\xE3\x81\x82\xE3\x81", 3},
        {"abc\xC3(", 3},
    };
    for (const auto& [bytes, first] : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(firstInvalidUtf8(bytes), first);
    }
}

} // namespace
} // namespace base
