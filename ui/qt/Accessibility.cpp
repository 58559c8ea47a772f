#include "ui/qt/Accessibility.h"

#include "ui/Form.h"
#include "ui/qt/ControlView.h"
#include "ui/qt/FocusFrame.h"
#include "ui/qt/PaintedWidget.h"
#include "ui/qt/StageFrame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace ui::qt {

namespace {

// The widget's property that holds its control's view.
const char* const kViewProperty = "mirelControlView";

ControlView* viewOfWidget(const QObject* object)
{
    return dynamic_cast<ControlView*>(object->property(kViewProperty).value<QObject*>());
}

// A painted widget as its control: role, name and press action come from the model.
class AccessibleControl final : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* widget, ControlView* view)
        : QAccessibleWidget(widget, roleOf(*widget, *view->control())), m_view(view)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const ui::Control* c = control();
        if (t != QAccessible::Name || !c)
            return QAccessibleWidget::text(t);
        std::string name = c->accessibleName();
        if (name.empty() && c->kind() == ui::ControlKind::Surface)
            name = c->form().caption().empty() ? c->form().name() : c->form().caption();
        return QString::fromStdString(name);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const ui::Control* c = control(); c && clickable(*c)) {
            s.focusable = true;
            s.disabled = !c->isEnabled();
        }
        return s;
    }

    // A hidden child is left out, as the screen leaves it out.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> kids = shownChildren();
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids[index])
                                                 : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (const ui::Control* c = control(); c && clickable(*c))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        ui::Control* c = control();
        if (action == pressAction() && c && clickable(*c))
            c->click();  // the forms layer refuses a control a person cannot reach
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    static bool clickable(const ui::Control& c)
    {
        return c.reactsToClick() && c.kind() != ui::ControlKind::Surface;
    }

    static QAccessible::Role roleOf(const QWidget& widget, const ui::Control& c)
    {
        if (clickable(c))
            return QAccessible::Button;
        switch (c.kind()) {
        // A surface inside the margins' frame of a larger display is not a window of its own:
        // the frame is, and speaks for it (AccessibleStage).
        case ui::ControlKind::Surface: return widget.isWindow() ? QAccessible::Window : QAccessible::Pane;
        case ui::ControlKind::Label: return QAccessible::StaticText;
        case ui::ControlKind::Image: return QAccessible::Graphic;
        case ui::ControlKind::Line: return QAccessible::Separator;
        default: return QAccessible::Pane;
        }
    }

    ui::Control* control() const { return m_view ? m_view->control() : nullptr; }

    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> kids;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !w->isHidden() && !focusframe::isFrame(w))
                kids.append(w);
        return kids;
    }

    QPointer<ControlView> m_view;
};

// The frame around a screen-covering form on a display larger than the stage: the window a
// screen reader meets first, named as the form's surface is ("Screen 1"), not by the form's
// inner name that the window's title carries.
class AccessibleStage final : public QAccessibleWidget {
public:
    explicit AccessibleStage(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        QAccessibleInterface* surface = t == QAccessible::Name ? child(0) : nullptr;
        return surface ? surface->text(QAccessible::Name) : QAccessibleWidget::text(t);
    }
};

// Asked of every object a screen reader meets, the web engine's too, whose classes carry no
// type information: only a plain widget that holds our property is ever cast.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String("QWidget"))
        return nullptr;
    if (object->property(kStageProperty).toBool())
        return new AccessibleStage(static_cast<QWidget*>(object));
    if (!object->property(kViewProperty).isValid())
        return nullptr;
    auto* painted = dynamic_cast<PaintedWidget*>(object);
    if (!painted)
        return nullptr;
    ControlView* view = viewOfWidget(painted);
    if (!view || !view->control())
        return nullptr;
    return new AccessibleControl(painted, view);
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleControl);
}

void describeWidget(QWidget& widget, ControlView& view)
{
    widget.setProperty(kViewProperty, QVariant::fromValue<QObject*>(&view));
    const ui::Control* c = view.control();
    // Painted widgets answer from the model each time they are asked; a native one keeps its
    // name, which comes from captions that do not change.
    if (c && !dynamic_cast<PaintedWidget*>(&widget))
        widget.setAccessibleName(QString::fromStdString(c->accessibleName()));
}

} // namespace ui::qt
