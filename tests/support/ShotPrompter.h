#pragma once
// A prompter for the screenshot tests: each message box is the real one, photographed as it
// stands on the screen (the whole screen where the platform gives it: run under Xvfb with
// QT_QPA_PLATFORM=xcb) and then answered from a script, so that a person can look at the
// questions and warnings. The PNG files go to $TAVRO_SHOTS_DIR (default: the temporary folder).
#include "shell/ui/QtPrompter.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <deque>

namespace tavro::test {

class ShotPrompter final : public Prompter {
public:
    struct Step {
        QString file;  // the PNG file's name
        Answer answer; // the button pressed once it is taken
    };
    std::deque<Step> steps;
    ScriptedPrompter script; // file dialogs and tables, and a record of every message

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override
    {
        script.shown.push_back({text, title, buttons, icon, {}, {}});
        if (steps.empty())
            return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
        const Step step = steps.front();
        steps.pop_front();
        QTimer::singleShot(400, [step] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
            QDir().mkpath(dir);
            QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            if (shot.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
                shot = box->grab();
            shot.save(QDir(dir).filePath(step.file));
            const QMessageBox::StandardButton b = step.answer == Answer::Yes  ? QMessageBox::Yes
                                                  : step.answer == Answer::No ? QMessageBox::No
                                                  : step.answer == Answer::Cancel ? QMessageBox::Cancel
                                                                                   : QMessageBox::Ok;
            if (QAbstractButton* button = box->button(b))
                button->click();
        });
        return real_.message(text, title, buttons, icon);
    }
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override
    {
        return script.openFileName(caption, dir, filter);
    }
    QString saveFileName(const QString& caption, const QString& dir, const QString& filter) override
    {
        return script.saveFileName(caption, dir, filter);
    }
    void showTable(const QString& text, const QString& title, const QStringList& headings,
                   const std::vector<QStringList>& rows, Icon icon) override
    {
        script.showTable(text, title, headings, rows, icon);
    }

private:
    QtPrompter real_;
};

} // namespace tavro::test
