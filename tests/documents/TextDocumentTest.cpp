// Reading and saving the person's own text files: line rules, the encoding a file comes in and
// goes back in, and saves that either happen whole or leave the old file alone.
#include "shell/documents/TextDocument.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace documents {
namespace {

namespace fs = std::filesystem;

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new text's format in another encoding.
Format newTextIn(Encoding encoding)
{
    Format format;
    format.encoding = encoding;
    return format;
}

struct LineCase {
    const char* bytes;
    const char* shown;  // the text the applications show
};

TEST(DocumentLines, JoinedByCrLfWithLoneLfKept)
{
    const LineCase cases[] = {
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc"},
        {"a\r\nb\r\nc", "a\r\nb\r\nc"},
        {"a\nb\nc\n", "a\nb\nc\n"},          // LF-only: one line, the LFs stay
        {"a\rb\r", "a\r\nb"},                // a lone CR ends a line too
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"a\r\n\r\n", "a\r\n"},              // an empty last line is still a line
        {"\r\n", ""},
        {"", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(joinedLines(c.bytes), c.shown);
        auto document = decodeDocument(c.bytes);
        ASSERT_TRUE(document.ok());
        EXPECT_EQ(document->text, c.shown);
        EXPECT_EQ(document->emptyFile, std::string(c.bytes).empty());
    }
    EXPECT_EQ(splitLines("a\r\n\nb\rc"), (std::vector<std::string_view>{"a", "\nb", "c"}));
}

struct EncodingCase {
    const char* what;
    std::string bytes;
    Encoding encoding;
    std::string text;
};

TEST(DocumentEncoding, EachEncodingIsFoundAndSavesBackUnchanged)
{
    const EncodingCase cases[] = {
        {"UTF-8", "日本語 and English\r\n", Encoding::Utf8, "日本語 and English"},
        {"ASCII", "plain\r\n", Encoding::Utf8, "plain"},
        // ソ and 表 end in 0x5C, a backslash when read byte by byte.
        {"CP932 with 0x5C trail bytes", "\x83\x5C\x95\x5C\\\r\n", Encoding::Cp932, "ソ表\\"},
        // Valid UTF-8 "é" beside a CP932 "ソ": the whole file is CP932 (half-width katakana).
        {"mixed", "\xC3\xA9\x83\x5C\r\n", Encoding::Cp932, "ﾃｩソ"},
        {"CP932 wave dash", "\x81\x60\r\n", Encoding::Cp932, "～"},
        {"EUC-JP", "\xC6\xFC\xCB\xDC\xB8\xEC\r\n", Encoding::EucJp, "日本語"},
        {"EUC-JP with half-width katakana", "\xA4\xA2\x8E\xB1" "a\r\n", Encoding::EucJp, "あｱa"},
        {"ISO-2022-JP", "\x1B$BF|K\\8l\x1B(B.\r\n", Encoding::Iso2022Jp, "日本語."},
        // An escape that switches into no Japanese set leaves ASCII text as it is.
        {"terminal colours", "\x1B[1mbold\x1B[0m\r\n", Encoding::Utf8, "\x1B[1mbold\x1B[0m"},
    };
    fakes::TempFolder folder;
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("doc.txt");
        writeBytes(path, c.bytes);
        auto document = readDocument(path);
        ASSERT_TRUE(document.ok()) << document.error().message;
        EXPECT_EQ(document->format.encoding, c.encoding);
        EXPECT_EQ(document->text, c.text);

        const std::string copy = folder.file("copy.txt");
        ASSERT_TRUE(saveDocument(copy, document->text, document->format).ok());
        EXPECT_EQ(readBytes(copy), c.bytes);
    }
    // The older escape into the same character set (which a save writes as the newer one).
    auto older = decodeDocument("\x1B$@F|\x1B(B\r\n");
    ASSERT_TRUE(older.ok());
    EXPECT_EQ(older->format.encoding, Encoding::Iso2022Jp);
    EXPECT_EQ(older->text, "日");
    // The line rules hold for the text, also where an escape stands between a CR and an LF.
    auto split = decodeDocument("\x1B$BF|\r\x1B(B\n");
    ASSERT_TRUE(split.ok());
    EXPECT_EQ(split->text, "日");
    EXPECT_EQ(encodeDocument(split->text, split->format).value(), "\x1B$BF|\x1B(B\r\n");
    // An escape character in the text would read back as a switch of character set: refused.
    const auto escaped = encodeDocument("H\x1B$B", split->format);
    ASSERT_FALSE(escaped.ok());
    EXPECT_NE(escaped.error().message.find("U+001B"), std::string::npos) << escaped.error().message;
}

