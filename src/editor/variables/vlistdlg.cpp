// The dialog "Ändern" for one variable: name between two "$" labels, multi-line value.
#include "vlistdlg.h"

#include "cp1252plaintextedit.h"
#include "cp1252validator.h"
#include "cstring.h"
#include "userdialogs.h"
#include "varlist.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 240;
constexpr int kClientHeight = 206;

QPushButton* makeButton(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Enter reaches no button by itself.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

Tvlistform::Tvlistform(const TParseList& list, int index, bool nameEditable, UserDialogs& dialogs,
                       QStatusBar* statusBar, QWidget* parent)
    : QDialog(parent)
    , m_list(list)
    , m_index(index)
    , m_nameEditable(nameEditable)
    , m_dialogs(dialogs)
    , m_edit1(new QLineEdit)
    , m_memo1(new Cp1252PlainTextEdit)
    , m_okButton(makeButton(tr("OK"), QStringLiteral("Button1")))
    , m_cancelButton(makeButton(tr("Abbrechen"), QStringLiteral("Button2")))
    , m_clearButton(makeButton(tr("Löschen"), QStringLiteral("Button3"))) {
    setObjectName(QStringLiteral("vlistform"));
    setWindowTitle(tr("Ändern"));
    setFixedSize(kClientWidth, kClientHeight);

    m_edit1->setObjectName(QStringLiteral("Edit1"));
    Cp1252Validator::guard(m_edit1, statusBar);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setStatusBar(statusBar);
    m_memo1->setTabChangesFocus(true);
    m_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (!nameEditable) {
        // A declared name belongs to the template set: shown, grey, and skipped by Tab; a click
        // still reaches it, so that the name can be copied.
        m_edit1->setReadOnly(true);
        m_edit1->setFocusPolicy(Qt::ClickFocus);
        QPalette palette = m_edit1->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        m_edit1->setPalette(palette);
    }

    auto* variableLabel = new QLabel(tr("Variable:"));
    variableLabel->setBuddy(m_edit1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("$")));
    nameRow->addWidget(m_edit1, 1);
    nameRow->addWidget(new QLabel(QStringLiteral("$")));
    auto* valueLabel = new QLabel(tr("Wert:"));
    valueLabel->setBuddy(m_memo1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_clearButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(variableLabel);
    layout->addLayout(nameRow);
    layout->addWidget(valueLabel);
    layout->addWidget(m_memo1, 1);
    layout->addLayout(buttonRow);

    setTabOrder(m_edit1, m_memo1);
    setTabOrder(m_memo1, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_clearButton);

    connect(m_okButton, &QPushButton::clicked, this, &Tvlistform::Button1Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &Tvlistform::Button2Click);
    connect(m_clearButton, &QPushButton::clicked, this, &Tvlistform::Button3Click);
}

void Tvlistform::setName(const std::string& name) {
    m_edit1->setText(qStringFromCp1252(name));
}

void Tvlistform::setValue(const std::string& value) {
    std::string lines = value;
    ReplaceAll(lines, "\r\n", "\n", true);
    m_memo1->setPlainText(qStringFromCp1252(lines));
}

std::string Tvlistform::name() const {
    return cp1252FromQString(m_edit1->text()).value_or(std::string());
}

std::string Tvlistform::value() const {
    std::string value = cp1252FromQString(m_memo1->toPlainText()).value_or(std::string());
    ReplaceAll(value, "\n", "\r\n", true);
    return value;
}

void Tvlistform::Button1Click() {
    const std::optional<std::string> typed = cp1252FromQString(m_edit1->text());
    if (!typed) {
        return; // the field refuses such characters; nothing to store
    }
    const std::string name = TrimUpTo('$', *typed);
    m_edit1->setText(qStringFromCp1252(name));
    for (int i = 0; i < m_list.Count(); ++i) {
        if (i != m_index && SameTextAscii(m_list.Entry(i).Name, name)) {
            m_dialogs.showMessage(this, tr("Variablenname bereits vorhanden"));
            return;
        }
    }
    accept();
}

void Tvlistform::Button2Click() {
    reject();
}

void Tvlistform::Button3Click() {
    m_memo1->clear();
}

void Tvlistform::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tvlistform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_nameEditable) {
        m_edit1->setFocus();
    } else {
        m_memo1->setFocus();
    }
}

bool EditVariable(QWidget* parent, UserDialogs& dialogs, QStatusBar* statusBar, const TParseList& list,
                  std::string& name, std::string& value, int index, bool nameEditable) {
    Tvlistform form(list, index, nameEditable, dialogs, statusBar, parent);
    form.setName(name);
    form.setValue(value);
    if (form.exec() != QDialog::Accepted) {
        return false;
    }
    name = form.name();
    value = form.value();
    return true;
}
