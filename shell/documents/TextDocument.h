// The person's own text files (the notepad's texts, the HTML editor's pages, the browser's
// address files), read and written by one set of rules so that every application treats them
// alike. Settings files are not documents: they stay CP932 always (settings/).
//
// Encoding: the reader finds it (DocumentEncoding.h: ISO-2022-JP by its escape sequences,
// valid UTF-8, then CP932 or EUC-JP) and says which. A text is saved back in the encoding it
// came in, so an old CP932 file stays CP932; a new text is saved as UTF-8, the code page of this
// host. A character the encoding cannot hold stops the save with an error naming it; it is
// never written as "?".
//
// Lines: a line ends at CR LF or at a lone CR; a lone LF stays inside its line. Reading joins
// the lines with CR LF and puts none after the last one. A new text is saved with one CR LF
// after it, so it reads back exactly as it was. A person's file keeps the line ends it came
// with: the breaks between its lines go back as they were (all lone LFs, the usual way on this
// host, or all lone CRs stay so), and what followed its last line (CR LF, a lone CR, or
// nothing) follows the text again. A file whose last line ends in a lone LF holds that LF in
// the text itself. So a file opened and saved unchanged is written byte for byte as it was,
// also one that mixes its line ends. A text box shows every break alike and hands each back as
// CR LF once the person types; the save writes those in the file's own way (a file of mixed
// line ends gets CR LF), so one character typed does not change every line end of the file.
//
// Saving is atomic: the bytes go to a temporary file beside the target, which then replaces it,
// so a failed save leaves the old file as it was.
#pragma once

#include "base/Result.h"
#include "shell/documents/DocumentEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

// A document larger than this is refused rather than read: the applications hold the whole
// text in one text box.
inline constexpr std::size_t maxDocumentSize = 32 * 1024 * 1024;

// How the breaks between lines go to disk. Lf: the file's breaks were all lone LFs; Cr: all
// lone CRs (LFs beside them stay inside their lines); CrLf: any other file, and a new text.
enum class LineEnds { CrLf, Lf, Cr };

// What a save writes after the last line: the file's own, and CR LF for a new text.
enum class LastLineEnd { CrLf, Cr, None };

// How a document goes back to disk: in the encoding and with the line ends it came in.
struct Format {
    Encoding encoding = newTextEncoding;
    LineEnds lineEnds = LineEnds::CrLf;
    LastLineEnd lastLineEnd = LastLineEnd::CrLf;
    // A file that mixes lone CRs with CR LFs between its lines: which breaks (counted from 0)
    // were lone CRs, and a hash of the text they belong to. A save of that same text writes
    // them so again; an edited one gets CR LF for every break. Empty for any other file.
    std::vector<std::size_t> loneCrBreaks;
    std::size_t loneCrText = 0;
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

// The bytes of a file as a document. Bytes in none of the encodings give an error naming the
// first byte that is not CP932, and nothing else.
base::Result<TextDocument> decodeDocument(std::string bytes);

// Reads the file at path. The error names the path and the reason (missing, unreadable, a
// folder, too large, in none of the encodings).
base::Result<TextDocument> readDocument(const std::string& path);

// The bytes a save of text writes in format: the text with its CR LFs written as the format's
// breaks, then the format's last line end.
base::Result<std::string> encodeDocument(std::string_view text, const Format& format);

// Replaces the file at path with text and its last line end, in format, whole or not at all. The
// error names the path and the reason; the old file is then as it was.
base::Status saveDocument(const std::string& path, std::string_view text, const Format& format);

} // namespace documents
