#include "channelmap/ui/EditorControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace tavro {

NumberBox::NumberBox(NumberField field, int maxLength, QWidget* parent) : QLineEdit(parent), field_(field)
{
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
}

void NumberBox::keyPressEvent(QKeyEvent* e)
{
    // A printable character that is not a digit is discarded; digits and control
    // characters (Backspace among them) pass.
    const QString text = e->text();
    if (!text.isEmpty() && text[0].unicode() > 31 && !(text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void NumberBox::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    // Main keyboard and keypad digits alike.
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9 && !e->isAutoRepeat())
        Q_EMIT digitReleased(this);
}

void NumberBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the mouse press that gave the focus, so that the click does not undo it.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
    selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    Q_EMIT left(this, e->reason());
}

void LogicalList::keyPressEvent(QKeyEvent* e)
{
    stepping_ = true;
    QListWidget::keyPressEvent(e);
    stepping_ = false;
}

void LogicalList::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !search.front().isDigit() || search.front().digitValue() < 0) {
        QListWidget::keyboardSearch(search);
        return;
    }
    if (!lastTyped_.isValid() || lastTyped_.elapsed() > QApplication::keyboardInputInterval() || typed_.size() >= 3)
        typed_.clear();
    lastTyped_.start();
    typed_ += QString::number(search.front().digitValue());
    const int n = typed_.toInt();
    if (n < count())
        setCurrentRow(n);
}

QValidator::State LabelValidator::validate(QString& input, int&) const
{
    refused_ = !Label_Text_Allowed(input, stored_);
    return refused_ ? Invalid : Acceptable;
}

} // namespace tavro
