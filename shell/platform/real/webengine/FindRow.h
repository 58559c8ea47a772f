// The find row of a web view: a small row at the foot of the view with a text box and
// previous / next, shown by Ctrl+F. Typing finds the text in the page as it goes; Return or F3
// goes to the next place, Shift with either to the one before; Escape or "×" hides the row and
// clears the marks in the page.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QWebEngineView;

namespace platform::webengine {

class FindRow final : public QFrame {
public:
    // Lies inside the view's parent, over the foot of `view`.
    explicit FindRow(QWebEngineView* view);

    void open();
    void close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool backward);
    void place();

    QWebEngineView* m_view;
    QLineEdit* m_text;
    QLabel* m_result;
};

} // namespace platform::webengine
