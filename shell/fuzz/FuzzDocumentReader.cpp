// Feeds arbitrary bytes to the document reader: the encoding it finds, its line rules and the
// bytes a save would write. Beyond not crashing:
// - a UTF-8 document saved unchanged gives back its bytes exactly, whatever its line ends;
// - its text is the lines of its bytes joined by CR LF (the reader's quick way with a text
//   that needs no rejoining gives what the line rules give);
// - the bytes a save writes read back as the same text whenever they are found in the same
//   encoding again (EUC-JP and CP932 are told apart by their content, which a save may change).
#include "shell/documents/TextDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto document = documents::decodeDocument(bytes);
    if (!document.ok())
        return 0;
    const documents::Format& format = document->format;
    const auto saved = documents::encodeDocument(document->text, format);
    if (format.encoding == documents::Encoding::Utf8) {
        if (document->text != documents::joinedLines(bytes))
            std::abort();
        if (!saved.ok() || saved.value() != bytes)
            std::abort();
    }
    if (!saved.ok())
        return 0;
    const auto again = documents::decodeDocument(saved.value());
    if (!again.ok())
        std::abort();
    if (again->format.encoding == format.encoding && again->text != document->text)
        std::abort();
    return 0;
}
