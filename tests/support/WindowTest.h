#pragma once
// Shared helpers of the window tests: controls found by their design name, clicks, menu
// entries, typing, the texts of lists and combo boxes, pictures of windows, and a shell over a
// fresh application folder.
#include "shell/ui/Shell.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tavro::test {

// The child of `root` of type T whose design name (objectName) is `name`; a failure when
// there is none.
template <class T>
T* find(const QObject* root, const QString& name)
{
    T* c = root->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Clicks a button as code does, without moving the focus; the button must be enabled.
inline void click(const QObject* root, const QString& name)
{
    auto* b = find<QPushButton>(root, name);
    ASSERT_TRUE(b->isEnabled()) << name.toStdString();
    b->click();
}

// Clicks a button with the mouse, as a user does (the focus moves to it first); the button
// must be enabled.
inline void mouseClick(const QObject* root, const QString& name)
{
    auto* b = find<QPushButton>(root, name);
    ASSERT_TRUE(b->isEnabled()) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Triggers a menu entry of a window by its design name; the entry must be enabled.
inline void trigger(const QWidget* window, const char* entry)
{
    auto* a = window->findChild<QAction*>(QString::fromLatin1(entry));
    ASSERT_NE(a, nullptr) << entry;
    ASSERT_TRUE(a->isEnabled()) << entry;
    a->trigger();
}

// Types `text` into `target` key by key, with the focus in it.
inline void type(QWidget* target, const QString& text)
{
    target->setFocus();
    QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
}

// Chooses the entry `text` of a drop-down list as a user does: it becomes current and the
// list reports it activated.
inline void choose(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// The texts of one column of a list view, top to bottom.
inline QStringList texts(const QTreeWidget* list, int column = 0)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

// The entries of a drop-down list, in order.
inline QStringList entries(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Writes a picture of a window for a person to look at, into $TAVRO_SHOTS_DIR (default: the
// system's temporary folder).
inline void saveShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name))) << name.toStdString();
}

// A shell over a fresh application folder, with its own settings file; start() runs start-up.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_unique<QSettings>(app.dir() + "/settings.ini", QSettings::IniFormat);
        shell = std::make_unique<Shell>(app.session(), *settings);
    }

    void start() { ASSERT_TRUE(shell->Start_Up({})); }

    Session& s() { return app.session(); }

    AppFolder app;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Shell> shell;
};

} // namespace tavro::test
