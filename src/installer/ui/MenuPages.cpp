// Builds the Installer Menu window's pages from the catalogue; the layout of one frame's
// controls is in MenuControls.cpp.
#include "installer/ui/MenuPages.h"

#include "installer/MenuCatalogue.h"
#include "installer/ui/InstallerWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace tavro {

namespace {

// Bonus frames whose Index entry selects no page.
constexpr int kBonusEntriesWithoutPage[] = {8};

// The tallest a page's content may be before its frames go into another column.
constexpr int kPageHeight = 560;
// A page never uses more than four columns, even when its frames are taller than four page
// heights. Each column then runs past kPageHeight and the page's scroll area scrolls.
constexpr int kMaxColumns = 4;

// The picture that marks a value differing from its default: a small red disc with a
// white bar.
QPixmap markPicture()
{
    // A 14-pixel square on a transparent background; only the disc is painted.
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 0, 0), 1));
    p.setBrush(QColor(220, 30, 40));
    // The half-pixel inset keeps the 1-pixel outline of the disc within the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    p.fillRect(QRectF(6, 3, 2, 5), Qt::white);
    // A small white square beneath the bar.
    p.fillRect(QRectF(6, 9.5, 2, 2), Qt::white);
    return pm;
}

// Every mark picture, on item, shared and bonus frames alike, carries this tip.
const QString kMarkTip = QStringLiteral("Differs from the chassis default");

// Lays frames out in columns, in order from top to bottom and left to right, using as few
// columns as keep each column within the page height.
void flowFrames(QWidget* content, const std::vector<QWidget*>& frames)
{
    // The columns are vertical layouts side by side in one horizontal row.
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    int total = 0;
    // Each frame counts its height hint plus 6 pixels of spacing.
    for (QWidget* f : frames)
        total += f->sizeHint().height() + 6;
    // Columns = ceil(total / 560), clamped to 1..4. Example: a total of 1300 gives 3 columns and a
    // target of ceil(1300/3) = 434 pixels each.
    const int columns = std::clamp((total + kPageHeight - 1) / kPageHeight, 1, kMaxColumns);
    const int perColumn = (total + columns - 1) / columns;
    QVBoxLayout* col = nullptr;
    int used = 0;
    int made = 0;
    for (QWidget* f : frames) {
        const int h = f->sizeHint().height() + 6;
        // A frame starts a new column when the current one has content and would pass the target
        // by more than half the frame's height. Once all columns exist, the remaining frames stay
        // in the last. Example: target 434, used 300: a 200 frame stays (500 ≤ 534), a 300 frame
        // moves (600 > 584).
        if (!col || (used > 0 && used + h > perColumn + h / 2 && made < columns)) {
            if (col)
                col->addStretch(1);
            col = new QVBoxLayout;
            col->setSpacing(6);
            row->addLayout(col, 1);
            used = 0;
            ++made;
        }
        col->addWidget(f);
        used += h;
    }
    if (col)
        col->addStretch(1);
    // Columns left unused become stretches of the same weight, so the used columns keep the width
    // they would have had.
    for (; made < columns; ++made)
        row->addStretch(1);
}

} // namespace

// MenuPages fills the window's own tables of controls and button groups, and stores the Index
// click callback for the entries it connects.
MenuPages::MenuPages(InstallerWindow& window, QHash<QString, QWidget*>& controls, QHash<QString, QButtonGroup*>& groups,
                     std::function<void(int)> indexClicked)
    : window_(window), controls_(controls), groups_(groups), indexClicked_(std::move(indexClicked))
{
}

// Keyed by object name; a second widget with the same name replaces the first.
void MenuPages::registerControl(QWidget* w)
{
    controls_.insert(w->objectName(), w);
}

