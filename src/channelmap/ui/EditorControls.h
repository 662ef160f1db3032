#pragma once
// The map editor's special input controls: the numeric IP boxes and the label box's
// character check.
#include "channelmap/MapEditing.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QValidator>

namespace tavro {

// One of the ten numeric boxes of the IP frame (octets, port, program number). Characters
// other than digits never reach it by typing; it selects its text when it gains the focus
// and reports digit key releases and focus losses to the editor, which checks the value.
class NumberBox final : public QLineEdit {
    Q_OBJECT
public:
    NumberBox(NumberField field, int maxLength, QWidget* parent);
    NumberField field() const { return field_; }
    // Moves the focus on as a Tab key press would.
    void moveFocusOn() { focusNextChild(); }

Q_SIGNALS:
    void digitReleased(tavro::NumberBox* box);
    void left(tavro::NumberBox* box, Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    NumberField field_;
};

// The logical-channel list (entries "0" to "999", entry index = channel number). Digits typed
// choose exactly the number typed (typed quickly one after the other, as one number: "4" is
// channel 4, "4" "0" channel 40), rather than the next entry that starts with them; and it
// tells whether the current change comes from the keyboard (a step, not a click).
class LogicalList final : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    bool stepping() const { return stepping_; }
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool stepping_ = false;
    QString typed_;
    QElapsedTimer lastTyped_;
};

// Lets into the label box only the characters a TV can show (ISO-8859-1, no control
// characters), besides those the label shown from the map already holds; remembers whether
// its last answer refused a character.
class LabelValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    bool refusedCharacter() const { return refused_; }
    // The label the box now shows from the map ("" for a new channel).
    void setStoredLabel(const QString& label) { stored_ = label; }

private:
    QString stored_;
    mutable bool refused_ = false;
};

} // namespace tavro
