/*
 * Keeps the list of live forms and the observer list. When a form is created or destroyed, the
 * form list is updated before any observer is told, so each observer already sees the form in
 * forms(), or no longer sees it there.
 */
#include "ui/Application.h"

#include "ui/Form.h"

#include <algorithm>

namespace ui {

void Application::addObserver(ApplicationObserver* observer) { m_observers.push_back(observer); }

void Application::removeObserver(ApplicationObserver* observer)
{
    // Erase-remove drops every copy of the pointer, so an observer added twice goes with one call.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

void Application::formCreated(Form& form)
{
    m_forms.push_back(&form);
    for (ApplicationObserver* o : m_observers)
        o->formAdded(form);
}

void Application::formDestroyed(Form& form)
{
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
    for (ApplicationObserver* o : m_observers)
        o->formRemoved(form);
}

} // namespace ui
