// The box a page's alert(), confirm(), prompt() or "leave this page?" shows: a small frame laid
// over the page inside its panel, never a window of its own and never modal, so that the rest
// of the desktop (other panels, the taskbar, the screen switch, the menu) keeps working while
// it waits for an answer. Only the page that asked waits: the engine holds its script until
// the answer comes.
//
// The engine asks for these answers synchronously, so run() waits in a local event loop that
// goes on handling every event of the program. It ends with the person's answer, or with
// "cancel" when the panel holding the page is closed. Hiding the whole screen (the screen
// switch) leaves the box up for when the person comes back.
#pragma once

#include <QFrame>
#include <QString>

class QEventLoop;
class QLineEdit;

namespace platform::webengine {

class PageDialog final : public QFrame {
public:
    enum class Kind { Alert, Confirm, Prompt, Leave };

    struct Question {
        Kind kind = Kind::Alert;
        QString title;        // which page asks, as the person reads it
        QString message;      // the page's text, shown as plain text
        QString defaultText;  // a prompt's starting answer
        bool offerStop = false;  // also offer to stop the page
    };

    // How a box ended: answered, by the person stopping the page, or with the panel closed
    // (or never shown, the panel being closed already).
    enum class Ending { Answered, StopPage, PanelClosed };

    struct Answer {
        bool accepted = false;
        QString text;  // a prompt's answer
        Ending ending = Ending::PanelClosed;
    };

    // Shows the box over `view` (inside view's parent) and waits for the answer.
    static Answer ask(QWidget* view, const Question& question);
    ~PageDialog() override;

private:
    enum Result { Cancelled, Accepted, Stopped, Closed };

    PageDialog(QWidget* parent, const Question& question);
    void placeOver(QWidget* view);
    void finish(Result result);
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QEventLoop* m_loop = nullptr;
    QLineEdit* m_answer = nullptr;
    Result m_result = Closed;
    bool m_finished = false;
};

} // namespace platform::webengine