MenuWidgets MenuPages::build()
{
    MenuWidgets w;
    auto* central = new QWidget(&window_);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    // The chassis text and file text stretch 2:1, and the button sits at the right end.
    auto* status = new QGridLayout;
    auto* lblChassis = new QLabel(QStringLiteral("Chassis:"), central);
    lblChassis->setObjectName(QStringLiteral("lblChassis"));
    w.lblChassisText = new QLabel(central);
    w.lblChassisText->setObjectName(QStringLiteral("lblChassisText"));
    auto* lblRMLFile = new QLabel(QStringLiteral("TAVRO File:"), central);
    lblRMLFile->setObjectName(QStringLiteral("lblRMLFile"));
    w.lblRMLFileText = new QLabel(central);
    w.lblRMLFileText->setObjectName(QStringLiteral("lblRMLFileText"));
    w.cmdRestoreDefaults = new QPushButton(QStringLiteral("&Restore Defaults"), central);
    w.cmdRestoreDefaults->setObjectName(QStringLiteral("cmdRestoreDefaults"));
    status->addWidget(lblChassis, 0, 0);
    status->addWidget(w.lblChassisText, 0, 1);
    status->addWidget(lblRMLFile, 0, 2);
    status->addWidget(w.lblRMLFileText, 0, 3);
    status->addWidget(w.cmdRestoreDefaults, 0, 4);
    status->setColumnStretch(1, 2);
    status->setColumnStretch(3, 1);
    for (QWidget* c :
         std::initializer_list<QWidget*>{lblChassis, w.lblChassisText, lblRMLFile, w.lblRMLFileText, w.cmdRestoreDefaults})
        registerControl(c);

    // A bare tab bar above a separate stacked widget. The window links the two through
    // currentChanged and Show_Page, which also lets Index_Clicked re-show the current tab.
    w.tabRTF = new QTabBar(central);
    w.tabRTF->setObjectName(QStringLiteral("tabRTF"));
    w.tabRTF->setExpanding(false);
    w.tabRTF->setDrawBase(true);
    registerControl(w.tabRTF);
    w.pages = new QStackedWidget(central);
    w.pages->setObjectName(QStringLiteral("stkPages"));
    w.pages->setFrameShape(QFrame::StyledPanel);
    outer->addLayout(status);
    outer->addWidget(w.tabRTF);
    outer->addWidget(w.pages, 1);
    window_.setCentralWidget(central);

    // Frames per page, in catalogue order: items first, then bonus frames.
    std::vector<std::vector<QWidget*>> onPage(im::kPageCount);
    // Every page widget exists and is registered before any frame is built, so later lookups of
    // `fraTab(p)` by name find it. The last page gets no tab, so tab indexes and page indexes
    // agree.
    for (int p = 0; p < im::kPageCount; ++p) {
        auto* page = new QWidget;
        page->setObjectName(arrayName(QStringLiteral("fraTab"), p));
        registerControl(page);
        if (p < im::kPageCount - 1)
            w.tabRTF->addTab(im::Page_Caption(static_cast<im::Page>(p)));
    }
    // Index entries kept on the page of their frame come first on that page.
    for (const im::MenuItem& m : im::Menu_Items()) {
        // Items whose Index entry sits on their own page put it there first, ahead of that page's
        // frames.
        if (m.indexText.isEmpty() || m.indexPage == im::Page::Index)
            continue;
        auto* entry = new IndexEntry(m.indexText);
        entry->setObjectName(arrayName(QStringLiteral("txtIndex"), m.number));
        registerControl(entry);
        onPage[static_cast<std::size_t>(m.indexPage)].push_back(entry);
    }
    for (const im::MenuItem& m : im::Menu_Items()) {
        // An item with a non-zero frameItem is built inside its host's frame by
        // buildSharedFrameControls.
        if (m.frameItem != 0)
            continue; // shown in the frame of another item
        onPage[static_cast<std::size_t>(m.page)].push_back(buildItemFrame(m));
    }
    // This must follow the item frames, because it finds each host frame by name.
    buildSharedFrameControls();
    for (const im::BonusFrame& f : im::Bonus_Frames())
        onPage[static_cast<std::size_t>(f.page)].push_back(buildBonusFrame(f));
    // The Wi-Fi zones frame comes after the bonus frames on its page.
    onPage[static_cast<std::size_t>(im::WiFi_Zones_Frame().page)].push_back(buildWiFiZonesFrame());

    // The Index page lays out its own grid. This happens after every `txtIndex` entry has been
    // registered, because it connects entries found by name.
    buildIndexPage();
    // Page 0, the Index, is skipped; every other page gets a frameless, resizable scroll area
    // holding its frames in flowing columns.
    for (int p = 1; p < im::kPageCount; ++p) {
        auto* page = qobject_cast<QWidget*>(named(arrayName(QStringLiteral("fraTab"), p)));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(page);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        flowFrames(content, onPage[static_cast<std::size_t>(p)]);
        scroll->setWidget(content);
        pageLayout->addWidget(scroll);
    }
    // Pages enter the stack in page order, so the stack index equals the page index that Show_Page
    // looks up.
    for (int p = 0; p < im::kPageCount; ++p)
        w.pages->addWidget(qobject_cast<QWidget*>(named(arrayName(QStringLiteral("fraTab"), p))));

    return w;
}

