#include "installer/ui/InstallerWindow.h"

#include "configlist/UnlistedWork.h"
#include "installer/MenuCatalogue.h"
#include "installer/WorkingProfile.h"
#include "kit/ui/DropDownCombo.h"
#include "kit/ui/Navigator.h"
#include "kit/ui/WindowKit.h"
#include "installer/WorkingStore.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace tavro {

using im::ControlType;

namespace {

// Bonus frames whose Index entry selects no page.
constexpr int kBonusEntriesWithoutPage[] = {8};

// The tallest a page's content may be before its frames go into another column.
constexpr int kPageHeight = 560;
constexpr int kMaxColumns = 4;

// The picture that marks a value differing from its default: a small red disc with a
// white bar.
QPixmap markPicture()
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 0, 0), 1));
    p.setBrush(QColor(220, 30, 40));
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    p.fillRect(QRectF(6, 3, 2, 5), Qt::white);
    p.fillRect(QRectF(6, 9.5, 2, 2), Qt::white);
    return pm;
}

const QString kMarkTip = QStringLiteral("Differs from the chassis default");

const QColor kActiveBack(241, 235, 220);
const QColor kInactiveBack(227, 220, 200);
const QColor kMarkedBack(255, 176, 179);

// Lays frames out in columns, in order from top to bottom and left to right, using as few
// columns as keep each column within the page height.
void flowFrames(QWidget* content, const std::vector<QWidget*>& frames)
{
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    int total = 0;
    for (QWidget* f : frames)
        total += f->sizeHint().height() + 6;
    const int columns = std::clamp((total + kPageHeight - 1) / kPageHeight, 1, kMaxColumns);
    const int perColumn = (total + columns - 1) / columns;
    QVBoxLayout* col = nullptr;
    int used = 0;
    int made = 0;
    for (QWidget* f : frames) {
        const int h = f->sizeHint().height() + 6;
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
    for (; made < columns; ++made)
        row->addStretch(1);
}

} // namespace

void IndexEntry::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

InstallerWindow::InstallerWindow(Session& s, Navigator& nav) : nav_(nav), s_(s)
{
    setObjectName(QStringLiteral("frmInstall"));
    setWindowTitle(QStringLiteral("TAVRO Installer Menu Configuration Utility"));
    setAttribute(Qt::WA_DeleteOnClose);

    buildMenus();
    buildPages();
    connectHandlers();
    Window_Start();
}

void InstallerWindow::buildMenus()
{
    const MainMenus menus = Build_Main_Menus(this, MainWindow::Installer, nav_);
    mnuNew_ = menus.New;
    mnuMarkNonDefault_ = menus.MarkNonDefault;

    connect(mnuNew_, &QAction::triggered, this, &InstallerWindow::New_Profile);
    connect(menus.Open, &QAction::triggered, this, &InstallerWindow::Open_Profile);
    // The check flips before `triggered` reaches us; the toggle works from the state it had.
    connect(mnuMarkNonDefault_, &QAction::triggered, this, [this](bool) { Toggle_Mark_Non_Default(); });
}

void InstallerWindow::registerControl(QWidget* w)
{
    controls_.insert(w->objectName(), w);
}

QWidget* InstallerWindow::member(const QString& name, int index) const
{
    return controls_.value(arrayName(name, index));
}

QLabel* InstallerWindow::indexEntry(int item) const
{
    return ctl<QLabel>(arrayName(QStringLiteral("txtIndex"), item));
}

QLabel* InstallerWindow::bonusIndexEntry(int frame) const
{
    return ctl<QLabel>(arrayName(QStringLiteral("txtBonusIndex"), frame));
}

