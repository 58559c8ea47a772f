#include "shell/platform/real/webengine/ShellPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QWebEngineView>

#include <csignal>
#include <sys/types.h>

namespace platform::webengine {

namespace {

// The third box that comes within this time of the one before offers to stop them.
constexpr qint64 kInARowMs = 3000;
constexpr int kBoxesBeforeOffer = 3;

// The engine asks "leave this page?" through the confirm box with this text of its own.
const char* const kEngineLeaveQuestion =
    "Are you sure you want to leave this page? Changes that you made may not be saved.";

struct ActionName {
    QWebEnginePage::WebAction action;
    const char* name;
};

// The entries the engine puts into the page's menu, in the language of the rest of Mirel.
const ActionName kActionNames[] = {
    {QWebEnginePage::Back, "戻る"},
    {QWebEnginePage::Forward, "進む"},
    {QWebEnginePage::Stop, "中止"},
    {QWebEnginePage::Reload, "再読み込み"},
    {QWebEnginePage::ReloadAndBypassCache, "キャッシュを使わずに再読み込み"},
    {QWebEnginePage::Cut, "切り取り"},
    {QWebEnginePage::Copy, "コピー"},
    {QWebEnginePage::Paste, "貼り付け"},
    {QWebEnginePage::PasteAndMatchStyle, "書式なしで貼り付け"},
    {QWebEnginePage::Undo, "元に戻す"},
    {QWebEnginePage::Redo, "やり直し"},
    {QWebEnginePage::SelectAll, "すべて選択"},
    {QWebEnginePage::Unselect, "選択を解除"},
    {QWebEnginePage::OpenLinkInThisWindow, "リンクを開く"},
    {QWebEnginePage::OpenLinkInNewWindow, "リンクを開く"},
    {QWebEnginePage::OpenLinkInNewTab, "リンクを開く"},
    {QWebEnginePage::OpenLinkInNewBackgroundTab, "リンクを開く"},
    {QWebEnginePage::CopyLinkToClipboard, "リンクのアドレスをコピー"},
    {QWebEnginePage::DownloadLinkToDisk, "リンク先を保存"},
    {QWebEnginePage::CopyImageToClipboard, "画像をコピー"},
    {QWebEnginePage::CopyImageUrlToClipboard, "画像のアドレスをコピー"},
    {QWebEnginePage::DownloadImageToDisk, "画像を保存"},
    {QWebEnginePage::CopyMediaUrlToClipboard, "メディアのアドレスをコピー"},
    {QWebEnginePage::ToggleMediaControls, "コントロールを表示"},
    {QWebEnginePage::ToggleMediaLoop, "ループ再生"},
    {QWebEnginePage::ToggleMediaPlayPause, "再生 / 一時停止"},
    {QWebEnginePage::ToggleMediaMute, "消音 / 消音解除"},
    {QWebEnginePage::DownloadMediaToDisk, "メディアを保存"},
    {QWebEnginePage::InspectElement, "要素を調査"},
    {QWebEnginePage::ExitFullScreen, "全画面表示を終了"},
    {QWebEnginePage::SavePage, "ページを保存"},
    {QWebEnginePage::ViewSource, "ページのソースを表示"},
};

// The box's first line: which page asks.
QString whoAsks(const QUrl& origin)
{
    if (origin.scheme() == QLatin1String("file"))
        return QStringLiteral("ローカルファイルのページからのメッセージ");
    QString site = origin.host().isEmpty() ? origin.toString() : origin.host();
    if (origin.port() > 0)
        site += QLatin1Char(':') + QString::number(origin.port());
    return site + QStringLiteral(" のページからのメッセージ");
}

} // namespace

ShellPage::ShellPage(QWebEngineProfile* profile, QWebEngineView* view)
    : QWebEnginePage(profile, view), m_view(view)
{
    nameActions();
    // A new page starts with its boxes allowed again.
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        m_stopped = false;
        m_streak = 0;
    });
}

void ShellPage::nameActions()
{
    for (const ActionName& entry : kActionNames)
        if (QAction* a = action(entry.action))
            a->setText(QString::fromUtf8(entry.name));
}

PageDialog::Answer ShellPage::ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                  const QString& defaultText)
{
    if (m_stopped) {
        stopPage();
        return {};
    }
    const bool inARow = m_sinceLastBox.isValid() && m_sinceLastBox.elapsed() < kInARowMs;
    m_streak = inARow ? m_streak + 1 : 1;

    PageDialog::Question question;
    question.kind = kind;
    question.title = whoAsks(origin);
    question.message = message;
    question.defaultText = defaultText;
    question.offerStop = m_streak >= kBoxesBeforeOffer;
    const PageDialog::Answer answer = PageDialog::ask(m_view, question);
    m_sinceLastBox.start();
    if (answer.ending != PageDialog::Ending::Answered)
        stopPage();
    if (answer.ending == PageDialog::Ending::StopPage && onStoppedByPerson)
        onStoppedByPerson();
    return answer;
}

void ShellPage::stopPage()
{
    m_stopped = true;
    const qint64 pid = renderProcessPid();
    // Never the program itself, should the engine ever run its pages in it.
    if (pid > 0 && pid != QCoreApplication::applicationPid())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

void ShellPage::javaScriptAlert(const QUrl& origin, const QString& message)
{
    ask(PageDialog::Kind::Alert, origin, message);
}

bool ShellPage::javaScriptConfirm(const QUrl& origin, const QString& message)
{
    const bool leaving = message == QCoreApplication::translate("QWebEnginePage", kEngineLeaveQuestion);
    return ask(leaving ? PageDialog::Kind::Leave : PageDialog::Kind::Confirm, origin, message).accepted;
}

bool ShellPage::javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultText,
                                 QString* result)
{
    const PageDialog::Answer answer = ask(PageDialog::Kind::Prompt, origin, message, defaultText);
    if (answer.accepted && result)
        *result = answer.text;
    return answer.accepted;
}

} // namespace platform::webengine
