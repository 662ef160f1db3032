#pragma once
// Test support: a Prompter that answers from a script and records what it was asked, and a
// fresh application folder holding copies of the delivered databases.
#include "shell/Prompter.h"
#include "shell/Session.h"

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

namespace tavro::test {

struct Shown {
    QString text;
    QString title;
    Buttons buttons;
    Icon icon;
    // A table report (showTable): its headings and rows; empty for a message box.
    QStringList headings;
    std::vector<QStringList> rows;
    // A question asked before a loss (askBeforeLoss): No is its default; and its details.
    bool noByDefault = false;
    QString details;
};

class ScriptedPrompter final : public Prompter {
public:
    // Answers for the next message boxes, in order. A box with no scripted answer gets
    // Ok (Ok boxes) or fails the test.
    std::deque<Answer> answers;
    // Names for the next file dialogs, in order ("" = Cancel).
    std::deque<QString> files;

    std::vector<Shown> shown;
    std::vector<QString> fileDialogs; // caption + " | " + dir + " | " + filter

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    Answer askBeforeLoss(const QString& text, const QString& title, Buttons buttons, Icon icon,
                         const QString& details = {}) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& dir, const QString& filter) override;
    void showTable(const QString& text, const QString& title, const QStringList& headings,
                   const std::vector<QStringList>& rows, Icon icon) override;
};

// A temporary application folder with the built databases, and a session over it.
class AppFolder {
public:
    AppFolder();
    QString dir() const { return tmp_.path(); }
    Session& session() { return *session_; }
    ScriptedPrompter& prompter() { return prompter_; }

    // Copies empty.mdb over tavro.mdb, as start-up does.
    void freshWorkingDatabase();

private:
    QTemporaryDir tmp_;
    ScriptedPrompter prompter_;
    NoWaitClock clock_;
    std::unique_ptr<Session> session_;
};

// A temporary installed layout: a program folder bin/ without databases, the data folder
// share/tavro/ beside it holding the built databases, and the user's folder user/TAVRO, which
// the first start makes.
class InstalledLayout {
public:
    InstalledLayout();
    QString root() const { return tmp_.path(); }
    QString bin() const { return tmp_.filePath(QStringLiteral("bin")); }
    QString data() const { return tmp_.filePath(QStringLiteral("share/tavro")); }
    QString user() const { return tmp_.filePath(QStringLiteral("user/TAVRO")); }
    // Where a program in bin/ finds its files.
    AppPaths paths() const { return AppPaths::locate(bin(), {}, user()); }

private:
    QTemporaryDir tmp_;
};

// Runs one SQL statement (or several) against a database file.
void exec(const QString& dbPath, const std::string& sql);
// Leaves `dbPath` as a writer killed half-way through a transaction leaves it: `sql`, and
// enough further rows to make SQLite write changed pages into the file, run in a child
// process that ends without committing. The file then holds part of the change and its
// journal (which the helper checks is there) what was last committed.
void leaveHotJournal(const QString& dbPath, const std::string& sql);
// The bytes of a file, or nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
// The first column of the first row of a query, as an integer (or -1 for Null/none).
long long scalar(const QString& dbPath, const std::string& sql);
// The first column of the first row of a query, as text.
QString scalarText(const QString& dbPath, const std::string& sql);
// Every row of a table as text, in table order, for comparing databases.
std::string tableDump(const QString& dbPath, const std::string& table);
// Every table of a database with its rows.
std::string databaseDump(const QString& dbPath);

} // namespace tavro::test
