// The accessibility interface of TMyButton: a push button that can be pressed through it.
#include "mybuttonaccessible.h"

#include "MyButton.h"

namespace {

// Assistive technology reaches a button through this code in two steps. The factory, registered
// once with Qt, answers only for widgets of class TMyButton and returns null for the rest, so that
// Qt goes on to its other factories. The interface object keeps no state of its own: name,
// shortcut, pressed state and press action are read from or sent to the button on every call.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TMyButton") && object != nullptr && object->isWidgetType()) {
        return new MyButtonAccessible(static_cast<TMyButton*>(object));
    }
    return nullptr;
}

} // namespace

MyButtonAccessible::MyButtonAccessible(TMyButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TMyButton* MyButtonAccessible::button() const {
    return static_cast<TMyButton*>(widget());
}

QString MyButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        if (!name.isEmpty()) {
            return name;
        }
        // Without an accessible name the caption serves: "&Open" is read as "Open".
        QString caption = button()->Caption();
        return caption.remove(u'&');
    }
    if (kind == QAccessible::Accelerator) {
        return QKeySequence::mnemonic(button()->Caption()).toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State MyButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Pressed follows what the button draws at this moment, not a stored flag.
    state.pressed = button()->DrawState() == TMyButton::DrawPressed;
    return state;
}

QStringList MyButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled button does not offer the press; doAction tests the same condition again, since a
    // client may still hold the earlier list.
    if (widget()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void MyButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && widget()->isEnabled()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void MyButtonAccessible::installFactory() {
    // The static's initializer runs on the first call only, so later buttons do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}