void InstallerWindow::buildPages()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    auto* status = new QGridLayout;
    auto* lblChassis = new QLabel(QStringLiteral("Chassis:"), central);
    lblChassis->setObjectName(QStringLiteral("lblChassis"));
    lblChassisText_ = new QLabel(central);
    lblChassisText_->setObjectName(QStringLiteral("lblChassisText"));
    auto* lblRMLFile = new QLabel(QStringLiteral("TAVRO File:"), central);
    lblRMLFile->setObjectName(QStringLiteral("lblRMLFile"));
    lblRMLFileText_ = new QLabel(central);
    lblRMLFileText_->setObjectName(QStringLiteral("lblRMLFileText"));
    cmdRestoreDefaults_ = new QPushButton(QStringLiteral("&Restore Defaults"), central);
    cmdRestoreDefaults_->setObjectName(QStringLiteral("cmdRestoreDefaults"));
    connect(cmdRestoreDefaults_, &QPushButton::clicked, this, &InstallerWindow::Restore_Defaults);
    status->addWidget(lblChassis, 0, 0);
    status->addWidget(lblChassisText_, 0, 1);
    status->addWidget(lblRMLFile, 0, 2);
    status->addWidget(lblRMLFileText_, 0, 3);
    status->addWidget(cmdRestoreDefaults_, 0, 4);
    status->setColumnStretch(1, 2);
    status->setColumnStretch(3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{lblChassis, lblChassisText_, lblRMLFile, lblRMLFileText_, cmdRestoreDefaults_})
        registerControl(w);

    tabRTF_ = new QTabBar(central);
    tabRTF_->setObjectName(QStringLiteral("tabRTF"));
    tabRTF_->setExpanding(false);
    tabRTF_->setDrawBase(true);
    registerControl(tabRTF_);
    pages_ = new QStackedWidget(central);
    pages_->setObjectName(QStringLiteral("stkPages"));
    pages_->setFrameShape(QFrame::StyledPanel);
    outer->addLayout(status);
    outer->addWidget(tabRTF_);
    outer->addWidget(pages_, 1);
    setCentralWidget(central);

    // Frames per page, in catalogue order: items first, then bonus frames.
    std::vector<std::vector<QWidget*>> onPage(im::kPageCount);
    for (int p = 0; p < im::kPageCount; ++p) {
        auto* page = new QWidget;
        page->setObjectName(arrayName(QStringLiteral("fraTab"), p));
        registerControl(page);
        if (p < im::kPageCount - 1)
            tabRTF_->addTab(im::Page_Caption(static_cast<im::Page>(p)));
    }
    // Index entries kept on the page of their frame come first on that page.
    for (const im::MenuItem& m : im::Menu_Items()) {
        if (m.indexText.isEmpty() || m.indexPage == im::Page::Index)
            continue;
        auto* entry = new IndexEntry(m.indexText);
        entry->setObjectName(arrayName(QStringLiteral("txtIndex"), m.number));
        registerControl(entry);
        onPage[static_cast<std::size_t>(m.indexPage)].push_back(entry);
    }
    for (const im::MenuItem& m : im::Menu_Items()) {
        if (m.frameItem != 0)
            continue; // shown in the frame of another item
        onPage[static_cast<std::size_t>(m.page)].push_back(buildItemFrame(m));
    }
    // Items shown in another item's frame: their controls, then their own mark.
    for (const im::MenuItem& m : im::Menu_Items()) {
        if (m.frameItem == 0)
            continue;
        auto* host = ctl<QGroupBox>(arrayName(QStringLiteral("fraMenuItem"), m.frameItem));
        if (!host)
            continue;
        auto* body = host->findChild<QWidget*>(QStringLiteral("body"));
        buildControls(body, m.controls);
        auto* mark = new QLabel(body);
        mark->setObjectName(arrayName(QStringLiteral("imgDefault"), m.number));
        mark->setPixmap(markPicture());
        mark->setToolTip(kMarkTip);
        mark->hide();
        registerControl(mark);
        if (auto* row = qobject_cast<QBoxLayout*>(body->layout()->itemAt(body->layout()->count() - 1)->layout()))
            row->insertWidget(row->count() - 1, mark);
        else
            body->layout()->addWidget(mark);
    }
    for (const im::BonusFrame& f : im::Bonus_Frames())
        onPage[static_cast<std::size_t>(f.page)].push_back(buildBonusFrame(f));
    const im::BonusFrame& wifi = im::WiFi_Zones_Frame();
    auto* fraWiFi = new QGroupBox(wifi.title);
    fraWiFi->setObjectName(QStringLiteral("fraWiFiZones"));
    fraWiFi->setToolTip(wifi.tooltip);
    registerControl(fraWiFi);
    new QVBoxLayout(fraWiFi);
    fraWiFi->layout()->setContentsMargins(6, 4, 4, 4);
    fraWiFi->layout()->setSpacing(2);
    buildControls(fraWiFi, wifi.controls);
    onPage[static_cast<std::size_t>(wifi.page)].push_back(fraWiFi);

    buildIndexPage();
    for (int p = 1; p < im::kPageCount; ++p) {
        auto* page = ctl<QWidget>(arrayName(QStringLiteral("fraTab"), p));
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
    for (int p = 0; p < im::kPageCount; ++p)
        pages_->addWidget(ctl<QWidget>(arrayName(QStringLiteral("fraTab"), p)));

    connect(tabRTF_, &QTabBar::currentChanged, this, [this](int tab) { Show_Page(tab); });
}

