#include "shell/platform/webengine/LocalPagePolicy.h"

#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

namespace platform::webengine {

namespace {

bool isLocal(const QUrl& url) { return url.scheme() == QLatin1String("file"); }

// What a page makes itself, which reaches neither the network nor a file.
bool madeByThePage(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
           scheme == QLatin1String("about");
}

// The real folder of a local page, with a "/" at the end.
QString folderOf(const QUrl& page)
{
    QString folder = QFileInfo(QFileInfo(page.toLocalFile()).absolutePath()).canonicalFilePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool inFolderAndNotHidden(const QString& folder, const QUrl& request)
{
    const QString path = QFileInfo(request.toLocalFile()).canonicalFilePath();
    if (folder.size() <= 1 || path.isEmpty() || !path.startsWith(folder))
        return false;
    const QStringList below = path.mid(folder.size()).split(QLatin1Char('/'));
    for (const QString& name : below)
        if (name.startsWith(QLatin1Char('.')))
            return false;
    return true;
}

} // namespace

bool LocalPagePolicy::allows(const QUrl& page, const QUrl& request, bool byScript)
{
    if (madeByThePage(request))
        return true;
    if (!isLocal(request) || byScript)
        return false;
    return inFolderAndNotHidden(folderOf(page), request);
}

void LocalPagePolicy::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    // The person going somewhere: typing, a link, an address file.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return;
    const QUrl page = info.firstPartyUrl();
    if (!isLocal(page) && !isLocal(info.initiator()))
        return;
    const bool byScript = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr ||
                          info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypePing;
    if (!allows(isLocal(page) ? page : info.initiator(), info.requestUrl(), byScript))
        info.block(true);
}

void LocalPagePolicy::applyTo(QWebEngineProfile& profile)
{
    profile.setUrlRequestInterceptor(new LocalPagePolicy(&profile));
}

} // namespace platform::webengine
