// The set of forms of one program, the clock their timers run on, and the host that gives
// windows their move loop. The renderer watches the application to learn of new forms.
#pragma once

#include "ui/Clock.h"

#include <vector>

namespace ui {

class Control;
class Form;

// What the display host does for the forms layer that the layer cannot do itself.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Starts the move loop for a control (see Form::beginMoveLoop).
    virtual void beginMoveLoop(Control& control) = 0;
};

class ApplicationObserver {
public:
    virtual ~ApplicationObserver() = default;
    virtual void formAdded(Form&) {}
    virtual void formRemoved(Form&) {}
};

class Application {
public:
    explicit Application(Clock& clock) : m_clock(clock) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& clock() const { return m_clock; }
    const std::vector<Form*>& forms() const { return m_forms; }

    WindowHost* windowHost() const { return m_host; }
    void setWindowHost(WindowHost* host) { m_host = host; }

    void addObserver(ApplicationObserver* observer);
    void removeObserver(ApplicationObserver* observer);

private:
    friend class Form;
    void formCreated(Form& form);
    void formDestroyed(Form& form);
    unsigned long nextShowOrder() { return ++m_showCount; }

    Clock& m_clock;
    WindowHost* m_host = nullptr;
    std::vector<Form*> m_forms;
    std::vector<ApplicationObserver*> m_observers;
    unsigned long m_showCount = 0;
};

} // namespace ui