QGroupBox* InstallerWindow::buildItemFrame(const im::MenuItem& item)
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
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
        warning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
        warning->hide();
        registerControl(warning);
        static_cast<QGridLayout*>(frame->layout())->addWidget(warning, 1, 1, Qt::AlignTop | Qt::AlignRight);
    }
    return frame;
}

// Names a frame of an item or a bonus frame and gives it the body its controls go into and,
// at its top right, the hidden picture that marks a value differing from its default.
QWidget* InstallerWindow::buildFrameShell(QGroupBox* frame, const QString& name, const QString& tooltip,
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
    grid->addWidget(body, 0, 0, 2, 1);
    grid->addWidget(mark, 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    return body;
}

QGroupBox* InstallerWindow::buildBonusFrame(const im::BonusFrame& f)
{
    auto* frame = new QGroupBox(f.title);
    QWidget* body = buildFrameShell(frame, arrayName(QStringLiteral("fraBonusItem"), f.frame), f.tooltip,
                                    arrayName(QStringLiteral("imgBonusDefault"), f.frame));
    if (f.frame == 8)
        buildStartIPChannel(body, f);
    else
        buildControls(body, f.controls);
    return frame;
}

// Member `m` of a control array as a control of its own, `name(index)`.
QWidget* InstallerWindow::buildArrayMember(const im::Control& c, const im::Member& m, QWidget* parent)
{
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
void InstallerWindow::buildStartIPChannel(QWidget* body, const im::BonusFrame& f)
{
    auto control = [&f](const char* name) -> const im::Control& {
        for (const im::Control& c : f.controls)
            if (c.name == QLatin1String(name))
                return c;
        Q_UNREACHABLE();
    };
    const im::Control& captions = control("lblSTIPChannel");
    auto caption = [&](int index, QWidget* parent) { return buildArrayMember(captions, captions.members[static_cast<std::size_t>(index)], parent); };
    // Octets with the dot labels of `dots` between them, in one row.
    auto addressRow = [&](const im::Control& octets, const std::vector<QWidget*>& dots, QWidget* parent) {
        auto* row = new QHBoxLayout;
        row->setSpacing(3);
        for (std::size_t k = 0; k < octets.members.size(); ++k) {
            if (k > 0 && k - 1 < dots.size())
                row->addWidget(dots[k - 1]);
            row->addWidget(buildArrayMember(octets, octets.members[k], parent));
        }
        row->addStretch(1);
        return row;
    };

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
    subRow->addWidget(sourceLabels.front());
    subRow->addLayout(addressRow(control("txtSrcSTIPaddr"), {sourceLabels.begin() + 1, sourceLabels.end()}, sub));
    body->layout()->addWidget(sub);
}

// Places the controls of one item or bonus frame into `body` in catalogue order. Small
// controls (labels, boxes, combos, sliders) share a row while it stays narrow; groups,
// lists and sub-frames take rows of their own. A control naming a sub-frame as its parent
// goes into that sub-frame.
void InstallerWindow::buildControls(QWidget* body, const std::vector<im::Control>& controls)
{
    if (!body)
        return;
    // Labels that head members of a group are placed with the group.
    QStringList headings;
    for (const im::Control& c : controls)
        for (const im::Member& m : c.members)
            if (!m.group.isEmpty())
                headings << m.group;

    QHash<QString, QWidget*> subFrames;
    QHash<QWidget*, QHBoxLayout*> openRow;
    QHash<QWidget*, int> rowWidth;
    auto containerOf = [&](const im::Control& c) -> QWidget* {
        if (!c.parent.isEmpty() && subFrames.contains(c.parent))
            return subFrames.value(c.parent);
        return body;
    };
    auto place = [&](QWidget* holder, QWidget* w, bool small) {
        auto* box = static_cast<QVBoxLayout*>(holder->layout());
        if (!small) {
            openRow.remove(holder);
            box->addWidget(w);
            return;
        }
        const int width = w->sizeHint().width();
        QHBoxLayout* row = openRow.value(holder);
        if (!row || rowWidth.value(holder) + width > 300) {
            row = new QHBoxLayout;
            row->setSpacing(4);
            box->addLayout(row);
            openRow.insert(holder, row);
            rowWidth.insert(holder, 0);
        }
        // Keep the row's stretch at its end.
        if (row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem())
            delete row->takeAt(row->count() - 1);
        row->addWidget(w);
        row->addStretch(1);
        rowWidth[holder] += width + 4;
    };

    // Members of an array as controls of their own, `name(index)`.
    auto buildMembers = [&](const im::Control& c, QWidget* parent) {
        std::vector<QWidget*> out;
        for (const im::Member& m : c.members)
            out.push_back(buildArrayMember(c, m, parent));
        return out;
    };
    auto isSmall = [](const im::Control& c) {
        return c.count == 0 && (c.type == ControlType::CheckBox || c.type == ControlType::ComboBox ||
                                c.type == ControlType::TextBox || c.type == ControlType::Slider);
    };
    auto sameHolder = [&](const im::Control& a, const im::Control& b) { return containerOf(a) == containerOf(b); };

    const int count = static_cast<int>(controls.size());
    for (int i = 0; i < count; ++i) {
        const im::Control& c = controls[static_cast<std::size_t>(i)];
        const im::Control* next = i + 1 < count ? &controls[static_cast<std::size_t>(i + 1)] : nullptr;
        if (c.type == ControlType::Label && headings.contains(c.caption))
            continue; // built with its group
        QWidget* holder = containerOf(c);
        if (c.type == ControlType::SubFrame) {
            auto* sub = new QGroupBox(c.caption, holder);
            sub->setObjectName(c.name);
            sub->setToolTip(c.tooltip);
            auto* lay = new QVBoxLayout(sub);
            lay->setContentsMargins(6, 2, 4, 4);
            lay->setSpacing(2);
            registerControl(sub);
            subFrames.insert(c.name, sub);
            place(holder, sub, false);
            continue;
        }
        if (c.type == ControlType::Slider) {
            // The end labels (captioned with the slider's ends) beside it, a row of range
            // labels spread beneath it.
            auto* strip = new QWidget(holder);
            auto* grid = new QGridLayout(strip);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(0);
            grid->addWidget(buildControl(c, strip), 0, 1);
            while (i + 1 < count) {
                const im::Control& n = controls[static_cast<std::size_t>(i + 1)];
                if (!sameHolder(n, c) || n.type != ControlType::Label)
                    break;
                if (n.count == 0 && (n.caption == QString::number(c.minimum) || n.caption == QString::number(c.maximum))) {
                    grid->addWidget(buildControl(n, strip), 0, n.caption == QString::number(c.minimum) ? 0 : 2);
                } else if (n.count == 3) {
                    auto* range = new QWidget(strip);
                    auto* lay = new QHBoxLayout(range);
                    lay->setContentsMargins(0, 0, 0, 0);
                    const std::vector<QWidget*> labels = buildMembers(n, range);
                    for (std::size_t k = 0; k < labels.size(); ++k) {
                        if (k > 0)
                            lay->addStretch(1);
                        lay->addWidget(labels[k]);
                    }
                    grid->addWidget(range, 1, 1);
                } else {
                    break;
                }
                ++i;
            }
            grid->setColumnStretch(3, 1);
            place(holder, strip, false);
            continue;
        }
        if (c.count > 0 && next && next->count == c.count && next->type == ControlType::Label &&
            c.type != ControlType::TextBox && sameHolder(*next, c)) {
            // An array of boxes with an array of captions: each caption above its box.
            auto* strip = new QWidget(holder);
            auto* grid = new QGridLayout(strip);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(6);
            grid->setVerticalSpacing(1);
            const std::vector<QWidget*> boxes = buildMembers(c, strip);
            const std::vector<QWidget*> captions = buildMembers(*next, strip);
            for (std::size_t k = 0; k < boxes.size(); ++k) {
                grid->addWidget(captions[k], 0, static_cast<int>(k));
                grid->addWidget(boxes[k], 1, static_cast<int>(k));
            }
            grid->setColumnStretch(static_cast<int>(boxes.size()), 1);
            ++i;
            place(holder, strip, false);
            continue;
        }
        if (c.count > 0) {
            // An array in one row. Address boxes take the label array that follows them
            // between them: dots between the boxes, or a caption before each box.
            auto* strip = new QWidget(holder);
            auto* lay = new QHBoxLayout(strip);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(3);
            const std::vector<QWidget*> members = buildMembers(c, strip);
            std::vector<QWidget*> between;
            if (c.type == ControlType::TextBox && next && sameHolder(*next, c) && next->type == ControlType::Label &&
                (next->count == c.count - 1 || next->count == c.count)) {
                between = buildMembers(*next, strip);
                ++i;
            }
            const bool before = static_cast<int>(between.size()) == c.count;
            for (std::size_t k = 0; k < members.size(); ++k) {
                if (before)
                    lay->addWidget(between[k]);
                else if (k > 0 && k - 1 < between.size())
                    lay->addWidget(between[k - 1]);
                lay->addWidget(members[k]);
            }
            lay->addStretch(1);
            place(holder, strip, false);
            continue;
        }
        if (c.type == ControlType::Label && next && next->count == 0 &&
            ((isSmall(*next) && next->type != ControlType::Slider) || next->type == ControlType::Label) &&
            !headings.contains(next->caption) && sameHolder(*next, c)) {
            // A caption and the box it names stay on one row.
            auto* pair = new QWidget(holder);
            auto* lay = new QHBoxLayout(pair);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(4);
            lay->addWidget(buildControl(c, pair));
            lay->addWidget(buildControl(*next, pair));
            ++i;
            place(holder, pair, true);
            continue;
        }
        QWidget* w = buildControl(c, holder);
        place(holder, w, c.type == ControlType::Label || isSmall(c));
    }
    // Labels heading group members that no control of this frame stands for are built
    // with the group (buildControl); those that are controls of their own are registered
    // there under their name.
    for (const im::Control& c : controls) {
        if (c.type != ControlType::Label || !headings.contains(c.caption))
            continue;
        for (QLabel* l : body->findChildren<QLabel*>())
            if (l->objectName().isEmpty() && l->text() == c.caption) {
                l->setObjectName(c.name);
                l->setToolTip(c.tooltip);
                registerControl(l);
                break;
            }
    }
}

QWidget* InstallerWindow::buildControl(const im::Control& c, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (c.type) {
    case ControlType::OptionGroup:
    case ControlType::CheckGroup: {
        const bool options = c.type == ControlType::OptionGroup;
        auto* holder = new QWidget(parent);
        holder->setObjectName(c.name + QStringLiteral("_members"));
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(1);
        auto* bg = new QButtonGroup(this);
        bg->setObjectName(c.name);
        bg->setExclusive(options);
        groups_.insert(c.name, bg);
        // Long groups go into two columns; a heading starts a new run of members.
        const int n = static_cast<int>(c.members.size());
        const int perColumn = n > 6 ? (n + 1) / 2 : n;
        int row = 0, col = 0, inColumn = 0;
        QString lastGroup;
        for (const im::Member& m : c.members) {
            if (m.group != lastGroup && !m.group.isEmpty()) {
                if (inColumn > 0 && n > 6) {
                    ++col;
                    row = 0;
                    inColumn = 0;
                }
                grid->addWidget(new QLabel(m.group, holder), row++, col);
                lastGroup = m.group;
            } else if (inColumn >= perColumn && lastGroup.isEmpty()) {
                ++col;
                row = 0;
                inColumn = 0;
            }
            QAbstractButton* b = options ? static_cast<QAbstractButton*>(new QRadioButton(m.caption, holder))
                                         : static_cast<QAbstractButton*>(new QCheckBox(m.caption, holder));
            b->setObjectName(arrayName(c.name, m.index));
            b->setToolTip(m.tooltip.isEmpty() ? c.tooltip : m.tooltip);
            bg->addButton(b, m.index);
            registerControl(b);
            grid->addWidget(b, row++, col);
            ++inColumn;
        }
        grid->setColumnStretch(col + 1, 1);
        return holder;
    }
    case ControlType::CheckBox:
        w = new QCheckBox(c.caption, parent);
        break;
    case ControlType::ComboBox: {
        auto* cbo = new DropDownCombo(parent); // tells before its list opens (#99)
        for (const im::Entry& e : c.entries)
            cbo->addItem(e.text, e.data);
        openAsList(cbo); // lists of hundreds of numbers open at about 20 rows
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        w = cbo;
        break;
    }
    case ControlType::ListBox:
    case ControlType::CheckList: {
        auto* lst = new QListWidget(parent);
        for (const im::Entry& e : c.entries) {
            auto* it = new QListWidgetItem(e.text, lst);
            it->setData(Qt::UserRole, e.data);
            if (c.type == ControlType::CheckList)
                it->setCheckState(Qt::Unchecked);
        }
        const int rows = std::clamp(static_cast<int>(c.entries.size()), 3, 8);
        lst->setFixedHeight(rows * lst->fontMetrics().height() + 8);
        w = lst;
        break;
    }
    case ControlType::Slider: {
        auto* sld = new QSlider(Qt::Horizontal, parent);
        sld->setRange(c.minimum, c.maximum);
        sld->setSingleStep(c.smallStep);
        sld->setPageStep(c.largeStep);
        if (c.tickInterval > 0) {
            sld->setTickInterval(c.tickInterval);
            sld->setTickPosition(QSlider::TicksBelow);
        }
        sld->setMinimumWidth(160);
        w = sld;
        break;
    }
    case ControlType::TextBox: {
        auto* txt = new QLineEdit(c.caption, parent);
        if (c.maxLength > 0) {
            txt->setMaxLength(c.maxLength);
            txt->setMaximumWidth(txt->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (c.maxLength + 1) + 12);
        }
        if (c.password)
            txt->setEchoMode(QLineEdit::Password);
        w = txt;
        break;
    }
    case ControlType::ListView: {
        auto* lvw = new QTreeWidget(parent);
        lvw->setColumnCount(static_cast<int>(c.columns.size()));
        lvw->setHeaderHidden(true);
        lvw->setRootIsDecorated(false);
        lvw->setFixedHeight(lvw->fontMetrics().height() * 6 + 8);
        w = lvw;
        break;
    }
    case ControlType::SubFrame:
        w = new QGroupBox(c.caption, parent);
        break;
    case ControlType::Label:
        w = new QLabel(c.caption, parent);
        break;
    }
    w->setObjectName(c.name);
    w->setToolTip(c.tooltip);
    registerControl(w);
    return w;
}

void InstallerWindow::buildIndexPage()
{
    auto* page = ctl<QWidget>(arrayName(QStringLiteral("fraTab"), 0));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    std::vector<IndexEntry*> entries;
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
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        IndexEntry* e = entries[static_cast<std::size_t>(i)];
        e->setMargin(2);
        e->setCursor(Qt::PointingHandCursor);
        Set_Entry_Look(e, EntryLook::Inactive);
        registerControl(e);
        grid->addWidget(e, i % rows, i / rows);
    }
    grid->setRowStretch(rows, 1);

    // Every entry, wherever it sits, leads to the page of its frame.
    for (const im::MenuItem& m : im::Menu_Items()) {
        auto* entry = qobject_cast<IndexEntry*>(indexEntry(m.number));
        if (!entry)
            continue;
        Set_Entry_Look(entry, EntryLook::Inactive);
        entry->setCursor(Qt::PointingHandCursor);
        entry->setMargin(2);
        // Inert items have no page to lead to; the others go to the page of their frame.
        const im::MenuItem* host = m.frameItem ? im::Find_Menu_Item(m.frameItem) : &m;
        if (m.handler == im::Handler::Inert || !host || host->page == im::Page::MpiIo)
            continue;
        const int tab = static_cast<int>(host->page);
        connect(entry, &IndexEntry::clicked, this, [this, tab] { Index_Clicked(tab); });
    }
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        if (std::find(std::begin(kBonusEntriesWithoutPage), std::end(kBonusEntriesWithoutPage), f.frame) !=
            std::end(kBonusEntriesWithoutPage))
            continue;
        const int tab = static_cast<int>(f.page);
        connect(qobject_cast<IndexEntry*>(bonusIndexEntry(f.frame)), &IndexEntry::clicked, this,
                [this, tab] { Index_Clicked(tab); });
    }
    connect(wifi, &IndexEntry::clicked, this, [this] { Index_Clicked(static_cast<int>(im::Page::Lan)); });
}

