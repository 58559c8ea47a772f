#include "shell/platform/webengine/SharedProfile.h"

#include "shell/platform/webengine/EngineWebView.h"
#include "shell/platform/webengine/LocalPagePolicy.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace platform::webengine {

namespace {

QString folderUnder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QStringLiteral("/mirel/web");
}

QString downloadFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void reportFor(QWebEngineDownloadRequest* download, const QString& message)
{
    if (EngineWebView* view = EngineWebView::of(download->page()))
        view->reportNote(message.toStdString());
}

// Every download is saved, never dropped: into the person's download folder under the name
// the engine suggests (it adds a number when the name is taken). When it cannot be saved the
// person is told why, through the view that asked for it.
void saveDownload(QWebEngineDownloadRequest* download)
{
    EngineWebView* view = EngineWebView::of(download->page());
    if (view && view->isPageOnly(download->url())) {
        reportFor(download, QStringLiteral("%1 was not saved: an address given to the browser opens "
                                           "only as a page").arg(download->downloadFileName()));
        download->cancel();
        return;
    }
    const QString folder = downloadFolder();
    if (!QDir().mkpath(folder)) {
        reportFor(download, QStringLiteral("could not save the download %1: cannot create %2")
                                .arg(download->downloadFileName(), folder));
        download->cancel();
        return;
    }
    download->setDownloadDirectory(folder);
    QObject::connect(download, &QWebEngineDownloadRequest::stateChanged, download,
                     [download](QWebEngineDownloadRequest::DownloadState state) {
                         if (state != QWebEngineDownloadRequest::DownloadInterrupted)
                             return;
                         reportFor(download,
                                   QStringLiteral("the download of %1 failed: %2")
                                       .arg(download->downloadFileName(),
                                            download->interruptReasonString()));
                     });
    download->accept();
}

QWebEngineProfile* makeProfile()
{
    // Owned by the application, so that it goes after every view.
    auto* profile = new QWebEngineProfile(QStringLiteral("mirel"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folderUnder(QStandardPaths::GenericDataLocation));
    profile->setCachePath(folderUnder(QStandardPaths::GenericCacheLocation));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    // Session cookies are kept too: a login stays after the shell restarts.
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    profile->setDownloadPath(downloadFolder());
    LocalPagePolicy::applyTo(*profile);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, &saveDownload);
    return profile;
}

} // namespace

QWebEngineProfile& sharedProfile()
{
    static QWebEngineProfile* profile = makeProfile();
    return *profile;
}

} // namespace platform::webengine
