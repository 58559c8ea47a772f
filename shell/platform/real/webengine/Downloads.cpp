#include "shell/platform/real/webengine/Downloads.h"

#include "shell/platform/real/webengine/EngineWebView.h"
#include "shell/platform/real/webengine/PageDialog.h"

#include <QDir>
#include <QPointer>
#include <QWebEnginePage>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

namespace platform::webengine {

namespace {

QString downloadFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// The folder as a person reads it: "~/Downloads".
QString shownFolder(const QString& folder)
{
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    return folder.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + folder.mid(home.size()) : folder;
}

void note(EngineWebView* view, const QString& message)
{
    if (view)
        view->reportNote(message.toStdString());
}

bool personAgrees(EngineWebView* view, QWebEngineDownloadRequest* download)
{
    PageDialog::Question question;
    question.kind = PageDialog::Kind::Confirm;
    const QUrl page = download->page() ? download->page()->url() : QUrl();
    question.title = (page.host().isEmpty() ? QStringLiteral("このページ") : page.host()) +
                     QStringLiteral(" からのダウンロード");
    question.message = QStringLiteral("「%1」をダウンロードフォルダーに保存しますか?")
                           .arg(download->downloadFileName());
    return PageDialog::ask(view->widget(), question).accepted;
}

void reportWhenDone(EngineWebView* view, QWebEngineDownloadRequest* download)
{
    QPointer<EngineWebView> watched(view);
    QObject::connect(download, &QWebEngineDownloadRequest::stateChanged, download,
                     [watched, download](QWebEngineDownloadRequest::DownloadState state) {
                         if (state == QWebEngineDownloadRequest::DownloadCompleted)
                             note(watched, QStringLiteral("%1 saved in %2")
                                               .arg(download->downloadFileName(),
                                                    shownFolder(download->downloadDirectory())));
                         else if (state == QWebEngineDownloadRequest::DownloadInterrupted)
                             note(watched, QStringLiteral("the download of %1 failed: %2")
                                               .arg(download->downloadFileName(),
                                                    download->interruptReasonString()));
                     });
}

} // namespace

void handleDownload(QWebEngineDownloadRequest* download)
{
    EngineWebView* view = EngineWebView::of(download->page());
    if (!view) {
        download->cancel();
        return;
    }
    if (view->isPageOnly(download->url())) {
        note(view, QStringLiteral("%1 was not saved: an address given to the browser opens only as a page")
                       .arg(download->downloadFileName()));
        download->cancel();
        return;
    }
    // A click or key counts for one download only, also when "Save page" is that download.
    const bool clicked = view->takePersonsRequest(download->url());
    const bool asked = download->isSavePageDownload() || clicked;
    if (!asked && !personAgrees(view, download)) {
        note(view, QStringLiteral("%1 was not saved").arg(download->downloadFileName()));
        download->cancel();
        return;
    }
    const QString folder = downloadFolder();
    if (!QDir().mkpath(folder)) {
        note(view, QStringLiteral("could not save the download %1: cannot create %2")
                       .arg(download->downloadFileName(), folder));
        download->cancel();
        return;
    }
    download->setDownloadDirectory(folder);
    reportWhenDone(view, download);
    download->accept();
}

} // namespace platform::webengine