void InstallerWindow::Set_Entry_Background(QLabel* entry, EntryLook look)
{
    if (!entry)
        return;
    QPalette pal = entry->palette();
    pal.setColor(QPalette::Window, look == EntryLook::Active ? kActiveBack
                                   : look == EntryLook::Inactive ? kInactiveBack
                                                                 : kMarkedBack);
    entry->setPalette(pal);
    entry->setAutoFillBackground(true);
}

void InstallerWindow::Set_Entry_Text_Colour(QLabel* entry, EntryLook look)
{
    if (!entry)
        return;
    QPalette pal = entry->palette();
    // The inactive text is the grey of the application's workspace.
    pal.setColor(QPalette::WindowText, look == EntryLook::Inactive ? QApplication::palette().color(QPalette::Dark)
                                                                   : QApplication::palette().color(QPalette::WindowText));
    entry->setPalette(pal);
}

void InstallerWindow::Set_Entry_Look(QLabel* entry, EntryLook look)
{
    Set_Entry_Background(entry, look);
    Set_Entry_Text_Colour(entry, look);
}

bool InstallerWindow::Entry_Has_Background(const QLabel* entry, EntryLook look)
{
    if (!entry)
        return false;
    const QColor c = entry->palette().color(QPalette::Window);
    return c == (look == EntryLook::Active ? kActiveBack : look == EntryLook::Inactive ? kInactiveBack : kMarkedBack);
}

