// The person's own text files (the notepad's texts, the HTML editor's pages, the browser's
// address files), read and written by one set of rules so that every application treats them
// alike. Settings files are not documents: they stay CP932 always (settings/).
//
// Encoding: a file whose bytes are valid UTF-8 is read as UTF-8, any other file as CP932 (the
// code page the system was made for), and the reader says which. A text is saved back in the
// encoding it came in, so an old CP932 file stays CP932; a new text is saved as UTF-8, the code
// page of this host. A character the encoding cannot hold stops the save with an error naming
// it; it is never written as "?".
//
// Lines: a line ends at CR LF or at a lone CR; a lone LF stays inside its line. Reading joins
// the lines with CR LF and puts none after the last one; saving writes the text and one CR LF.
// So a saved text reads back exactly as it was. A file whose line breaks are all lone LFs, the
// usual way on this host, keeps them: a text box shows every break alike and hands each back
// as CR LF once the person types, so a save of such a file writes every CR LF of the text as
// LF again, and one character typed does not change every line end of the file.
//
// Saving is atomic: the bytes go to a temporary file beside the target, which then replaces it,
// so a failed save leaves the old file as it was.
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

enum class Encoding { Utf8, Cp932 };

// The encoding a text that was never saved goes to disk in.
inline constexpr Encoding newTextEncoding = Encoding::Utf8;

// A document larger than this is refused rather than read: the applications hold the whole
// text in one text box.
inline constexpr std::size_t maxDocumentSize = 32 * 1024 * 1024;

// How the breaks between lines go to disk. Lf: the file's breaks were all lone LFs (the one
// CR LF a save puts after the text aside); CrLf: any other file, and a new text.
enum class LineEnds { CrLf, Lf };

// How a document goes back to disk: in the encoding and with the line ends it came in.
struct Format {
    Encoding encoding = newTextEncoding;
    LineEnds lineEnds = LineEnds::CrLf;
};

struct TextDocument {
    std::string text;           // UTF-8, lines joined by CR LF, none after the last line
    Format format;              // how the file came in, which a save keeps
    bool emptyFile = true;      // the file held no bytes at all
};

// Splits text into lines by the rules above; the terminators are not part of the lines. An
// empty text has no lines; a terminator at the very end makes no extra empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// The lines of text joined by CR LF with none after the last: what the applications show.
std::string joinedLines(std::string_view text);

// The bytes of a file as a document. Bytes that are neither UTF-8 nor CP932 give an error
// naming the first byte that is neither, and nothing else.
base::Result<TextDocument> decodeDocument(std::string_view bytes);

// Reads the file at path. The error names the path and the reason (missing, unreadable, a
// folder, too large, neither UTF-8 nor CP932).
base::Result<TextDocument> readDocument(const std::string& path);

// The bytes a save of text writes in format: the text (its CR LFs as LF for LF line ends),
// then CR LF.
base::Result<std::string> encodeDocument(std::string_view text, const Format& format);

// Replaces the file at path with text and one CR LF, in format, whole or not at all. The
// error names the path and the reason; the old file is then as it was.
base::Status saveDocument(const std::string& path, std::string_view text, const Format& format);

} // namespace documents
