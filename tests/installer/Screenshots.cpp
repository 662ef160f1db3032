// Pictures of every page of the Installer Menu window, for looking at them as an installer
// would. Not run by default: --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*';
// the PNG files go to $TAVRO_SHOTS_DIR (default: the system's temporary folder).
#include "InstallerWindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTabBar>

using tavro::test::InstallerWindowTest;

namespace {

void shootPages(tavro::InstallerWindow& win, const QString& prefix)
{
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    win.show();
    auto* tabs = win.ctl<QTabBar>("tabRTF");
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("%1-%2-%3.png").arg(prefix).arg(i).arg(tabs->tabText(i).remove(' ').remove('/'));
        EXPECT_TRUE(win.grab().save(QDir(dir).filePath(name)));
    }
}

} // namespace

// Chassis 94: most items active, as a template loads them.
TEST_F(InstallerWindowTest, DISABLED_ScreenshotManyActiveItems)
{
    loadTemplate(94, 1);
    shootPages(open(), "installer-94");
}

// Chassis 137: its own frame titles and option captions, options removed.
TEST_F(InstallerWindowTest, DISABLED_ScreenshotOwnCaptionsAndRemovedOptions)
{
    loadTemplate(137, 2);
    shootPages(open(), "installer-137");
}

// Chassis 94 with start and minimum volumes above the maximum: the warnings on the Audio page.
TEST_F(InstallerWindowTest, DISABLED_ScreenshotVolumeWarnings)
{
    loadTemplate(94, 1);
    setRow(7, "InsVal = 20");
    setRow(8, "InsVal = 18");
    setRow(9, "InsVal = 16");
    shootPages(open(), "installer-94-volumes");
}