// Items shown in another item's frame: their controls, then their own mark.
void MenuPages::buildSharedFrameControls()
{
    for (const im::MenuItem& m : im::Menu_Items()) {
        if (m.frameItem == 0)
            continue;
        // Items whose host frame is not registered get no controls and no mark.
        auto* host = qobject_cast<QGroupBox*>(named(arrayName(QStringLiteral("fraMenuItem"), m.frameItem)));
        if (!host)
            continue;
        auto* body = host->findChild<QWidget*>(QStringLiteral("body"));
        // The shared item's controls follow the host's own in the same body, so an open row of the
        // host's small controls can take them in.
        buildControls(body, m.controls);
        auto* mark = new QLabel(body);
        mark->setObjectName(arrayName(QStringLiteral("imgDefault"), m.number));
        mark->setPixmap(markPicture());
        mark->setToolTip(kMarkTip);
        mark->hide();
        registerControl(mark);
        // When the body's last item is a row layout, the mark goes just before that row's last
        // item, the trailing stretch. Otherwise it goes on a line of its own.
        if (auto* row = qobject_cast<QBoxLayout*>(body->layout()->itemAt(body->layout()->count() - 1)->layout()))
            row->insertWidget(row->count() - 1, mark);
        else
            body->layout()->addWidget(mark);
    }
}

// The Wi-Fi frame has no frame shell, so it has neither a body widget nor a mark picture; its
// controls go straight into the group box.
QGroupBox* MenuPages::buildWiFiZonesFrame()
{
    const im::BonusFrame& wifi = im::WiFi_Zones_Frame();
    auto* fraWiFi = new QGroupBox(wifi.title);
    fraWiFi->setObjectName(QStringLiteral("fraWiFiZones"));
    fraWiFi->setToolTip(wifi.tooltip);
    registerControl(fraWiFi);
    // The vertical layout must exist before buildControls, which adds rows to the holder's layout
    // as a QVBoxLayout.
    new QVBoxLayout(fraWiFi);
    fraWiFi->layout()->setContentsMargins(6, 4, 4, 4);
    fraWiFi->layout()->setSpacing(2);
    buildControls(fraWiFi, wifi.controls);
    return fraWiFi;
}

