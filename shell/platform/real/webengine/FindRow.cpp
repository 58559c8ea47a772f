#include "shell/platform/real/webengine/FindRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace platform::webengine {

namespace {

QPushButton* smallButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

FindRow::FindRow(QWebEngineView* view) : QFrame(view->parentWidget()), m_view(view)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(new QLabel(QStringLiteral("ページ内を検索:"), this));
    m_text = new QLineEdit(this);
    layout->addWidget(m_text, 1);
    m_result = new QLabel(this);
    layout->addWidget(m_result);
    QPushButton* previous = smallButton(QStringLiteral("前へ"), this);
    QPushButton* next = smallButton(QStringLiteral("次へ"), this);
    QPushButton* shut = smallButton(QStringLiteral("×"), this);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(shut);
    connect(m_text, &QLineEdit::textChanged, this, [this] { find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(next, &QPushButton::clicked, this, [this] { find(false); });
    connect(shut, &QPushButton::clicked, this, [this] { close(); });
    connect(view->page(), &QWebEnginePage::findTextFinished, this,
            [this](const QWebEngineFindTextResult& result) {
                m_result->setText(m_text->text().isEmpty() ? QString()
                                  : result.numberOfMatches() == 0
                                      ? QStringLiteral("見つかりません")
                                      : QStringLiteral("%1 / %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
            });
    // The row follows the view's size.
    view->installEventFilter(this);
    hide();
}

void FindRow::open()
{
    place();
    show();
    raise();
    m_text->setFocus();
    m_text->selectAll();
}

void FindRow::close()
{
    hide();
    m_view->page()->findText(QString());
    m_view->setFocus();
}

void FindRow::find(bool backward)
{
    QWebEnginePage::FindFlags flags;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    m_view->page()->findText(m_text->text(), flags);
}

void FindRow::place()
{
    const QRect area = m_view->geometry();
    const int height = sizeHint().height();
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void FindRow::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
        find(back);
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

bool FindRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize && isVisible())
        place();
    return false;
}

} // namespace platform::webengine