void InstallerWindow::Show_Page(int page)
{
    if (auto* w = ctl<QWidget>(arrayName(QStringLiteral("fraTab"), page)))
        pages_->setCurrentWidget(w);
    // The panel's access-code box stands in for "JXQ Disable" each time the page is shown.
    if (page == static_cast<int>(im::Page::StbIo) && !partUnsupported(113)) {
        setShown(QStringLiteral("chkJXQDisable"), false);
        setShown(QStringLiteral("txtJXQDisable"), true);
    }
}

void InstallerWindow::Index_Clicked(int tab)
{
    if (tabRTF_->currentIndex() == tab)
        Show_Page(tab);
    else
        tabRTF_->setCurrentIndex(tab);
}

// The lists of the window's own design, filled when it opens.
void InstallerWindow::fillStartLists()
{
    // The back-light levels depend on the chassis.
    if (auto* cbo = ctl<QComboBox>(QStringLiteral("cboBacklight"))) {
        cbo->clear();
        for (const im::Entry& e : im::Backlight_Entries(s_.profile.ChassisID, s_.profile.PTCNVRAMver))
            cbo->addItem(e.text, e.data);
    }
    for (const QString& name : {QStringLiteral("txtSTIPaddr"), QStringLiteral("txtSrcSTIPaddr"), QStringLiteral("txtVantixIPaddr")})
        for (int i = 0; i < 4; ++i)
            if (auto* t = qobject_cast<QLineEdit*>(member(name, i)))
                t->setText(QStringLiteral("0"));
    if (auto* t = ctl<QLineEdit>(QStringLiteral("txtSTPortAddr")))
        t->setText(QStringLiteral("0"));
    if (auto* t = ctl<QLineEdit>(QStringLiteral("txtSTProgNum")))
        t->setText(QStringLiteral("1"));
    if (auto* t = ctl<QLineEdit>(QStringLiteral("txtVantixPortNum")))
        t->setText(QStringLiteral("0"));
    if (auto* f = ctl<QWidget>(QStringLiteral("fraBonusItem(6)")))
        f->raise();
}

