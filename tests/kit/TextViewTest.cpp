// The read-only text view: what it shows, copying, printing and saving as PDF, driven through
// its controls and the scripted prompter.
#include "kit/ui/TextView.h"
#include "shell/FileFolders.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::fileBytes;

namespace {

// Three newline-terminated lines. The first line is exactly what the Shift+End selection below
// copies. The leading spaces and the commas inside quotes must come back unchanged through the
// view, the clipboard and the copy button.
const QString kText = QStringLiteral("[1 0 255] 2 Mapped RF Channels\n"
                                     "  2: RF 14, 14-0, \"News Desk\", icon 0, O\n"
                                     "  3: RF 17, 17-1, \"Sports, Live\", icon 14 Sports, E O, hidden in zones 2 5\n");

// Each test gets a fresh application folder, a settings file inside it, and a shown text view
// built from kText.
class TextViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are an INI file in the test's own folder. The session keeps only a raw
        // pointer to them, so the fixture must keep this QSettings alive while the view exists.
        settings = std::make_unique<QSettings>(app.dir() + "/settings.ini", QSettings::IniFormat);
        app.session().settings = settings.get();
        // The arguments are the object name, the window title, the shown text and the file name
        // proposed when saving as PDF. The first test checks the first three, and the PDF tests
        // check the last.
        view = new TextViewDialog(app.session(), "frmWords", "lobby.tlx - 2 Mapped RF Channels", kText, "lobby 1-0-255.pdf");
        view->show();
    }
    // The view is a QPointer. If a test has already closed and deleted the dialog, data() is null
    // and the delete does nothing. Deleting here also runs before the settings member is
    // destroyed.
    void TearDown() override { delete view.data(); }

    template <class T>
    T* get(const char* name)
    {
        // Looks up a control of the view by its object name. The control's type is given by the
        // caller.
        return tavro::test::find<T>(view.data(), name);
    }
    QPlainTextEdit* text() { return get<QPlainTextEdit>("txtText"); }

    AppFolder app;
    std::unique_ptr<QSettings> settings;
    // Goes null by itself once the dialog is deleted, which lets tests check that Close really
    // destroyed it.
    QPointer<TextViewDialog> view;
};

TEST_F(TextViewTest, ShowsTheTextReadOnlyUnwrappedAndCopiesItAllOrTheSelection)
{
    EXPECT_EQ(view->objectName(), "frmWords");
    EXPECT_EQ(view->windowTitle(), "lobby.tlx - 2 Mapped RF Channels");
    EXPECT_EQ(text()->toPlainText(), kText);
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_EQ(text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // QFontInfo checks the font actually resolved, not just the family that was asked for.
    EXPECT_TRUE(QFontInfo(text()->font()).fixedPitch());
    for (const char* name : {"cmdCopy", "cmdPrint", "cmdSave_PDF", "cmdClose"})
        EXPECT_TRUE(get<QPushButton>(name)->isEnabled()) << name;
    EXPECT_EQ(get<QPushButton>("cmdPrint")->text(), "Print\u2026");
    EXPECT_EQ(get<QPushButton>("cmdSave_PDF")->text(), "Save as PDF\u2026");

    // Typing changes nothing.
    tavro::test::type(text(), "x");
    EXPECT_EQ(text()->toPlainText(), kText);

    // Clearing first means a clipboard left over from earlier cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    tavro::test::click(view, "cmdCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), kText);

    // A selection made with the keyboard and Ctrl+C: the first line alone.
    QApplication::clipboard()->clear();
    text()->moveCursor(QTextCursor::Start);
    // From the start, Shift+End selects up to the end of the first line without its newline. The
    // copy is therefore "[1 0 255] 2 Mapped RF Channels".
    QTest::keyClick(text(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(text(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "[1 0 255] 2 Mapped RF Channels");

    tavro::test::click(view, "cmdClose");
    // Closing only schedules the deletion, so posted DeferredDelete events are sent before
    // checking that the QPointer became null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

TEST_F(TextViewTest, PrintOpensThePreviewOfTheText)
{
    tavro::test::click(view, "cmdPrint");
    // Gives the open preview, or null when none is open.
    QPrintPreviewDialog* preview = view->printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), view->windowTitle());
    EXPECT_EQ(preview->printer()->docName(), view->windowTitle());
    // Print again while it is open: the same preview.
    tavro::test::click(view, "cmdPrint");
    EXPECT_EQ(view->printPreview(), preview);
    preview->close();
    // The closed preview is deleted through deferred deletion, after which the accessor gives null
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->printPreview(), nullptr);
}

TEST_F(TextViewTest, SaveAsPdfWritesThePdfWhereTheUserChose)
{
    auto& prompter = app.prompter();
    const QString tlxFolder = QDir(app.dir()).filePath("TLX");
    const QString reports = QDir(app.dir()).filePath("reports");
    QDir().mkpath(reports);

    // Cancel: nothing written, nothing said. The chooser starts in the TLX folder the first
    // time, proposing the view's name.
    prompter.files = {QString()};
    // The prompter's single queued file answer is empty, which the view takes as Cancel.
    tavro::test::click(view, "cmdSave_PDF");
    ASSERT_EQ(prompter.fileDialogs.size(), 1u);
    // Each recorded chooser reads "title | proposed path | filter".
    EXPECT_EQ(prompter.fileDialogs[0],
              "Save as PDF | " + QDir(tlxFolder).filePath("lobby 1-0-255.pdf") + " | PDF File (*.pdf)");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(QDir(tlxFolder).entryList(QDir::Files).isEmpty());

    prompter.files = {reports + "/rf.pdf"};
    tavro::test::click(view, "cmdSave_PDF");
    EXPECT_TRUE(fileBytes(reports + "/rf.pdf").startsWith("%PDF")) << fileBytes(reports + "/rf.pdf").left(8).toStdString();
    EXPECT_TRUE(prompter.shown.empty());

    // Next time it starts where the last PDF went; an existing file is replaced only on Yes
    // (No asks for another name).
    QFile::resize(reports + "/rf.pdf", 4);
    prompter.files = {reports + "/rf.pdf", reports + "/rf.pdf"};
    // The first choice of rf.pdf asks about replacing and gets No, which reopens the chooser. The
    // second choice gets Yes. That gives two questions, and choosers 2 and 3 for this click; index
    // 2 shows the starting folder.
    prompter.answers = {Answer::No, Answer::Yes};
    tavro::test::click(view, "cmdSave_PDF");
    EXPECT_EQ(prompter.fileDialogs[2].section(" | ", 1, 1), QDir(reports).filePath("lobby 1-0-255.pdf"));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].title, "Filename Already Exists");
    EXPECT_GT(fileBytes(reports + "/rf.pdf").size(), 4);
}

