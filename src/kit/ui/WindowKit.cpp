/*
 * Builds what every window shares: the main-window menus, placement on screen, Enter handling,
 * drop-down settings and the named controls. Build_Main_Menus adds its entries in a fixed order
 * through addEntry and addMenu. It wires Exit to the window's own close and the Configure and Help
 * entries to the Navigator, and returns the remaining entries for the window to connect.
 * fitOnScreen bounds a size by the screen and then centres the window. ElidedLabel keeps its full
 * text apart from the shown one and elides it again whenever the text, tooltip, size or font
 * changes.
 */
#include "kit/ui/WindowKit.h"

#include "kit/ui/DropDownCombo.h"
#include "kit/ui/Navigator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tavro {

namespace {

// An empty shortcut leaves the entry without one rather than setting an empty key sequence.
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

// Presses the window's default button on an Enter that no control took.
class EnterPresses final : public QObject {
public:
    // Parented to the window, the filter is deleted with it; `button_` must therefore live at
    // least as long as the window.
    EnterPresses(QWidget* window, QPushButton* button) : QObject(window), window_(window), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only presses sent to the window itself are seen, which happens when the focused control
        // left the key unaccepted.
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter counts as plain Enter, but Shift+Enter, Ctrl+Enter and the like pass on
        // untouched.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // A button that has the focus takes its own Enter.
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); focused && focused->window() == window_) {
            if (focused->isEnabled())
                focused->click();
            // The key is consumed even when the focused button is disabled, so Enter never falls
            // through to the default button behind it.
            return true;
        }
        if (button_->isEnabled())
            button_->click();
        // A disabled default button also swallows Enter, so the key does nothing rather than
        // reaching another handler.
        return true;
    }

private:
    QWidget* window_;
    QPushButton* button_;
};

QMenu* addMenu(QMainWindow* window, const char* objectName, const QString& title)
{
    QMenu* m = window->menuBar()->addMenu(title);
    m->setObjectName(QString::fromLatin1(objectName));
    return m;
}

} // namespace

