#pragma once
// What the text boxes of the bonus frames and the Wi-Fi zones frame share: the last text
// each box accepted (a refused paste goes back to it), the placeholder a box shows while it
// holds nothing, and whether one of their "Invalid Entry" messages is up (the focus changes
// it causes are not the user's).
#include <QHash>
#include <QString>

class QKeyEvent;
class QLineEdit;

namespace tavro {

struct Session;

class EntryBoxes {
public:
    explicit EntryBoxes(Session& s) : s_(s) {}

    // Sets a box's text as the last accepted one.
    void setText(QLineEdit* box, const QString& text);
    void accept(QLineEdit* box, const QString& text) { accepted_.insert(box, text); }
    QString accepted(QLineEdit* box) const { return accepted_.value(box); }

    // A key pressed in a text box that shows `placeholder` while it holds nothing: a character
    // beyond ASCII, or a printable one below `lowest`, is refused (true: the key is eaten);
    // the first key that edits clears the placeholder.
    bool placeholderKeyPress(QLineEdit* box, const QKeyEvent* k, const QString& placeholder, char16_t lowest = 32);

    // Shows an "Invalid Entry" warning; its focus changes are not taken for the user's.
    void warn(const QString& text);
    bool messageShowing() const { return messageShowing_; }

private:
    Session& s_;
    bool messageShowing_ = false;
    QHash<QLineEdit*, QString> accepted_;
};

} // namespace tavro
