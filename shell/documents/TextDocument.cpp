#include "shell/documents/TextDocument.h"

#include "settings/AtomicFile.h"
#include "settings/Cp932.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace documents {

namespace {

const char* const kLineEnd = "\r\n";

base::Error failure(const char* verb, const std::string& path, const std::string& reason)
{
    return base::Error{std::string("cannot ") + verb + " " + path + ": " + reason};
}

// The whole file, or the reason it could not be had. Reading stops once the file is past the
// limit, so a huge file is never read whole.
base::Result<std::string> readBytes(const std::string& path)
{
    // Not blocking, so that opening a pipe by mistake cannot hang the shell.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return base::Error{errno == ENOENT ? std::string("it does not exist") : std::strerror(errno)};
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        close(fd);
        return base::Error{folder ? "it is a folder" : "it is not a plain file"};
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            close(fd);
            return base::Error{reason};
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > maxDocumentSize) {
            close(fd);
            return base::Error{"it is larger than " + std::to_string(maxDocumentSize / (1024 * 1024)) +
                               " MiB"};
        }
    }
    close(fd);
    return bytes;
}

// Lf when every line break in bytes is a lone LF, the CR LF a save puts at the very end aside.
// CR and LF are single bytes in UTF-8 and CP932 alike, never part of another character.
LineEnds lineEndsOf(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == kLineEnd)
        bytes.remove_suffix(2);
    const bool lfOnly = bytes.find('\n') != std::string_view::npos
                        && bytes.find('\r') == std::string_view::npos;
    return lfOnly ? LineEnds::Lf : LineEnds::CrLf;
}

// text with each CR LF written as LF.
std::string withLfBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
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

base::Result<TextDocument> decodeDocument(std::string_view bytes)
{
    TextDocument document;
    document.emptyFile = bytes.empty();
    document.format.lineEnds = lineEndsOf(bytes);
    if (!settings::firstInvalidUtf8(bytes)) {
        document.format.encoding = Encoding::Utf8;
        document.text = joinedLines(bytes);
        return document;
    }
    auto text = settings::fromCp932(bytes);
    if (!text.ok())
        return base::Error{"it is not UTF-8 text, and it " + text.error().message};
    document.format.encoding = Encoding::Cp932;
    document.text = joinedLines(text.value());
    return document;
}

base::Result<TextDocument> readDocument(const std::string& path)
{
    auto bytes = readBytes(path);
    if (!bytes.ok())
        return failure("open", path, bytes.error().message);
    auto document = decodeDocument(bytes.value());
    if (!document.ok())
        return failure("open", path, document.error().message);
    return document;
}

base::Result<std::string> encodeDocument(std::string_view text, const Format& format)
{
    std::string utf8 = format.lineEnds == LineEnds::Lf ? withLfBreaks(text) : std::string(text);
    utf8 += kLineEnd;
    if (format.encoding == Encoding::Cp932) {
        auto bytes = settings::toCp932(utf8);
        if (!bytes.ok())
            return base::Error{bytes.error().message + ", and the file is CP932 text"};
        return bytes;
    }
    if (const auto bad = settings::firstInvalidUtf8(utf8))
        return base::Error{"the text is not valid UTF-8 at byte " + std::to_string(*bad)};
    return utf8;
}

base::Status saveDocument(const std::string& path, std::string_view text, const Format& format)
{
    auto bytes = encodeDocument(text, format);
    if (!bytes.ok())
        return failure("save", path, bytes.error().message + "; nothing was written");
    return settings::writeFileAtomically(path, bytes.value());
}

} // namespace documents