TEST_F(TextViewTest, SaveAsPdfRefusesATargetThatCannotTakeIt)
{
    auto& prompter = app.prompter();
    const QString notAFolder = app.dir() + "/plain.txt";
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QDir().mkpath(app.dir() + "/a folder.pdf");
    struct Case {
        QString path;
        QString why;
    };
    // The case with an empty reason checks only the message prefix, because every text contains
    // the empty string.
    const Case cases[] = {
        {app.dir() + "/missing/rf.pdf", "the folder " + app.dir() + "/missing does not exist"},
        {notAFolder + "/rf.pdf", ""},
        {app.dir() + "/a folder.pdf", "it is a folder"},
        {"/dev/null", "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompter.shown.clear();
        prompter.files = {c.path};
        // The queued Yes is used only if the view first asks about replacing an existing target
        // such as /dev/null. The warning is then still the last message shown.
        prompter.answers = {Answer::Yes}; // the replace question of an existing target
        tavro::test::click(view, "cmdSave_PDF");
        ASSERT_FALSE(prompter.shown.empty());
        const auto& told = prompter.shown.back();
        EXPECT_EQ(told.title, "Save as PDF");
        EXPECT_EQ(told.icon, Icon::Warning);
        EXPECT_TRUE(told.text.startsWith("The file " + QDir::toNativeSeparators(c.path) + " cannot be written: "))
            << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(c.why)) << told.text.toStdString();
    }
    // Refusing the target creates no folder and leaves the existing folder and plain file as they
    // were.
    EXPECT_FALSE(QFileInfo::exists(app.dir() + "/missing"));
    EXPECT_TRUE(QFileInfo(app.dir() + "/a folder.pdf").isDir());
    EXPECT_TRUE(QFileInfo(notAFolder).isFile());
}

// Counting "/Type /Page\n" counts page objects only, since "/Type /Pages" is followed by "s", not
// a newline. One line gives exactly one page, and 200 lines give at least three.
TEST(TextPdf, LongTextsRunOverSeveralPages)
{
    QString text;
    for (int i = 1; i <= 200; ++i)
        text += QStringLiteral("  #%1 Channel line %1\n").arg(i);
    const QByteArray one = Text_PDF("short", "one line\n");
    const QByteArray many = Text_PDF("long", text);
    ASSERT_TRUE(one.startsWith("%PDF"));
    ASSERT_TRUE(many.startsWith("%PDF"));
    EXPECT_EQ(one.count("/Type /Page\n"), 1);
    EXPECT_GE(many.count("/Type /Page\n"), 3);
}

// Run with --gtest_also_run_disabled_tests to write text-view.png and its print preview,
// text-view-print.png, into $TAVRO_SHOTS_DIR.
TEST_F(TextViewTest, DISABLED_Screenshot)
{
    // Replaces the fixture's view with one holding a longer text. TearDown deletes the new one.
    delete view.data();
    QString text = QStringLiteral("[11 76 3 0] Z0 IMS (3 Items Mod) Lodge 32in LED Eco\n");
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("  #%1 Menu item %1: On *\n").arg(i);
    // Eight repeats of a 29-character phrase plus indent and "end" give a 237-character line.
    text += "  " + QString("A line longer than the page, ").repeated(8) + "end\n";
    view = new TextViewDialog(app.session(), "frmWords", "lobby.tlx - Z0 IMS (3 Items Mod) Lodge 32in LED Eco", text, "x.pdf");
    view->show();
    tavro::test::saveShot(view, "text-view.png");
    tavro::test::click(view, "cmdPrint");
    ASSERT_NE(view->printPreview(), nullptr);
    tavro::test::saveShot(view->printPreview(), "text-view-print.png");
}

} // namespace