QGroupBox* MenuPages::buildItemFrame(const im::MenuItem& item)
{
    auto* frame = new QGroupBox(item.title);
    QWidget* body = buildFrameShell(frame, arrayName(QStringLiteral("fraMenuItem"), item.number), item.tooltip,
                                    arrayName(QStringLiteral("imgDefault"), item.number));
    buildControls(body, item.controls);
    // Items the profile never loads or stores are shown, not offered.
    if (item.handler == im::Handler::Inert)
        frame->setEnabled(false);
    // The volumes the TV limits to the maximum show a warning beneath the mark.
    if (item.number == 7 || item.number == 8 || item.number == 9) {
        auto* warning = new QLabel(frame);
        warning->setObjectName(arrayName(QStringLiteral("imgVolumeLimit"), item.number));
        // The warning icon is scaled to the style's small icon size.
        const int size = window_.style()->pixelMetric(QStyle::PM_SmallIconSize);
        warning->setPixmap(window_.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
        warning->hide();
        registerControl(warning);
        static_cast<QGridLayout*>(frame->layout())->addWidget(warning, 1, 1, Qt::AlignTop | Qt::AlignRight);
    }
    return frame;
}

// Names a frame of an item or a bonus frame and gives it the body its controls go into and,
// at its top right, the hidden picture that marks a value differing from its default.
QWidget* MenuPages::buildFrameShell(QGroupBox* frame, const QString& name, const QString& tooltip,
                                          const QString& markName)
{
    frame->setObjectName(name);
    frame->setToolTip(tooltip);
    registerControl(frame);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    auto* body = new QWidget(frame);
    body->setObjectName(QStringLiteral("body"));
    new QVBoxLayout(body);
    body->layout()->setContentsMargins(0, 0, 0, 0);
    body->layout()->setSpacing(2);
    auto* mark = new QLabel(frame);
    mark->setObjectName(markName);
    mark->setPixmap(markPicture());
    mark->setToolTip(kMarkTip);
    mark->hide();
    registerControl(mark);
    // The body spans both rows of column 0; row 1 takes the spare height, leaving column 1 below
    // the mark empty.
    grid->addWidget(body, 0, 0, 2, 1);
    grid->addWidget(mark, 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    return body;
}

QGroupBox* MenuPages::buildBonusFrame(const im::BonusFrame& f)
{
    auto* frame = new QGroupBox(f.title);
    QWidget* body = buildFrameShell(frame, arrayName(QStringLiteral("fraBonusItem"), f.frame), f.tooltip,
                                    arrayName(QStringLiteral("imgBonusDefault"), f.frame));
    // Bonus frame 8 is laid out as a form; every other bonus frame uses the generic row layout.
    if (f.frame == 8)
        buildStartIPChannel(body, f);
    else
        buildControls(body, f.controls);
    return frame;
}

// Member `m` of a control array as a control of its own, `name(index)`.
QWidget* MenuPages::buildArrayMember(const im::Control& c, const im::Member& m, QWidget* parent)
{
    // The copy keeps the control's type and settings, but count 0 and no members make buildControl
    // build it as a single control. The member's tooltip is used as it stands, even when empty.
    im::Control one = c;
    one.count = 0;
    one.members.clear();
    one.name = arrayName(c.name, m.index);
    one.caption = m.caption;
    one.tooltip = m.tooltip;
    return buildControl(one, parent);
}

// The Start IP Channel frame as a form: each caption of `lblSTIPChannel` beside the boxes it
// names (the three dots between the address octets), and the IGMPv3 frame with the source
// address beneath.
void MenuPages::buildStartIPChannel(QWidget* body, const im::BonusFrame& f)
{
    // Every name asked for must be among the frame's controls.
    auto control = [&f](const char* name) -> const im::Control& {
        for (const im::Control& c : f.controls)
            if (c.name == QLatin1String(name))
                return c;
        Q_UNREACHABLE();
    };
    // The caption array serves the whole form: member 0 heads the address, members 1-3 are the
    // dots between the octets, and members 4-6 head the port, program number and type rows.
    const im::Control& captions = control("lblSTIPChannel");
    auto caption = [&](int index, QWidget* parent) { return buildArrayMember(captions, captions.members[static_cast<std::size_t>(index)], parent); };
    // Octets with the dot labels of `dots` between them, in one row.
    auto addressRow = [&](const im::Control& octets, const std::vector<QWidget*>& dots, QWidget* parent) {
        auto* row = new QHBoxLayout;
        row->setSpacing(3);
        // Dot k-1 goes before octet k; dots beyond the octets are left unused.
        for (std::size_t k = 0; k < octets.members.size(); ++k) {
            if (k > 0 && k - 1 < dots.size())
                row->addWidget(dots[k - 1]);
            row->addWidget(buildArrayMember(octets, octets.members[k], parent));
        }
        row->addStretch(1);
        return row;
    };

    // Row 0 holds the address; rows 1-3 hold one box each, each followed by a stretch so the boxes
    // keep their own width.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(3);
    form->addWidget(caption(0, body), 0, 0);
    form->addLayout(addressRow(control("txtSTIPaddr"), {caption(1, body), caption(2, body), caption(3, body)}, body), 0, 1);
    const char* boxes[] = {"txtSTPortAddr", "txtSTProgNum", "cboSTIPType"};
    for (int k = 0; k < 3; ++k) {
        form->addWidget(caption(4 + k, body), 1 + k, 0);
        auto* row = new QHBoxLayout;
        row->addWidget(buildControl(control(boxes[k]), body));
        row->addStretch(1);
        form->addLayout(row, 1 + k, 1);
    }
    form->setColumnStretch(1, 1);
    // The body's layout is the QVBoxLayout made by buildFrameShell.
    static_cast<QVBoxLayout*>(body->layout())->addLayout(form);

    const im::Control& igmp = control("fraIGMPv3");
    auto* sub = new QGroupBox(igmp.caption, body);
    sub->setObjectName(igmp.name);
    sub->setToolTip(igmp.tooltip);
    registerControl(sub);
    auto* subRow = new QHBoxLayout(sub);
    subRow->setContentsMargins(6, 2, 4, 4);
    // `lblSourceAddr(0)` is the caption before the first octet, the others the dots.
    const im::Control& source = control("lblSourceAddr");
    std::vector<QWidget*> sourceLabels;
    for (const im::Member& m : source.members)
        sourceLabels.push_back(buildArrayMember(source, m, sub));
    // The source-address array needs at least one member, since its first label is taken as the
    // caption.
    subRow->addWidget(sourceLabels.front());
    subRow->addLayout(addressRow(control("txtSrcSTIPaddr"), {sourceLabels.begin() + 1, sourceLabels.end()}, sub));
    body->layout()->addWidget(sub);
}

void MenuPages::buildIndexPage()
{
    auto* page = qobject_cast<QWidget*>(named(arrayName(QStringLiteral("fraTab"), 0)));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    std::vector<IndexEntry*> entries;
    // Entries are gathered in order: items assigned to the Index page, then every bonus frame,
    // then the Wi-Fi zones frame.
    for (const im::MenuItem& m : im::Menu_Items()) {
        if (m.indexText.isEmpty() || m.indexPage != im::Page::Index)
            continue;
        auto* entry = new IndexEntry(m.indexText, page);
        entry->setObjectName(arrayName(QStringLiteral("txtIndex"), m.number));
        entries.push_back(entry);
    }
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        auto* entry = new IndexEntry(f.indexText, page);
        entry->setObjectName(arrayName(QStringLiteral("txtBonusIndex"), f.frame));
        entries.push_back(entry);
    }
    auto* wifi = new IndexEntry(im::WiFi_Zones_Frame().indexText, page);
    wifi->setObjectName(QStringLiteral("txtWiFiZonesIndex"));
    entries.push_back(wifi);

    const int columns = 4;
    // The grid fills column by column. Example: 30 entries give 8 rows; entry 9 lands at row 9 % 8
    // = 1, column 9 / 8 = 1.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        IndexEntry* e = entries[static_cast<std::size_t>(i)];
        e->setMargin(2);
        e->setCursor(Qt::PointingHandCursor);
        InstallerWindow::Set_Entry_Look(e, EntryLook::Inactive);
        registerControl(e);
        grid->addWidget(e, i % rows, i / rows);
    }
    // The stretching row after the last keeps the entries packed at the top.
    grid->setRowStretch(rows, 1);

    // Every entry, wherever it sits, leads to the page of its frame.
    for (const im::MenuItem& m : im::Menu_Items()) {
        // This covers entries on the Index page and entries placed on the item's own page alike;
        // both are found by name.
        auto* entry = qobject_cast<IndexEntry*>(named(arrayName(QStringLiteral("txtIndex"), m.number)));
        if (!entry)
            continue;
        InstallerWindow::Set_Entry_Look(entry, EntryLook::Inactive);
        entry->setCursor(Qt::PointingHandCursor);
        entry->setMargin(2);
        // Inert items have no page to lead to; the others go to the page of their frame.
        const im::MenuItem* host = m.frameItem ? im::Find_Menu_Item(m.frameItem) : &m;
        // Entries whose host is missing or sits on the MPI I/O page, which has no tab, stay
        // unconnected.
        if (m.handler == im::Handler::Inert || !host || host->page == im::Page::MpiIo)
            continue;
        const int tab = static_cast<int>(host->page);
        // The lambda keeps its own copy of the callback, because the MenuPages object is a
        // temporary that is gone once build returns.
        QObject::connect(entry, &IndexEntry::clicked, &window_, [go = indexClicked_, tab] { go(tab); });
    }
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        // Bonus frames listed in kBonusEntriesWithoutPage keep an entry that does nothing when
        // clicked.
        if (std::find(std::begin(kBonusEntriesWithoutPage), std::end(kBonusEntriesWithoutPage), f.frame) !=
            std::end(kBonusEntriesWithoutPage))
            continue;
        const int tab = static_cast<int>(f.page);
        QObject::connect(qobject_cast<IndexEntry*>(named(arrayName(QStringLiteral("txtBonusIndex"), f.frame))),
                         &IndexEntry::clicked, &window_, [go = indexClicked_, tab] { go(tab); });
    }
    // The Wi-Fi entry always leads to the LAN page.
    QObject::connect(wifi, &IndexEntry::clicked, &window_, [go = indexClicked_] { go(static_cast<int>(im::Page::Lan)); });
}

