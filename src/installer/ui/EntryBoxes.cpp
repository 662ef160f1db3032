/*
 * Records the last text each box accepted, refuses some keys in placeholder boxes and clears the
 * placeholder on the first editing key, and flags while a warning is up.
 */
#include "installer/ui/EntryBoxes.h"

#include "installer/ui/EventHook.h"
#include "shell/Session.h"

#include <QLineEdit>

namespace tavro {

void EntryBoxes::setText(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    box->setText(text);
    accepted_.insert(box, text);
}

bool EntryBoxes::placeholderKeyPress(QLineEdit* box, const QKeyEvent* k, const QString& placeholder, char16_t lowest)
{
    const QString t = k->text();
    if (!t.isEmpty()) {
        const char16_t c = t.front().unicode();
        // With lowest 33, a space (32) is refused while control characters below 32 pass.
        if (c > 127 || (c >= 32 && c < lowest))
            return true;
    }
    if (box->text() == placeholder && isEditKey(k, lowest))
        setText(box, QString());
    return false;
}

void EntryBoxes::warn(const QString& text)
{
    // The flag is true only while the message call runs.
    messageShowing_ = true;
    s_.ui->message(text, QStringLiteral("Invalid Entry"), Buttons::Ok, Icon::Warning);
    messageShowing_ = false;
}

} // namespace tavro
