// The computer name from gethostname, the user name from the password database
// (getpwuid_r(geteuid())) or else $USER, each under the fixed-buffer rule of nameForBuffer.
#pragma once

#include "shell/platform/HostServices.h"

namespace platform {

class PosixHostNames final : public HostNames {
public:
    std::optional<std::string> computerName(std::size_t bufferSize) override;
    std::optional<std::string> userName(std::size_t bufferSize) override;
};

} // namespace platform