// A person's file opened and saved unchanged is written back byte for byte, whatever its line
// ends, with or without one after the last line, in either encoding.
TEST(DocumentLineEnds, AnUnchangedFileSavesByteForByte)
{
    const std::string cases[] = {
        "a\nb\nc\n", "a\nb\nc", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc", "a\rb\rc\r", "a\rb\rc",
        "a\r\nb\nc\r\n", "a\r\nb\nc\n", "a\nb\r\n", "a\rb\nc\r", "a\r\r\n", "\n\n", "\r\n",
        "\r", "\n", "abc", "", "\x83\x5C\n\x95\x5C\n", "\x83\x5C\r\n\x95\x5C", "日本\n語\r\n",
        "a\nb\n\r\n",  // LF breaks and the CR LF an earlier save put after the text
        "a\rb\r\nc\r\n", "a\r\nb\rc", "a\r\r\nb\n\rc\r\n\r", "\x83\x5C\r\x95\x5C\r\n",
    };
    fakes::TempFolder folder;
    const std::string path = folder.file("doc.txt");
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        writeBytes(path, bytes);
        auto document = readDocument(path);
        ASSERT_TRUE(document.ok()) << document.error().message;
        ASSERT_TRUE(saveDocument(path, document->text, document->format).ok());
        EXPECT_EQ(readBytes(path), bytes);
    }
}

struct LineEndsCase {
    const char* what;
    std::string bytes;
    LineEnds lineEnds;
    std::string typed;  // the text as a text box hands it back once the person typed
    std::string saved;
};

// A text box hands every line break back as CR LF; a file gets them back in its own way (lone
// LFs, lone CRs or CR LF), with its own end after the last line, and keeps both across the next
// open and save.
TEST(DocumentLineEnds, AnEditedFileKeepsItsBreaksAndItsLastLineEnd)
{
    const LineEndsCase cases[] = {
        {"LF breaks", "a\nb\nc\n", LineEnds::Lf, "a\r\nb\r\nxc\r\n", "a\nb\nxc\n"},
        {"LF breaks and a saved CR LF", "a\nb\n\r\n", LineEnds::Lf, "a\r\nb\r\nc\r\n", "a\nb\nc\n\r\n"},
        {"LF breaks, none at the end", "a\nb", LineEnds::Lf, "a\r\nbc", "a\nbc"},
        {"CP932 with LF breaks", "\x83\x5C\n\x95\x5C", LineEnds::Lf, "ソ\r\n表x", "\x83\x5C\n\x95\x5Cx"},
        {"CR LF breaks", "a\r\nb\r\n", LineEnds::CrLf, "a\r\nbc", "a\r\nbc\r\n"},
        {"CR LF breaks, none at the end", "a\r\nb", LineEnds::CrLf, "a\r\nbc\r\nd", "a\r\nbc\r\nd"},
        {"mixed breaks", "a\r\nb\nc", LineEnds::CrLf, "a\r\nb\r\nc", "a\r\nb\r\nc"},
        {"lone CR breaks", "a\rb\r", LineEnds::Cr, "a\r\nbc", "a\rbc\r"},
        {"lone CR and CR LF breaks", "a\rb\r\nc\r\n", LineEnds::CrLf, "a\r\nb\r\nc!", "a\r\nb\r\nc!\r\n"},
        {"one line", "abc\r\n", LineEnds::CrLf, "ab\r\nc", "ab\r\nc\r\n"},
        {"empty", "", LineEnds::CrLf, "x", "x"},
    };
    fakes::TempFolder folder;
    for (const LineEndsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("doc.txt");
        writeBytes(path, c.bytes);
        auto document = readDocument(path);
        ASSERT_TRUE(document.ok()) << document.error().message;
        EXPECT_EQ(document->format.lineEnds, c.lineEnds);
        ASSERT_TRUE(saveDocument(path, c.typed, document->format).ok());
        EXPECT_EQ(readBytes(path), c.saved);

        auto again = readDocument(path);
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again->format.lineEnds, c.lineEnds);
        ASSERT_TRUE(saveDocument(path, again->text, again->format).ok());
        EXPECT_EQ(readBytes(path), c.saved) << "an unchanged text is saved back as it was";
    }
}

