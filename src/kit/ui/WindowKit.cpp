#include "kit/ui/WindowKit.h"

#include "kit/ui/DropDownCombo.h"
#include "kit/ui/Navigator.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace tavro {

namespace {

QAction* addEntry(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(objectName));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// A control with its design name and, when there is one, its tooltip.
template <class Control>
Control* named(Control* c, const QString& name, const QString& tip)
{
    c->setObjectName(name);
    if (!tip.isEmpty())
        c->setToolTip(tip);
    return c;
}

QMenu* addMenu(QMainWindow* window, const char* objectName, const QString& title)
{
    QMenu* m = window->menuBar()->addMenu(title);
    m->setObjectName(QString::fromLatin1(objectName));
    return m;
}

} // namespace

MainMenus Build_Main_Menus(QMainWindow* window, MainWindow which, Navigator& nav)
{
    MainMenus menus;
    // The channel-map window's New and Open have always carried a trailing blank.
    const QString blank = which == MainWindow::ChannelMap ? QStringLiteral(" ") : QString();

    QMenu* file = addMenu(window, "MnuFile", QStringLiteral("&File"));
    menus.New = addEntry(file, "MnuNew", QStringLiteral("&New") + blank, QKeySequence(QStringLiteral("Ctrl+N")));
    file->addSeparator();
    menus.Open = addEntry(file, "MnuOpen", QStringLiteral("&Open") + blank, QKeySequence(QStringLiteral("Ctrl+O")));
    file->addSeparator();
    if (which == MainWindow::ChannelMap) {
        menus.ImportRFCsv = addEntry(file, "MnuImportRFCsv", QStringLiteral("Import RF Map from CSV\u2026"));
        menus.ImportIPCsv = addEntry(file, "MnuImportIPCsv", QStringLiteral("Import IP Map from CSV\u2026"));
        menus.ExportRFCsv = addEntry(file, "MnuExportRFCsv", QStringLiteral("Export RF Map to CSV\u2026"));
        menus.ExportIPCsv = addEntry(file, "MnuExportIPCsv", QStringLiteral("Export IP Map to CSV\u2026"));
        file->addSeparator();
    }
    QAction* exit = addEntry(file, "MnuExit", QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

    // The other two main windows, in the order File Manager, channel map, Installer Menu.
    QMenu* configure = addMenu(window, "MnuConfigure", QStringLiteral("&Configure"));
    if (which != MainWindow::FileManager) {
        QAction* a = addEntry(configure, "MnuFileMgr", QStringLiteral("TAVRO &File Manager"),
                              QKeySequence(QStringLiteral("Ctrl+F")));
        QObject::connect(a, &QAction::triggered, window, [&nav, window] { nav.Show_File_Manager(window); });
    }
    if (which != MainWindow::ChannelMap) {
        QAction* a = addEntry(configure, "MnuChannelMap", QStringLiteral("TAVRO Channel &Map"),
                              QKeySequence(QStringLiteral("Ctrl+M")));
        QObject::connect(a, &QAction::triggered, window, [&nav, window] { nav.Show_Channel_Map(window); });
    }
    if (which != MainWindow::Installer) {
        QAction* a = addEntry(configure, "MnuInstall", QStringLiteral("TAVRO &Installer Menu"),
                              QKeySequence(QStringLiteral("Ctrl+I")));
        QObject::connect(a, &QAction::triggered, window, [&nav, window] { nav.Show_Installer(window); });
    }

    QMenu* help = addMenu(window, "MnuHelp", QStringLiteral("&Help"));
    if (which == MainWindow::Installer) {
        QMenu* trouble = help->addMenu(QStringLiteral("Troubleshooting"));
        trouble->setObjectName(QStringLiteral("MnuTroubleshooting"));
        menus.MarkNonDefault = addEntry(trouble, "MnuMarkNonDefault", QStringLiteral("Mark when NOT the default"));
        menus.MarkNonDefault->setCheckable(true);
    }
    QAction* about = addEntry(help, "MnuAbout", QStringLiteral("About"));
    QObject::connect(about, &QAction::triggered, window, [&nav] { nav.About(); });
    return menus;
}

void centreOnScreen(QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->sizeHint();
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    return named(new QLabel(text, parent), name, tip);
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    QPushButton* b = named(new QPushButton(text, parent), name, tip);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    return named(new QGroupBox(caption, parent), name, tip);
}

DropDownCombo* newDropDown(QWidget* parent, const QString& name)
{
    return named(new DropDownCombo(parent), name, QString());
}

} // namespace tavro
