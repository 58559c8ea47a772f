#include "settings/Record.h"

#include <gtest/gtest.h>

namespace {

using settings::Field;
using settings::Record;

TEST(RecordTest, WritesQuotedStringsBareNumbersAndCrLf)
{
    EXPECT_EQ(settings::formatRecord({Field::string(" no"), Field::string("no path")}), "\" no\",\"no path\"\r\n");
    EXPECT_EQ(settings::formatRecord({Field::string(""), Field::number(1)}), "\"\",1\r\n");
    EXPECT_EQ(settings::formatRecord({Field::string("say \"hi\""), Field::number(0)}), "\"say \"\"hi\"\"\",0\r\n");
}

TEST(RecordTest, ReadsWhatItWroteUnchanged)
{
    const std::string values[] = {
        "",
        " no",
        "a, b, c",
        "  two  spaces  ",
        "ソフト名",
        "ソ",
        "\"/usr/bin/prog\" --flag \"x y\"",
        "\"",
        "\"\"",
        "first line\r\nsecond line\r\n",
        "lone\nfeed",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        const Record record{Field::string(value), Field::string(value)};
        const auto back = settings::parseRecord(settings::formatRecord(record));
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(back.value(), record);
    }
}

TEST(RecordTest, ReadsTheLooserFormsOtherWritersProduce)
{
    struct Case {
        std::string text;
        Record expected;
    };
    const Case cases[] = {
        {"\"\",1", {Field::string(""), {"1", false}}},                     // no line end
        {" \"a\" , 7 \r\n", {Field::string("a"), {"7", false}}},             // blanks around fields
        {"no,no path\r\n", {{"no", false}, {"no path", false}}},           // unquoted strings
        {"\"a\"\r\n\"b\"\r\n", {Field::string("a"), Field::string("b")}}, // one field a line
        {"\"a\",\"b\",\"c\"\r\nmore", {Field::string("a"), Field::string("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto record = settings::parseRecord(c.text);
        ASSERT_TRUE(record.ok()) << record.error().message;
        EXPECT_EQ(record.value(), c.expected);
    }
}

TEST(RecordTest, SaysWhatIsWrongWithAMalformedRecord)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "is empty"},
        {" \r\n", "holds only one field"},
        {"\"a\"", "holds only one field"},
        {"\"a\",", "holds only one field"},
        {"\"a,1\r\n", "has no closing quote in field 1"},
        {"\"a\",\"b", "has no closing quote in field 2"},
        {"\"a\"x,1", "has text after the closing quote of field 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto record = settings::parseRecord(c.text);
        ASSERT_FALSE(record.ok());
        EXPECT_EQ(record.error().message, c.error);
    }
}

TEST(RecordTest, ReadsWholeNumbersOnly)
{
    EXPECT_EQ(settings::wholeNumber("1"), 1);
    EXPECT_EQ(settings::wholeNumber("01"), 1);
    EXPECT_EQ(settings::wholeNumber(" -3 "), -3);
    EXPECT_EQ(settings::wholeNumber("2147483647"), 2147483647);
    for (const char* text : {"", " ", "x", "1.0", "1x", "+", "2147483648", "99999999999999999999"})
        EXPECT_EQ(settings::wholeNumber(text), std::nullopt) << text;
}

} // namespace
