#include "shell/platform/real/StandardErrorSink.h"

namespace platform {

void StandardErrorSink::report(const std::string& message)
{
    // fprintf, not a C++ stream: the shell never sets up the C++ locale (docs/architecture.md).
    std::fprintf(m_out, "mirel: %s\n", message.c_str());
    std::fflush(m_out);
}

} // namespace platform
