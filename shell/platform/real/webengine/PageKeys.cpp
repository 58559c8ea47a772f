#include "shell/platform/real/webengine/PageKeys.h"

#include "shell/platform/real/webengine/FindRow.h"

#include <QShortcut>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <functional>

namespace platform::webengine {

namespace {

constexpr qreal kZoomStep = 0.1;
constexpr qreal kLeastZoom = 0.3;
constexpr qreal kMostZoom = 3.0;

void zoomBy(QWebEngineView* view, qreal step)
{
    const qreal zoom = std::clamp(view->zoomFactor() + step, kLeastZoom, kMostZoom);
    view->setZoomFactor(zoom);
}

struct PageKey {
    QKeySequence keys;
    std::function<void(QWebEngineView*, FindRow*)> act;
};

const std::vector<PageKey>& pageKeys()
{
    static const std::vector<PageKey> keys = {
        {QKeySequence(Qt::ALT | Qt::Key_Left), [](QWebEngineView* v, FindRow*) { v->back(); }},
        {QKeySequence(Qt::ALT | Qt::Key_Right), [](QWebEngineView* v, FindRow*) { v->forward(); }},
        {QKeySequence(Qt::Key_F5), [](QWebEngineView* v, FindRow*) { v->reload(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_R), [](QWebEngineView* v, FindRow*) { v->reload(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), [](QWebEngineView* v, FindRow*) { zoomBy(v, kZoomStep); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [](QWebEngineView* v, FindRow*) { zoomBy(v, kZoomStep); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), [](QWebEngineView* v, FindRow*) { zoomBy(v, -kZoomStep); }},
        {QKeySequence(Qt::CTRL | Qt::Key_0), [](QWebEngineView* v, FindRow*) { v->setZoomFactor(1.0); }},
        {QKeySequence(Qt::CTRL | Qt::Key_F), [](QWebEngineView*, FindRow* f) { f->open(); }},
        {QKeySequence(Qt::Key_F3), [](QWebEngineView*, FindRow* f) { f->open(); }},
        {QKeySequence(Qt::Key_Escape), [](QWebEngineView* v, FindRow*) { v->stop(); }},
    };
    return keys;
}

} // namespace

void bindPageKeys(QWebEngineView* view, FindRow* findRow)
{
    for (const PageKey& key : pageKeys()) {
        auto* shortcut = new QShortcut(key.keys, view);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, view,
                         [view, findRow, act = key.act] { act(view, findRow); });
    }
}

} // namespace platform::webengine
