// The page of one of the shell's web views: the engine's page with its script dialogs shown
// inside the panel (PageDialog) instead of as windows that hold the whole program, and its
// menu entries in Japanese.
//
// A page that keeps asking (a script looping on alert()) is offered a stop after a few boxes
// in a row. Stopping a page ends its render process: the engine cannot end a running script
// any other way, and a page left looping on boxes that are answered at once would keep the
// program's own thread busy with its requests. A page is stopped the same way when its panel
// is closed while its box is up, or when it asks while its panel is closed: nobody could
// answer it, and every opening of the browser loads its start page anew.
#pragma once

#include <QElapsedTimer>

#include <functional>
#include <QWebEnginePage>

#include "shell/platform/real/webengine/PageDialog.h"

class QWebEngineView;

namespace platform::webengine {

class ShellPage final : public QWebEnginePage {
public:
    ShellPage(QWebEngineProfile* profile, QWebEngineView* view);

    // Called when the person has stopped the page from its box.
    std::function<void()> onStoppedByPerson;


protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultText,
                          QString* result) override;

private:
    PageDialog::Answer ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                           const QString& defaultText = {});
    void nameActions();
    void stopPage();

    QWebEngineView* m_view;
    int m_streak = 0;
    QElapsedTimer m_sinceLastBox;
    bool m_stopped = false;
};

} // namespace platform::webengine
