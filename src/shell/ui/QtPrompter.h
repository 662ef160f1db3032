#pragma once
#include "shell/Prompter.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace tavro {

// The dialog of Prompter::showTable: the text, a read-only table (`tblReport`) and an OK
// button, sized for a 1024 x 768 screen. Not yet shown.
QDialog* New_Table_Dialog(QWidget* parent, const QString& text, const QString& title, const QStringList& headings,
                          const std::vector<QStringList>& rows, Icon icon);

// Makes a message box at least as wide as its title needs, besides the title bar's icon and
// buttons: a short text under a long title would otherwise cut the title.
void Widen_For_Title(QMessageBox& box);

// Real message boxes and file dialogs, over the active window.
class QtPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    Answer askBeforeLoss(const QString& text, const QString& title, Buttons buttons, Icon icon,
                         const QString& details = {}) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& dir, const QString& filter) override;
    void showTable(const QString& text, const QString& title, const QStringList& headings,
                   const std::vector<QStringList>& rows, Icon icon) override;
};

// Pause blocks the user-interface thread; window events wait until it returns.
class QtClock final : public Clock {
public:
    void Pause(double seconds) override;
};

} // namespace tavro
