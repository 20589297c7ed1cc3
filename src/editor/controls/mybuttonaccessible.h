// What assistive technology sees of a TMyButton: a push button with its name (the accessible
// name, else the caption without its accelerator mark) and the press action.
#pragma once

#include <QAccessibleWidget>

class TMyButton;

class MyButtonAccessible : public QAccessibleWidget {
public:
    explicit MyButtonAccessible(TMyButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes Qt use this interface for every TMyButton; installed once, by the first button.
    static void installFactory();

private:
    TMyButton* button() const;
};