// Real EUC-JP and ISO-2022-JP files, made by the host's iconv: they open as their text, an
// unchanged one saves byte for byte, an edited one saves as iconv writes the edited text, and a
// character the encoding has no code for stops the save and keeps the file.
TEST(DocumentEncoding, EucJpAndIso2022JpFilesOpenAndSaveBackInKind)
{
    const std::string original = "日本語のテキスト、ソ表\\\r\nかな カナ 漢字 123\r\n最後の行\r\n";
    const std::string edited = "日本語のテキスト、ソ表\\\r\nかな カナ 漢字 123 追加\r\n最後の行";
    struct Case {
        const char* iconvName;
        Encoding encoding;
        const char* refused;  // a character the encoding cannot hold
    };
    const Case cases[] = {{"EUC-JP", Encoding::EucJp, "😀"}, {"ISO-2022-JP", Encoding::Iso2022Jp, "ｱ"}};
    fakes::TempFolder folder;
    const auto iconvOf = [&](const std::string& utf8, const char* to) {
        writeBytes(folder.file("utf8.txt"), utf8);
        const std::string command = std::string("iconv -f UTF-8 -t ") + to + " '" +
                                    folder.file("utf8.txt") + "' > '" + folder.file("out.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readBytes(folder.file("out.txt"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconvName);
        const std::string path = folder.file("doc.txt");
        const std::string bytes = iconvOf(original, c.iconvName);
        ASSERT_NE(bytes, original);
        writeBytes(path, bytes);
        auto document = readDocument(path);
        ASSERT_TRUE(document.ok()) << document.error().message;
        EXPECT_EQ(document->format.encoding, c.encoding);
        EXPECT_EQ(document->text, edited.substr(0, edited.find(" 追加")) + "\r\n最後の行");
        ASSERT_TRUE(saveDocument(path, document->text, document->format).ok());
        EXPECT_EQ(readBytes(path), bytes);

        ASSERT_TRUE(saveDocument(path, edited, document->format).ok());
        EXPECT_EQ(readBytes(path), iconvOf(edited + "\r\n", c.iconvName));

        const std::string before = readBytes(path);
        const base::Status refused = saveDocument(path, edited + c.refused, document->format);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().message.find(c.refused), std::string::npos) << refused.error().message;
        EXPECT_NE(refused.error().message.find(c.iconvName), std::string::npos) << refused.error().message;
        EXPECT_EQ(readBytes(path), before);
    }
}

TEST(DocumentEncoding, BytesNeitherUtf8NorCp932AreRefusedByOffset)
{
    const std::string cases[] = {"ok\xFF", "ok\x83", "ok\x80\r\n", "ok\x83\x20"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        auto document = decodeDocument(bytes);
        ASSERT_FALSE(document.ok());
        EXPECT_NE(document.error().message.find("not UTF-8"), std::string::npos) << document.error().message;
        EXPECT_NE(document.error().message.find("at byte 2"), std::string::npos) << document.error().message;
    }
}

TEST(DocumentSave, NewTextIsUtf8WithOneCrLf)
{
    fakes::TempFolder folder;
    const std::string path = folder.file("new.txt");
    ASSERT_TRUE(saveDocument(path, "a\r\nソ\r\nc", Format{}).ok());
    EXPECT_EQ(readBytes(path), "a\r\nソ\r\nc\r\n");
    auto back = readDocument(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->text, "a\r\nソ\r\nc");
}

TEST(DocumentSave, CharacterTheEncodingCannotHoldStopsTheSaveAndKeepsTheOldFile)
{
    fakes::TempFolder folder;
    const std::string path = folder.file("old.txt");
    const std::string oldBytes = "\x83\x5C\r\n";
    writeBytes(path, oldBytes);

    for (const char* text : {"ソ😀", "¥100"}) {
        SCOPED_TRACE(text);
        const base::Status saved = saveDocument(path, text, newTextIn(Encoding::Cp932));
        ASSERT_FALSE(saved.ok());
        const std::string& message = saved.error().message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(text[0] == '\xC2' ? "U+00A5" : "U+1F600"), std::string::npos) << message;
        EXPECT_EQ(readBytes(path), oldBytes);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
    // The same text goes to a UTF-8 document whole.
    ASSERT_TRUE(saveDocument(path, "ソ😀", newTextIn(Encoding::Utf8)).ok());
    EXPECT_EQ(readBytes(path), "ソ😀\r\n");
}

TEST(DocumentRead, FailuresNameThePathAndTheReason)
{
    fakes::TempFolder folder;
    const std::string big = folder.file("big.txt");
    writeBytes(big, "");
    ASSERT_EQ(truncate(big.c_str(), maxDocumentSize + 1), 0);
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing.txt"), "is missing"},
        {folder.path(), "is not a file (a folder)"},
        {big, "is larger than 32 MiB"},
        {pipe, "is not a file (a named pipe)"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        auto document = readDocument(path);
        ASSERT_FALSE(document.ok());
        EXPECT_NE(document.error().message.find("cannot open " + path + ": "), std::string::npos)
            << document.error().message;
        EXPECT_NE(document.error().message.find(reason), std::string::npos) << document.error().message;
    }
}

} // namespace
} // namespace documents
