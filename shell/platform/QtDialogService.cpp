#include "shell/platform/QtDialogService.h"

#include "shell/platform/LoadedPrinter.h"

#include <QFileDialog>
#include <QFontDialog>

namespace platform {

QStringList nameFiltersOf(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty() && parts[i + 1].isEmpty())
            continue;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

DialogAnswer QtDialogService::show(DialogKind kind, const DialogSettings& settings, ui::Form&)
{
    switch (kind) {
    case DialogKind::Open:
    case DialogKind::Save:
        return showFile(kind, settings);
    case DialogKind::Font:
        return showFont(settings);
    case DialogKind::Print:
        return showPrint();
    }
    return {};
}

DialogAnswer QtDialogService::showFile(DialogKind kind, const DialogSettings& settings)
{
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(settings.initDir));
    // The same dialog on every desktop, and the descriptions shown as the callers wrote them.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFiltersOf(settings.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (kind == DialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    DialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.accepted = true;
    answer.fileName = dialog.selectedFiles().constFirst().toStdString();
    return answer;
}

DialogAnswer QtDialogService::showFont(const DialogSettings& settings)
{
    QFont initial(QString::fromStdString(settings.font.name));
    initial.setPointSizeF(settings.font.size);
    initial.setBold(settings.font.bold);
    initial.setItalic(settings.font.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, nullptr, QString(),
                                              QFontDialog::DontUseNativeDialog);
    DialogAnswer answer;
    if (!ok)
        return answer;
    answer.accepted = true;
    answer.font = {chosen.family().toStdString(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
    // Qt's font dialog offers no colour: the colour stays as it was set.
    answer.color = settings.color;
    return answer;
}

DialogAnswer QtDialogService::showPrint()
{
    const base::Result<bool> chosen = m_printer.showPrintDialog();
    DialogAnswer answer;
    answer.accepted = chosen ? chosen.value() : true;
    return answer;
}

} // namespace platform