void MenuPages::Fill_Start_Lists(const InstallerWindow& window, int chassis, int version)
{
    // The back-light levels depend on the chassis.
    if (auto* cbo = window.ctl<QComboBox>(QStringLiteral("cboBacklight"))) {
        // The combo is emptied and refilled from the catalogue for the given chassis and version.
        cbo->clear();
        for (const im::Entry& e : im::Backlight_Entries(chassis, version))
            cbo->addItem(e.text, e.data);
    }
    // All four octets of each of the three address arrays start as "0". An octet that is not
    // registered is skipped.
    for (const QString& name : {QStringLiteral("txtSTIPaddr"), QStringLiteral("txtSrcSTIPaddr"), QStringLiteral("txtVantixIPaddr")})
        for (int i = 0; i < 4; ++i)
            if (auto* t = qobject_cast<QLineEdit*>(window.member(name, i)))
                t->setText(QStringLiteral("0"));
    if (auto* t = window.ctl<QLineEdit>(QStringLiteral("txtSTPortAddr")))
        t->setText(QStringLiteral("0"));
    // The program number starts at 1, while the port boxes start at 0.
    if (auto* t = window.ctl<QLineEdit>(QStringLiteral("txtSTProgNum")))
        t->setText(QStringLiteral("1"));
    if (auto* t = window.ctl<QLineEdit>(QStringLiteral("txtVantixPortNum")))
        t->setText(QStringLiteral("0"));
    // Bonus frame 6 is raised above its sibling widgets in stacking order.
    if (QWidget* f = window.control(QStringLiteral("fraBonusItem(6)")))
        f->raise();
}

} // namespace tavro
