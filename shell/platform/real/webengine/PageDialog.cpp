#include "shell/platform/real/webengine/PageDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::webengine {

namespace {

// A page may hand over any amount of text; the box shows the start of it.
constexpr int kMaxMessage = 1000;
constexpr int kMaxAnswer = 1000;
constexpr int kMargin = 12;
constexpr int kWidth = 440;

const char* const kLeaveMessage = "このページから移動しますか? 入力した内容は保存されないことがあります。";

QString shortened(const QString& text, int most)
{
    return text.size() <= most ? text : text.left(most) + QStringLiteral("…");
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // A page's text is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

PageDialog::PageDialog(QWidget* parent, const Question& question) : QFrame(parent)
{
    setObjectName(QStringLiteral("mirelPageDialog"));
    setFrameShape(QFrame::Box);
    // A click on the box gives it the keys: Return answers "OK", Escape "cancel".
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    QLabel* from = plainLabel(question.title, this);
    QFont bold = from->font();
    bold.setBold(true);
    from->setFont(bold);
    layout->addWidget(from);
    const QString message =
        question.kind == Kind::Leave ? QString::fromUtf8(kLeaveMessage) : question.message;
    layout->addWidget(plainLabel(shortened(message, kMaxMessage), this));
    if (question.kind == Kind::Prompt) {
        m_answer = new QLineEdit(shortened(question.defaultText, kMaxAnswer), this);
        m_answer->setMaxLength(kMaxAnswer);
        layout->addWidget(m_answer);
    }

    auto* buttons = new QHBoxLayout;
    if (question.offerStop) {
        auto* stop = new QPushButton(QStringLiteral("このページを止める"), this);
        connect(stop, &QPushButton::clicked, this, [this] { finish(Stopped); });
        buttons->addWidget(stop);
    }
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { finish(Accepted); });
    buttons->addWidget(ok);
    if (question.kind != Kind::Alert) {
        auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
        connect(cancel, &QPushButton::clicked, this, [this] { finish(Cancelled); });
        buttons->addWidget(cancel);
    }
    layout->addLayout(buttons);
}

PageDialog::Answer PageDialog::ask(QWidget* view, const Question& question)
{
    QWidget* host = view ? view->parentWidget() : nullptr;
    if (!host || !host->isVisibleTo(host->window()))
        return {};
    // The box goes with its panel: when the view or the host goes, so does the box.
    QPointer<PageDialog> box = new PageDialog(host, question);
    // Whoever was typing into the page now answers the box; anyone typing elsewhere keeps on.
    QWidget* focus = QApplication::focusWidget();
    const bool takeFocus = focus && (focus == view || view->isAncestorOf(focus));
    box->placeOver(view);
    box->show();
    box->raise();
    if (takeFocus)
        box->m_answer ? box->m_answer->setFocus() : box->setFocus();

    QEventLoop loop;
    box->m_loop = &loop;
    loop.exec();

    Answer answer;
    if (!box)
        return answer;
    answer.accepted = box->m_result == Accepted;
    answer.ending = box->m_result == Stopped  ? Ending::StopPage
                    : box->m_result == Closed ? Ending::PanelClosed
                                              : Ending::Answered;
    if (box->m_answer)
        answer.text = box->m_answer->text();
    if (takeFocus && view->isVisible())
        view->setFocus();
    box->deleteLater();
    return answer;
}

PageDialog::~PageDialog()
{
    if (!m_finished && m_loop)
        m_loop->exit();
}

void PageDialog::placeOver(QWidget* view)
{
    const QRect area = view->geometry();
    const int width = std::min(kWidth, area.width() - 2 * kMargin);
    setFixedWidth(std::max(width, 120));
    adjustSize();
    move(area.left() + (area.width() - this->width()) / 2, area.top() + kMargin);
}

void PageDialog::finish(Result result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result = result;
    hide();
    if (m_loop)
        m_loop->exit();
}

// A closed panel ends the box; a hidden screen does not (the panel is still open on it).
void PageDialog::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    QWidget* host = parentWidget();
    if (!m_finished && host && !host->isVisibleTo(host->window()))
        finish(Closed);
}

void PageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        finish(Cancelled);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        finish(Accepted);
    else
        QFrame::keyPressEvent(event);
}

} // namespace platform::webengine
