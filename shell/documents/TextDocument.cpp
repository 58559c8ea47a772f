#include "shell/documents/TextDocument.h"

#include "base/FileByPath.h"
#include "base/AtomicFile.h"

#include <functional>

namespace documents {

namespace {

const char* const kLineEnd = "\r\n";

base::Error failure(const char* verb, const std::string& path, const std::string& reason)
{
    return base::Error{std::string("cannot ") + verb + " " + path + ": " + reason};
}

// What follows the last line of a decoded text. A lone LF there is part of the last line.
LastLineEnd lastLineEndOf(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == kLineEnd)
        return LastLineEnd::CrLf;
    if (!bytes.empty() && bytes.back() == '\r')
        return LastLineEnd::Cr;
    return LastLineEnd::None;
}

// The way the breaks between the lines of bytes are written, the last line's end aside.
LineEnds lineEndsOf(std::string_view bytes, LastLineEnd last)
{
    bytes.remove_suffix(last == LastLineEnd::CrLf ? 2 : last == LastLineEnd::Cr ? 1 : 0);
    const size_t cr = bytes.find('\r');
    if (cr == std::string_view::npos)
        return bytes.find('\n') != std::string_view::npos ? LineEnds::Lf : LineEnds::CrLf;
    return bytes.find(kLineEnd) == std::string_view::npos ? LineEnds::Cr : LineEnds::CrLf;
}

// The breaks (counted from 0) between the lines of a decoded text that are lone CRs, when
// it has CR LF breaks too; nothing otherwise.
std::vector<size_t> loneCrBreaksOf(std::string_view text, LastLineEnd last)
{
    text.remove_suffix(last == LastLineEnd::CrLf ? 2 : last == LastLineEnd::Cr ? 1 : 0);
    std::vector<size_t> lone;
    bool pairs = false;
    size_t index = 0;
    for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '\n')
            pairs = true;
        else
            lone.push_back(index);
        ++index;
    }
    if (!pairs)
        lone.clear();
    return lone;
}

size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

const char* breakOf(LineEnds ends)
{
    return ends == LineEnds::Lf ? "\n" : ends == LineEnds::Cr ? "\r" : kLineEnd;
}

const char* endingOf(LastLineEnd end)
{
    return end == LastLineEnd::CrLf ? kLineEnd : end == LastLineEnd::Cr ? "\r" : "";
}

// text with each CR LF written as brk, but those counted in loneCrs (sorted) as CR, then end.
std::string withBreaks(std::string_view text, std::string_view brk, std::string_view end,
                       const std::vector<size_t>& loneCrs)
{
    std::string out;
    out.reserve(text.size() + end.size());
    size_t start = 0;
    size_t index = 0;
    auto nextLone = loneCrs.begin();
    for (size_t at; (at = text.find(kLineEnd, start)) != std::string_view::npos; start = at + 2) {
        out.append(text.substr(start, at - start));
        const bool lone = nextLone != loneCrs.end() && *nextLone == index;
        out.append(lone ? std::string_view("\r") : brk);
        nextLone += lone;
        ++index;
    }
    out.append(text.substr(start));
    out.append(end);
    return out;
}

// A text whose breaks are all CR LF or lone LF is its lines joined already, but for the line
// end after the last line: that one goes, and nothing is copied.
std::string joinedLinesOf(std::string&& text)
{
    for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 2)) {
        if (cr + 1 < text.size() && text[cr + 1] != '\n')
            return joinedLines(std::string_view(text));
        if (cr + 1 == text.size())
            break;  // a lone CR at the very end
    }
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, kLineEnd) == 0)
        text.resize(text.size() - 2);
    else if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return std::move(text);
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, cr - start));
        start = cr + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string joinedLines(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    const std::vector<std::string_view> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += kLineEnd;
        joined += lines[i];
    }
    return joined;
}

base::Result<TextDocument> decodeDocument(std::string bytes)
{
    TextDocument document;
    document.emptyFile = bytes.empty();
    auto decoded = decodeText(std::move(bytes));
    if (!decoded.ok())
        return decoded.error();
    // The line ends of the decoded text: in ISO-2022-JP an escape may stand between a CR and
    // an LF of the bytes.
    std::string& text = decoded.value().text;
    document.format.encoding = decoded.value().encoding;
    document.format.lastLineEnd = lastLineEndOf(text);
    document.format.lineEnds = lineEndsOf(text, document.format.lastLineEnd);
    document.format.loneCrBreaks = loneCrBreaksOf(text, document.format.lastLineEnd);
    document.text = joinedLinesOf(std::move(text));
    if (!document.format.loneCrBreaks.empty())
        document.format.loneCrText = hashOf(document.text);
    return document;
}

base::Result<TextDocument> readDocument(const std::string& path)
{
    // Never waits on a pipe, and stops reading once the file is past the limit, so a huge file is
    // never read whole.
    auto bytes = base::readRegularFile(path, maxDocumentSize);
    if (!bytes.ok())
        return failure("open", path, bytes.error().message);
    auto document = decodeDocument(std::move(bytes.value()));
    if (!document.ok())
        return failure("open", path, document.error().message);
    return document;
}

base::Result<std::string> encodeDocument(std::string_view text, const Format& format)
{
    static const std::vector<size_t> none;
    const bool unchanged = !format.loneCrBreaks.empty() && hashOf(text) == format.loneCrText;
    return encodeText(withBreaks(text, breakOf(format.lineEnds), endingOf(format.lastLineEnd),
                                 unchanged ? format.loneCrBreaks : none),
                      format.encoding);
}

base::Status saveDocument(const std::string& path, std::string_view text, const Format& format)
{
    auto bytes = encodeDocument(text, format);
    if (!bytes.ok())
        return failure("save", path, bytes.error().message + "; nothing was written");
    return base::writeFileAtomically(path, bytes.value());
}

} // namespace documents
