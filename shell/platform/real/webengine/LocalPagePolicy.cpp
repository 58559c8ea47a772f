#include "shell/platform/real/webengine/LocalPagePolicy.h"

#include "shell/platform/real/webengine/LocalFileRule.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

namespace platform::webengine {

namespace {

bool isLocal(const QUrl& url) { return url.scheme() == QLatin1String("file"); }

} // namespace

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
    const Requester by = byScript ? Requester::Script : Requester::Markup;
    if (!localPageMayLoad(isLocal(page) ? page : info.initiator(), info.requestUrl(), by))
        info.block(true);
}

void LocalPagePolicy::applyTo(QWebEngineProfile& profile)
{
    profile.setUrlRequestInterceptor(new LocalPagePolicy(&profile));
}

} // namespace platform::webengine
