#include "shell/platform/real/webengine/SharedProfile.h"

#include "shell/platform/real/webengine/Downloads.h"
#include "shell/platform/real/webengine/LocalPagePolicy.h"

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

QWebEngineProfile* makeProfile()
{
    // Owned by the application, so that it goes after every view.
    auto* profile = new QWebEngineProfile(QStringLiteral("mirel"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folderUnder(QStandardPaths::GenericDataLocation));
    profile->setCachePath(folderUnder(QStandardPaths::GenericCacheLocation));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    // Session cookies are kept too: a login stays after the shell restarts.
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    LocalPagePolicy::applyTo(*profile);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, &handleDownload);
    return profile;
}

} // namespace

QWebEngineProfile& sharedProfile()
{
    static QWebEngineProfile* profile = makeProfile();
    return *profile;
}

} // namespace platform::webengine
