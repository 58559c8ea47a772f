// Feeds arbitrary bytes to the settings-record reader. Beyond not crashing, a record that
// reads must survive a write and a second read unchanged.
#include "base/Cp932.h"
#include "settings/Record.h"
#include "settings/RecordFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = settings::decodeRecord(bytes);
    if (!record.ok())
        return 0;
    const std::string line = settings::formatRecord(record.value());
    const auto again = settings::parseRecord(line);
    if (!again.ok() || !(again.value() == record.value()))
        std::abort();
    const auto encoded = base::toCp932(line);
    if (encoded.ok()) {
        const auto decoded = base::fromCp932(encoded.value());
        if (!decoded.ok() || decoded.value() != line)
            std::abort();
    }
    return 0;
}
