// A window host that records each move-loop request (the control whose window would follow
// the mouse) instead of moving anything. Installs itself into the application it is given and
// removes itself when destroyed.
#pragma once

#include "ui/Application.h"
#include "ui/Control.h"

#include <string>
#include <vector>

namespace fakes {

class RecordingWindowHost final : public ui::WindowHost {
public:
    explicit RecordingWindowHost(ui::Application& app) : m_app(app) { m_app.setWindowHost(this); }
    ~RecordingWindowHost() override
    {
        if (m_app.windowHost() == this)
            m_app.setWindowHost(nullptr);
    }
    RecordingWindowHost(const RecordingWindowHost&) = delete;
    RecordingWindowHost& operator=(const RecordingWindowHost&) = delete;

    void beginMoveLoop(ui::Control& control) override
    {
        m_controls.push_back(&control);
        m_names.push_back(control.name());
    }

    const std::vector<ui::Control*>& controls() const { return m_controls; }
    // The names of the controls, in order of the requests.
    const std::vector<std::string>& names() const { return m_names; }

private:
    ui::Application& m_app;
    std::vector<ui::Control*> m_controls;
    std::vector<std::string> m_names;
};

} // namespace fakes
