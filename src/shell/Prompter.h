#pragma once
// The seam between the system and the person at the screen: every message box and file
// dialog goes through a Prompter. The desktop program shows real dialogs; tests answer
// from a script; the command-line tool writes messages to standard error.
#include <QString>
#include <QStringList>

#include <vector>

namespace tavro {

// The title of every box whose own title is not given.
inline const QString kAppTitle = QStringLiteral("TAVRO");

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal message box. Returns the button pressed (Ok for an Ok box).
    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;

    // A question whose Yes replaces or throws away work: like message(), but No is the
    // default button, so a hasty Enter keeps the work. `details`, when given, is shown in
    // the box's details (the file a save would replace, say).
    virtual Answer askBeforeLoss(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                 const QString& details = {})
    {
        (void)details;
        return message(text, title, buttons, icon);
    }

    // Standard open/save dialogs. `filter` uses Qt's form ("TLX File (*.tlx)").
    // An empty result means the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& dir, const QString& filter) = 0;

    // A report too long for a message box: `text` above a table with the column `headings`
    // and one line per entry of `rows`, and an OK button. Unless a prompter shows tables of
    // its own, it gives one message with the text and a line per row, cells joined by ", ".
    virtual void showTable(const QString& text, const QString& title, const QStringList& /*headings*/,
                           const std::vector<QStringList>& rows, Icon icon)
    {
        QString all = text + QStringLiteral("\n");
        for (const QStringList& row : rows)
            all += QStringLiteral("\n") + row.join(QStringLiteral(", "));
        message(all, title, Buttons::Ok, icon);
    }

    // Convenience for an Ok box.
    void inform(const QString& text, const QString& title = kAppTitle, Icon icon = Icon::None)
    {
        message(text, title, Buttons::Ok, icon);
    }
};

// Answers every question with its default and shows nothing: Ok, No, Cancel.
class SilentPrompter final : public Prompter {
public:
    Answer message(const QString&, const QString&, Buttons b, Icon) override
    {
        return b == Buttons::Ok ? Answer::Ok : (b == Buttons::YesNo ? Answer::No : Answer::Cancel);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

// The one-second waits (splash, highlight of a changed item) go through a clock that
// tests set to zero.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Pause(double seconds) = 0;
};

class NoWaitClock final : public Clock {
public:
    void Pause(double) override {}
};

} // namespace tavro