void InstallerWindow::Window_Start()
{
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);
    s_.shell.Switching_Install = false;
    loader.IM_Controls_Ready = false;
    loader.Bonus_Controls_Ready = false;

    fillStartLists();
    Enable_WiFi_Section();

    Check_Install_Status();
    Clear_BonusControl_Value();
    if (!s_.profile.BonusTemplate.isEmpty())
        Load_BonusControl_Value();
    Load_IMControl_Value();
    tabRTF_->setCurrentIndex(0);
    Show_Page(0);

    // The whole window fits a 1024 x 768 screen with a task bar and the window's frame.
    fitOnScreen(this, QSize(1000, 690));
}

void InstallerWindow::New_Profile()
{
    if (!May_Clear_Working_Data(s_, Clearing::WorkingStore))
        return;
    Reset_All(s_);
    Reload_After_File_Command();
}

void InstallerWindow::Open_Profile()
{
    if (!nav_.Open_Project())
        return;
    s_.profile.WiFiZones = false;
    Reload_After_File_Command();
}

// After New or Open the store holds another profile (or none): the status line, the Wi-Fi
// section and the bonus frames are reset, then the items are loaded. The bonus values are
// not loaded here; their frames stay cleared until the window opens again or the defaults
// are restored.
void InstallerWindow::Reload_After_File_Command()
{
    // Opening an unregistered chassis switches marking off (and a registered one back on).
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);
    Check_Install_Status();
    Reset_WiFi_Controls();
    Enable_WiFi_Section();
    Clear_BonusControl_Value();
    // The Wi-Fi zone list and the bonus frames' own steps after New and Open come here.
    Load_IMControl_Value();
}

void InstallerWindow::Check_Install_Status()
{
    const InstallStatus status = tavro::Check_Install_Status(s_);
    lblChassisText_->setText(status.chassisText);
    lblRMLFileText_->setText(status.projectTitle);
    mnuNew_->setEnabled(status.newEnabled);
    cmdRestoreDefaults_->setEnabled(status.restoreEnabled);
}

void InstallerWindow::closeEvent(QCloseEvent* e)
{
    e->setAccepted(nav_.Close_Main_Window(s_.shell.Switching_Install));
}

} // namespace tavro