// The blank after New and Open keeps the channel-map window's captions as they are; the entries,
// their design names and shortcuts are fixed, and the window connects New, Open and the CSV
// entries itself.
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
        menus.ImportRFCsv = addEntry(file, "MnuImportRFCsv", QStringLiteral("&Import RF Map from CSV\u2026"));
        menus.ImportIPCsv = addEntry(file, "MnuImportIPCsv", QStringLiteral("Import I&P Map from CSV\u2026"));
        menus.ExportRFCsv = addEntry(file, "MnuExportRFCsv", QStringLiteral("&Export RF Map to CSV\u2026"));
        menus.ExportIPCsv = addEntry(file, "MnuExportIPCsv", QStringLiteral("Export IP &Map to CSV\u2026"));
        file->addSeparator();
    }
    // Ctrl+Q, the desktop's key for quitting, is the same entry: the same closing path and
    // questions.
    QAction* exit = addEntry(file, "MnuExit", QStringLiteral("E&xit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Exit closes the window rather than quitting, so Exit and Ctrl+Q take the same close-event
    // path as the title bar's close button.
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

    // The other two main windows, in the order File Manager, channel map, Installer Menu.
    QMenu* configure = addMenu(window, "MnuConfigure", QStringLiteral("&Configure"));
    if (which != MainWindow::FileManager) {
        QAction* a = addEntry(configure, "MnuFileMgr", QStringLiteral("TAVRO &File Manager"),
                              QKeySequence(QStringLiteral("Ctrl+F")));
        // `nav` is captured by reference and must outlive the window; passing `window` as the
        // context drops the connection when the window goes.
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
    // Only the Installer Menu window gets the Troubleshooting submenu, placed above the guide and
    // About.
    if (which == MainWindow::Installer) {
        QMenu* trouble = help->addMenu(QStringLiteral("&Troubleshooting"));
        trouble->setObjectName(QStringLiteral("MnuTroubleshooting"));
        menus.MarkNonDefault = addEntry(trouble, "MnuAutoTemp", QStringLiteral("&Mark when NOT the default"));
        menus.MarkNonDefault->setCheckable(true);
    }
    // The user guide, besides About.
    QAction* guide = addEntry(help, "MnuHelpGuide", QStringLiteral("TAVRO &Help"), QKeySequence(QKeySequence::HelpContents));
    QObject::connect(guide, &QAction::triggered, window, [&nav] { nav.Help(); });
    QAction* about = addEntry(help, "MnuAbout", QStringLiteral("&About"));
    QObject::connect(about, &QAction::triggered, window, [&nav] { nav.About(); });
    return menus;
}

// The frame's size counts once the window has been shown, and before that the size hint. On a free
// area of 1920x1040 at the origin, an 800x600 window moves to 959-400, 519-300, that is to 559,
// 219.
void centreOnScreen(QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->sizeHint();
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void fitOnScreen(QWidget* w, QSize preferred)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    QSize size = preferred;
    if (screen) {
        // The frame is not known before the window is first shown: a title bar and borders
        // of the style's size are allowed for.
        const int border = 2 * std::max(4, w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
        const int title = std::max(32, w->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        // A 1920x1040 free area, 8 pixels of border and a 32-pixel title bar leave 1912x1000, so a
        // preferred 900x720 keeps its size.
        const QSize room = screen->availableGeometry().size() - QSize(border, border + title);
        size = size.boundedTo(room);
    }
    // The layout's minimum wins over the screen bound, so on a very small screen the window may
    // still overflow it.
    w->resize(size.expandedTo(w->minimumSizeHint()));
    centreOnScreen(w);
}

void pressOnEnter(QWidget* window, QPushButton* button)
{
    // One filter per call; calling it twice for one window installs two filters, and the last one
    // installed runs first.
    window->installEventFilter(new EnterPresses(window, button));
}

void openAsList(QComboBox* box, int rows)
{
    // The row count only bounds the list's height; fewer entries show fewer rows.
    box->setMaxVisibleItems(rows);
    // Styles that open a drop-down list as a menu over the screen ignore the row count.
    box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

QHBoxLayout* projectFileRow(QWidget* parent, QLabel*& fileName)
{
    auto* row = new QHBoxLayout;
    // An explicit gap: some styles put none between two labels.
    row->setSpacing(6);
    row->addWidget(newLabel(parent, QStringLiteral("lblRMLFile"), QStringLiteral("TAVRO File:")));
    fileName = newLabel(parent, QStringLiteral("lblRMLFileText"), QString());
    // The stretch gives the file name all the room the row has left after the caption.
    row->addWidget(fileName, 1);
    return row;
}

void ElidedLabel::setFullText(const QString& text)
{
    // full_ is stored before elide(), which always works from full_, never from the shown text.
    full_ = text;
    elide();
}

void ElidedLabel::setOwnToolTip(const QString& tip)
{
    ownTip_ = tip;
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Any width: the text is elided to fit, so it never widens the column.
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    // A zero width lets the layout alone decide the width, so a long path never pushes the window
    // wider.
    return {0, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* e)
{
    // The base class handles the resize first, so contentsRect() already has the new size.
    QLabel::resizeEvent(e);
    elide();
}

void ElidedLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // A new font changes every glyph's width, so the same text may now fit, or need more cutting.
    if (e->type() == QEvent::FontChange)
        elide();
}

void ElidedLabel::elide()
{
    // A label with a frame indents its text by half an "x" unless told otherwise.
    const int indentation = indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    // With a 200-pixel contents rectangle, no margin, the default indent and no frame, the text
    // gets 198 pixels; two pixels are kept spare.
    const int room = contentsRect().width() - 2 * margin() - indentation - 2;
    // A label narrower than its margins asks for 0 pixels rather than a negative width.
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(0, room));
    // QLabel::setText is called directly because the shown text differs from full_; callers go
    // through setFullText, which keeps the full text.
    QLabel::setText(shown);
    const bool elided = shown != full_;
    // When the text fits, the tooltip is the label's own one alone, and it is cleared when that
    // one is empty; when elided, the full text comes first, then a blank line and the own tooltip.
    setToolTip(elided ? (ownTip_.isEmpty() ? full_ : full_ + QStringLiteral("\n\n") + ownTip_) : ownTip_);
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    return named(new QLabel(text, parent), name, tip);
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    QPushButton* b = named(new QPushButton(text, parent), name, tip);
    // Only the window's filter presses a button on Enter, never the button's own default handling.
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
