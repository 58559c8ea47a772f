#include "shell/platform/real/webengine/AddressReading.h"

namespace platform::webengine {

QUrl urlForAddress(const std::string& address)
{
    const QString text = QString::fromStdString(address);
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\r')) ||
        text.contains(QLatin1Char('\n')))
        return QUrl(text, QUrl::TolerantMode);
    return QUrl::fromUserInput(text);
}

} // namespace platform::webengine
