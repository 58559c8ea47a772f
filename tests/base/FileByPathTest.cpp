// Reading a whole file a path names, within a limit: the bytes come back exactly up to the
// limit, one byte past it is refused, and a file whose size its folder does not tell (those
// in /proc) is read whole all the same.
#include "base/FileByPath.h"
#include "tests/base/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReadRegularFile, ReadsUpToTheLimitAndRefusesOneBytePast)
{
    TempFolder folder;
    struct Case {
        std::size_t size;
        std::size_t limit;
        const char* refusal;  // nullptr: read whole
    };
    const Case cases[] = {
        {0, 16, nullptr},
        {65536, 65536, nullptr},
        {65537, 65536, "is larger than 65536 bytes"},
        {(1 << 20) + 1, 1 << 20, "is larger than 1 MiB"},
        {5 << 20, 4 << 20, "is larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        std::string bytes(c.size, 'a');
        for (std::size_t i = 0; i < bytes.size(); i += 4093)
            bytes[i] = static_cast<char>(i % 251);
        const std::string path = folder.path() + "/file";
        writeBytes(path, bytes);
        const base::Result<std::string> read = base::readRegularFile(path, c.limit);
        if (c.refusal) {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().message, c.refusal);
        } else {
            ASSERT_TRUE(read.ok()) << read.error().message;
            EXPECT_EQ(read.value(), bytes);
        }
    }
}

TEST(ReadRegularFile, AFileWhoseSizeIsNotToldIsReadWhole)
{
    // /proc files say they are empty; their text comes only from reading.
    const base::Result<std::string> status = base::readRegularFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok()) << status.error().message;
    EXPECT_EQ(status.value().rfind("Name:", 0), 0u) << status.value();
    EXPECT_NE(status.value().find("\nVmRSS:"), std::string::npos);

    const base::Result<std::string> cut = base::readRegularFile("/proc/self/status", 64);
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().message, "is larger than 64 bytes");
}

} // namespace
