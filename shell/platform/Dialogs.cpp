#include "shell/platform/Dialogs.h"

namespace platform {

std::optional<std::string> CommonDialog::chooseFile(DialogKind kind, const std::string& filter)
{
    m_settings.filter = filter;
    if (!show(kind))
        return std::nullopt;
    return m_settings.fileName;
}

std::string fileTitleOf(const std::string& path)
{
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool CommonDialog::show(DialogKind kind)
{
    const DialogAnswer answer = m_service.show(kind, m_settings, m_owner);
    if (!answer.accepted)
        return false;
    switch (kind) {
    case DialogKind::Open:
    case DialogKind::Save:
        m_settings.fileName = answer.fileName;
        m_settings.fileTitle = fileTitleOf(answer.fileName);
        break;
    case DialogKind::Font:
        m_settings.font = answer.font;
        m_settings.color = answer.color;
        break;
    case DialogKind::Print:
        break;
    }
    return true;
}

} // namespace platform
