#include "shell/platform/real/PosixHostNames.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> PosixHostNames::computerName(std::size_t bufferSize)
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return std::nullopt;
    return nameForBuffer(name, bufferSize);
}

std::optional<std::string> PosixHostNames::userName(std::size_t bufferSize)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name && *found->pw_name)
        return nameForBuffer(found->pw_name, bufferSize);
    if (const char* user = std::getenv("USER"); user && *user)
        return nameForBuffer(user, bufferSize);
    return std::nullopt;
}

} // namespace platform
