// The bonus frames: putting the working `Bonus` rows into their controls, their marks, and
// the handlers that store what the installer types, clicks or slides.
#include "installer/BonusMarks.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileText.h"
#include "installer/ProfileWords.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/EventHook.h"
#include "kit/ui/AddressBoxes.h"
#include "installer/ItemDecoding.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

#include <map>

namespace tavro {

namespace {

const QString kInvalidEntry = QStringLiteral("Invalid Entry");

// A number box's text read as its leading number: empty text (or text that does not start
// with a digit) reads 0, and a number too long to matter reads as more than any limit.
long long leadingNumber(const QString& text)
{
    long long n = 0;
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > 127)
            break;
        n = std::min(n * 10 + (c.unicode() - '0'), 10'000'000LL);
    }
    return n;
}

bool isDigitKey(const QKeyEvent* e)
{
    return e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9;
}

using Key = std::pair<int, int>;

} // namespace

// A number box of the bonus frames: the rows its number goes to and the check after it.
struct NumberBoxSpec {
    QString name;           // objectName
    int limit = 255;
    QString message;        // shown for a number above the limit
    std::vector<Key> high;  // an octet's row, or the rows of a two-byte number's high byte
    std::vector<Key> low;   // the rows of its low byte (none for an octet)
    Key check;              // the frame's first row, whose default check follows
    int moveOnAt = 0;       // text length after which a digit moves the focus on; 0: never
};

const QString kOctetMessage = QStringLiteral("A valid Octet is from 0 to 255.");
const QString kPortMessage = QStringLiteral("A valid Port Address is from 0 to 65535.");
const QString kProgramMessage = QStringLiteral("A valid Program Number is from 0 to 65535.");

namespace {

std::vector<NumberBoxSpec> numberBoxes()
{
    std::vector<NumberBoxSpec> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back({arrayName(QStringLiteral("txtSTIPaddr"), i), 255, kOctetMessage, {{3, i + 1}}, {}, {3, 1}, 3});
        boxes.push_back({arrayName(QStringLiteral("txtSrcSTIPaddr"), i), 255, kOctetMessage, {{3, i + 10}}, {}, {3, 1}, 3});
        boxes.push_back({arrayName(QStringLiteral("txtVantixIPaddr"), i), 255, kOctetMessage, {{2, i + 2}}, {}, {2, 2}, 3});
    }
    boxes.push_back({QStringLiteral("txtSTPortAddr"), 65535, kPortMessage, {{3, 5}}, {{3, 6}}, {3, 1}, 5});
    boxes.push_back({QStringLiteral("txtSTProgNum"), 65535, kProgramMessage, {{3, 7}}, {{3, 8}}, {3, 1}, 0});
    boxes.push_back({QStringLiteral("txtVantixPortNum"), 65535, kPortMessage, {{2, 6}, {8, 1}}, {{2, 7}, {8, 2}}, {2, 6}, 0});
    return boxes;
}

// The rows that hold one setting in each category layout, in the order they are written.
const std::vector<Key> kWakeRows = {{1, 1}, {5, 1}, {7, 2}};
const std::vector<Key> kAudioRows = {{1, 2}, {5, 2}, {7, 3}};
const std::vector<Key> kVideoRows = {{1, 3}, {5, 3}, {7, 4}};
const std::vector<Key> kPCRRows = {{1, 4}, {5, 4}, {7, 5}};
const std::vector<Key> kIGMPRows = {{5, 5}, {7, 6}};
const std::vector<Key> kMediaShareRows = {{5, 6}, {7, 7}};

// The offset sliders with the labels of their range.
struct OffsetSlider {
    const char* slider;
    const char* range;
    const std::vector<Key>* rows;
};
const OffsetSlider kOffsetSliders[] = {{"sldAudioOffset", "lblAudRange", &kAudioRows},
                                       {"sldVideoOffset", "lblVidRange", &kVideoRows},
                                       {"sldPCROffset", "lblPCRRange", &kPCRRows}};

constexpr int kMediaShares = 5;

} // namespace

// ---------------------------------------------------------------- rows and controls

QString InstallerWindow::Get_Bonus_Control(int category, int position) const
{
    return Bonus_Control(category, position);
}

// The label beside an offset slider that shows its value.
static QLabel* offsetLabel(QSlider* sld)
{
    return sld->parentWidget() ? sld->parentWidget()->findChild<QLabel*>(sld->objectName() + QStringLiteral("Value"))
                               : nullptr;
}

// Shows an offset slider's position as the value the TV works with, ten times the
// position: beside the slider, as its tip, and beside the thumb while it is dragged.
void InstallerWindow::Show_Offset_Text(QSlider* sld, int position)
{
    if (!sld)
        return;
    const QString text = QString::number(position * 10);
    sld->setToolTip(text);
    if (QLabel* l = offsetLabel(sld))
        l->setText(text);
    if (sld->isSliderDown())
        QToolTip::showText(QCursor::pos(), text, sld);
}

// Puts the label that shows an offset slider's value right of the slider, in the grid the
// slider sits in.
static void addOffsetLabel(QSlider* sld)
{
    auto* grid = sld->parentWidget() ? qobject_cast<QGridLayout*>(sld->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(sld) : -1;
    if (at < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    if (grid->itemAtPosition(row, column + columns))
        return;
    auto* shown = new QLabel(QStringLiteral("0"), sld->parentWidget());
    shown->setObjectName(sld->objectName() + QStringLiteral("Value"));
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(QStringLiteral("-5000")));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(shown, row, column + columns);
}

void InstallerWindow::setBoxText(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    box->setText(text);
    acceptedText_.insert(box, text);
}

bool InstallerWindow::placeholderKeyPress(QLineEdit* box, const QKeyEvent* k, const QString& placeholder, char16_t lowest)
{
    const QString t = k->text();
    if (!t.isEmpty()) {
        const char16_t c = t.front().unicode();
        if (c > 127 || (c >= 32 && c < lowest))
            return true;
    }
    if (box->text() == placeholder && isEditKey(k, lowest))
        setBoxText(box, QString());
    return false;
}

// Every bonus frame blank and disabled: the chassis' frame caption, the inactive look, the
// mark hidden, each control emptied and disabled. The values come back with
// Load_BonusControl_Value.
void InstallerWindow::Clear_BonusControl_Value()
{
    for (const BonusRow& row : Read_Bonus_Rows(s_)) {
        const int f = row.Frame;
        if (row.FrameNum) {
            QLabel* entry = bonusIndexEntry(f);
            if (row.Caption) {
                if (auto* frame = ctl<QGroupBox>(arrayName(QStringLiteral("fraBonusItem"), f)))
                    frame->setTitle(*row.Caption);
                if (entry)
                    entry->setText(im::Plain_Caption(*row.Caption));
            }
            Set_Entry_Look(entry, EntryLook::Inactive);
            setEnabled(arrayName(QStringLiteral("fraBonusItem"), f), false);
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
        }
        if (row.objName.isEmpty())
            continue;
        const QString name = Get_Bonus_Control(row.CategoryID, row.CateNum);
        const QString kind = row.objName.left(3);
        if (name.isEmpty())
            continue;
        if (kind == QLatin1String("opt")) {
            // A previous chassis' captions give way to the built-in ones.
            if (const im::Control* c = im::Find_Control(name))
                for (const im::Member& m : c->members)
                    if (auto* b = qobject_cast<QAbstractButton*>(member(name, m.index)))
                        b->setText(m.caption);
            Set_Option_State(QStringLiteral("disable"), name);
            if (f == 1) {
                setEnabled(QStringLiteral("fraWakeFrame"), false);
                Set_Option_State(QStringLiteral("disable"), QStringLiteral("optMagicPacket"));
                setEnabled(QStringLiteral("fraMagicPacket"), false);
            } else if (f == 12) {
                setEnabled(QStringLiteral("fraWiFiMagicPacket"), false);
            }
        } else if (kind == QLatin1String("sld")) {
            const QString part = row.objName.mid(3, 3);
            const QString range = part == QLatin1String("Aud")   ? QStringLiteral("lblAudRange")
                                  : part == QLatin1String("Vid") ? QStringLiteral("lblVidRange")
                                                                 : QStringLiteral("lblPCRRange");
            for (int i = 0; i < 3; ++i)
                setEnabled(arrayName(range, i), false);
            if (auto* sld = ctl<QSlider>(name)) {
                const QSignalBlocker quiet(sld);
                sld->setValue(0);
                sld->setEnabled(false);
                Show_Offset_Text(sld, 0);
            }
        } else if (kind == QLatin1String("txt")) {
            auto* box = ctl<QLineEdit>(name);
            if (row.objName == QLatin1String("txtVantixIPaddr0"))
                for (int i = 0; i < 3; ++i)
                    setEnabled(arrayName(QStringLiteral("lblVantixIPdot"), i), false);
            if (row.objName == QLatin1String("txtSrcSTIPaddr0")) {
                setEnabled(QStringLiteral("fraIGMPv3"), false);
                for (int i = 0; i < 4; ++i)
                    setEnabled(arrayName(QStringLiteral("lblSourceAddr"), i), false);
            }
            setBoxText(box, f == 13                                          ? kDomainPlaceholder
                            : row.objName == QLatin1String("txtSTProgNum") ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
            if (box)
                box->setEnabled(false);
        } else if (kind == QLatin1String("cbo")) {
            if (f == 10) {
                for (int k = 0; k < kMediaShares; ++k) {
                    if (auto* cbo = qobject_cast<QComboBox*>(member(name, k))) {
                        cbo->setCurrentIndex(0);
                        cbo->setEnabled(false);
                        cbo->show();
                    }
                    if (QWidget* l = member(QStringLiteral("lblMediaShare"), k)) {
                        l->setEnabled(false);
                        l->show();
                    }
                }
            } else {
                setEnabled(name, false);
            }
        } else if (kind == QLatin1String("lst")) {
            if (auto* lst = ctl<QListWidget>(name)) {
                const QSignalBlocker quiet(lst);
                lst->clear();
                lst->setEnabled(false);
            }
        }
    }
}

// Shows the values of the categories the chassis' bonus template marks as valid, each
// row in the control that shows its setting.
void InstallerWindow::Load_BonusControl_Value()
{
    loader.Bonus_Controls_Shown = false;
    loader.Bonus_Controls_Ready = false;
    loader.Source_Address_Supported = false;
    const bool apply = s_.profile.Apply_Defaults;
    const std::vector<Key> keys = Bonus_Template_Keys(s_);
    std::vector<BonusRow> rows = Read_Bonus_Rows(s_);
    std::map<Key, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(Key{rows[i].CategoryID, rows[i].CateNum}, i);
    auto working = [&](std::size_t k) -> BonusRow* {
        if (k >= keys.size())
            return nullptr;
        const auto it = at.find(keys[k]);
        return it == at.end() ? nullptr : &rows[it->second];
    };

    std::vector<Key> defaulted;
    // A pending request for defaults writes every row of a valid category, including the
    // low bytes that are shown with their high byte.
    auto takeDefault = [&](BonusRow& row) {
        if (!apply)
            return;
        row.CateVal = row.CateDefault;
        defaulted.emplace_back(row.CategoryID, row.CateNum);
    };
    auto valueOf = [](const BonusRow& row) { return row.CateVal.value_or(row.CateDefault.value_or(0)); };

    std::optional<int> invalidCategory;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (invalidCategory && keys[k].first == *invalidCategory)
            continue;
        BonusRow* row = working(k);
        if (!row)
            continue;
        if (!row->ValidCategory) {
            invalidCategory = row->CategoryID;
            continue;
        }
        invalidCategory.reset();
        takeDefault(*row);
        if (!row->CateActive)
            continue;
        const int f = row->Frame;
        if (row->FrameNum)
            Set_Entry_Look(bonusIndexEntry(f), EntryLook::Active);
        int value = valueOf(*row);
        const QString name = row->objName.isEmpty() ? QString() : Get_Bonus_Control(row->CategoryID, row->CateNum);
        const QString kind = row->objName.left(3);

        if (name.isEmpty()) {
            // No control of its own.
        } else if (kind == QLatin1String("opt")) {
            Set_Option_Captions(name, row->OptCaption);
            Set_Option_State(QStringLiteral("refresh"), name);
            const bool outside = Hide_Disabled_Options(name, row->OptDisable);
            if (f == 1) {
                // The value holds the wake-up frame in its low nibble, the magic packet in its
                // high nibble; a chassis without magic packets has no second group.
                setEnabled(QStringLiteral("fraWakeFrame"), true);
                if (auto* b = qobject_cast<QAbstractButton*>(member(name, value & 15)))
                    b->setChecked(true);
                const QString magic = QStringLiteral("optMagicPacket");
                Set_Option_State(QStringLiteral("refresh"), magic);
                setShown(QStringLiteral("fraMagicPacket"), true);
                if (outside) {
                    for (int i = 0; i < 3; ++i)
                        if (QWidget* m = member(magic, i))
                            m->hide();
                    setShown(QStringLiteral("fraMagicPacket"), false);
                } else {
                    setEnabled(QStringLiteral("fraMagicPacket"), true);
                    if (auto* b = qobject_cast<QAbstractButton*>(member(magic, (value & 240) / 16)))
                        b->setChecked(true);
                }
            } else {
                if (f == 12)
                    setEnabled(QStringLiteral("fraWiFiMagicPacket"), true);
                Set_Option_Value(value, name, row->OptDisable);
            }
        } else if (kind == QLatin1String("cbo")) {
            if (f == 10) {
                for (int k2 : Option_Numbers(row->OptDisable)) {
                    if (QWidget* m = member(name, k2))
                        m->hide();
                    if (QWidget* l = member(QStringLiteral("lblMediaShare"), k2))
                        l->hide();
                }
                for (int b = 0; b < kMediaShares; ++b) {
                    if (auto* cbo = qobject_cast<QComboBox*>(member(name, b))) {
                        cbo->setEnabled(true);
                        cbo->setCurrentIndex((value >> b) & 1);
                    }
                    if (QWidget* l = member(QStringLiteral("lblMediaShare"), b))
                        l->setEnabled(true);
                }
            } else if (auto* cbo = ctl<QComboBox>(name)) {
                cbo->setEnabled(true);
                cbo->setCurrentIndex(value >= 0 && value < cbo->count() ? value : -1);
            }
        } else if (kind == QLatin1String("sld")) {
            const QString part = row->objName.mid(3, 3);
            const QString range = part == QLatin1String("Aud")   ? QStringLiteral("lblAudRange")
                                  : part == QLatin1String("Vid") ? QStringLiteral("lblVidRange")
                                                                 : QStringLiteral("lblPCRRange");
            if (auto* sld = ctl<QSlider>(name)) {
                const QSignalBlocker quiet(sld);
                sld->setValue(value);
                Show_Offset_Text(sld, value);
                sld->setEnabled(true);
            }
            for (int i = 0; i < 3; ++i)
                setEnabled(arrayName(range, i), true);
        } else if (kind == QLatin1String("txt")) {
            auto* box = ctl<QLineEdit>(name);
            QString text = QString::number(value);
            // The port and program number are two rows: high byte, then low byte.
            const bool twoRows = f == 7 || (f == 8 && (row->CateNum == 5 || row->CateNum == 7));
            if (twoRows) {
                if (BonusRow* next = working(k + 1); next && next->CategoryID == row->CategoryID) {
                    takeDefault(*next);
                    text = QString::number(256 * (value & 255) + (valueOf(*next) & 255));
                    ++k;
                }
            }
            if (f == 8 && row->CateNum == 10)
                loader.Source_Address_Supported = true;
            if (f == 13)
                text = row->CateTxt && !row->CateTxt->isEmpty() ? *row->CateTxt : box ? box->text() : QString();
            setBoxText(box, text);
            if (box)
                box->setEnabled(true);
        } else if (kind == QLatin1String("lst")) {
            if (auto* lst = ctl<QListWidget>(name)) {
                const QSignalBlocker quiet(lst);
                auto* entry = new QListWidgetItem(row->OptCaption, lst);
                entry->setData(Qt::UserRole, row->CateNum);
                entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
                entry->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
                lst->setCurrentRow(-1);
                lst->setEnabled(true);
                // Up to eight apps show without scrolling.
                lst->setFixedHeight(std::clamp(lst->count(), 3, 8) * lst->sizeHintForRow(0) + 2 * lst->frameWidth() + 4);
            }
        }
        loader.Bonus_Controls_Shown = true;
        setEnabled(arrayName(QStringLiteral("fraBonusItem"), f), true);
    }
    Apply_Bonus_Defaults(s_, defaulted);

    if (s_.profile.Bonus_Loaded) {
        loader.Apps_Changed_Count = 0;
        Check_CateDefault(0, 0);
    }
    loader.Bonus_Controls_Ready = true;
    s_.profile.Apply_Defaults = false;
}

// ---------------------------------------------------------------- marks

void InstallerWindow::Show_Bonus_Mark(int frame, bool differs, bool onlyWhenShowing)
{
    QWidget* mark = control(arrayName(QStringLiteral("imgBonusDefault"), frame));
    QLabel* entry = bonusIndexEntry(frame);
    if (differs) {
        if (mark)
            mark->show();
        Set_Entry_Background(entry, EntryLook::Marked);
    } else if (!onlyWhenShowing || (mark && !mark->isHidden())) {
        if (mark)
            mark->hide();
        Set_Entry_Background(entry, EntryLook::Active);
    }
}

// Marks the frame of one changed row (the frame's first row), or every frame (category 0).
void InstallerWindow::Check_CateDefault(int category, int position)
{
    if (!loader.Bonus_Controls_Shown || !s_.profile.Bonus_Defaults_Ready)
        return;
    const bool marking = mnuMarkNonDefault_->isChecked();
    const std::vector<BonusRow> rows = Read_Bonus_Rows(s_);
    const int chassis = s_.profile.ChassisID;

    if (category != 0) {
        std::size_t i = 0;
        while (i < rows.size() && !(rows[i].CategoryID == category && rows[i].CateNum == position))
            ++i;
        if (i == rows.size() || !rows[i].FrameNum || !rows[i].CateActive)
            return;
        const int f = *rows[i].FrameNum;
        if (marking) {
            bool differs = false;
            if (f == 11) {
                // Counted afresh from the rows, so a check that repeats cannot drift the count.
                loader.Apps_Changed_Count = Apps_Changed(rows);
                differs = loader.Apps_Changed_Count != 0;
            } else {
                differs = Bonus_Frame_Differs(rows, i, chassis);
            }
            Show_Bonus_Mark(f, differs, false);
        } else {
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
            Set_Entry_Background(bonusIndexEntry(f), EntryLook::Active);
        }
        Set_Entry_Text_Colour(bonusIndexEntry(f), EntryLook::Active);
        return;
    }

    loader.Apps_Changed_Count = 0;
    Walk_Bonus_Frames(rows, [&](std::size_t i, int f) {
        if (!marking) {
            setShown(arrayName(QStringLiteral("imgBonusDefault"), f), false);
            Set_Entry_Background(bonusIndexEntry(f), EntryLook::Active);
            return;
        }
        Show_Bonus_Mark(f, Bonus_Frame_Differs_Counting(rows, i, f), true);
    });
}

// Runs `visit` for each row of the bonus template that has its own frame in the working
// rows and is active, with the row's position in `rows` and its frame.
void InstallerWindow::Walk_Bonus_Frames(const std::vector<BonusRow>& rows,
                                        const std::function<void(std::size_t, int)>& visit)
{
    std::map<Key, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(Key{rows[i].CategoryID, rows[i].CateNum}, i);
    for (const Key& key : Bonus_Template_Keys(s_)) {
        const auto it = at.find(key);
        if (it == at.end())
            continue;
        const BonusRow& row = rows[it->second];
        if (!row.FrameNum || !row.CateActive)
            continue;
        visit(it->second, *row.FrameNum);
    }
}

// Whether the frame differs, in a walk over every frame: each differing app row adds to
// Apps_Changed_Count, and the apps' frame differs once any has.
bool InstallerWindow::Bonus_Frame_Differs_Counting(const std::vector<BonusRow>& rows, std::size_t i, int frame)
{
    if (frame != 11)
        return Bonus_Frame_Differs(rows, i, s_.profile.ChassisID);
    if (Bonus_Row_Differs(rows[i]))
        ++loader.Apps_Changed_Count;
    return loader.Apps_Changed_Count != 0;
}

// The bonus half of the "Mark when NOT the default" toggle (the check's new state).
void InstallerWindow::Toggle_Bonus_Marks(bool on)
{
    if (s_.profile.BonusTemplate.isEmpty())
        return;
    const std::vector<BonusRow> rows = Read_Bonus_Rows(s_);
    if (on)
        loader.Apps_Changed_Count = 0;
    Walk_Bonus_Frames(rows, [&](std::size_t i, int f) {
        QWidget* mark = control(arrayName(QStringLiteral("imgBonusDefault"), f));
        QLabel* entry = bonusIndexEntry(f);
        if (!on) {
            if (mark && !mark->isHidden()) {
                mark->hide();
                Set_Entry_Background(entry, EntryLook::Active);
            }
        } else if (!Entry_Has_Background(entry, EntryLook::Inactive) && Bonus_Frame_Differs_Counting(rows, i, f)) {
            if (mark)
                mark->show();
            Set_Entry_Background(entry, EntryLook::Marked);
        }
    });
}

// ---------------------------------------------------------------- handlers

// Writes one bonus value to each row that holds the setting, each followed by its own
// default check when `checkEach`. Returns false when a row refused the value.
bool InstallerWindow::Store_Bonus(const std::vector<std::pair<int, int>>& keys, int value, bool checkEach)
{
    for (const auto& [category, position] : keys) {
        bool taken = false;
        if (!Stored([&] { taken = Save_Category_Value(s_, category, position, value); }) || !taken)
            return false;
        if (checkEach)
            Check_CateDefault(category, position);
    }
    Check_Install_Status();
    return true;
}

void InstallerWindow::Refuse_Number(QLineEdit* box, const QString& message)
{
    bonusMessageShowing_ = true;
    s_.ui->message(message, kInvalidEntry, Buttons::Ok, Icon::Warning);
    bonusMessageShowing_ = false;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void InstallerWindow::Focus_Next_From(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus) && next->window() == this) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Selects a box's whole text as it gains the focus, also after the click that gave it.
static void selectAllOnFocus(QLineEdit* box)
{
    box->selectAll();
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            box->selectAll();
    });
}

// Stores the number a box shows in the rows of its setting, after its check; false when it
// was refused.
bool InstallerWindow::Store_Number_Box(QLineEdit* box, const NumberBoxSpec& numberBox)
{
    const long long v = leadingNumber(box->text());
    if (v > numberBox.limit) {
        Refuse_Number(box, numberBox.message);
        return false;
    }
    const int n = static_cast<int>(v);
    const bool stored = numberBox.low.empty() ? Store_Bonus(numberBox.high, n, false)
                                              : Store_Bonus(numberBox.high, n / 256, false) && Store_Bonus(numberBox.low, n & 255, false);
    if (!stored)
        return false;
    Check_CateDefault(numberBox.check.first, numberBox.check.second);
    return true;
}

void InstallerWindow::connectNumberBox(const NumberBoxSpec& numberBox)
{
    auto* box = ctl<QLineEdit>(numberBox.name);
    if (!box)
        return;
    new EventHook(box, [this, box, numberBox](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            selectAllOnFocus(box);
            return false;
        case QEvent::KeyPress: {
            // Only digits get in; control characters (Backspace) pass.
            const QString t = static_cast<QKeyEvent*>(e)->text();
            return !t.isEmpty() && t.front().unicode() > 31 && t.front().unicode() != 127 && !t.front().isDigit();
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!loader.Bonus_Controls_Ready ||
                !(isDigitKey(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete))
                return false;
            if (!Store_Number_Box(box, numberBox))
                return false;
            if (numberBox.moveOnAt > 0 && isDigitKey(k) && box->text().size() == numberBox.moveOnAt)
                Focus_Next_From(box);
            return false;
        }
        case QEvent::FocusOut: {
            if (bonusMessageShowing_ || !userMovedOn(static_cast<QFocusEvent*>(e)) || !box->isEnabled())
                return false;
            const long long v = leadingNumber(box->text());
            if (v > numberBox.limit) {
                // Back into the box once the focus change is over.
                QTimer::singleShot(0, this, [this, box, numberBox] {
                    if (leadingNumber(box->text()) > numberBox.limit)
                        Refuse_Number(box, numberBox.message);
                });
                return false;
            }
            setBoxText(box, QString::number(v));
            return false;
        }
        default:
            return false;
        }
    });
}

void InstallerWindow::connectDomainBox()
{
    auto* box = ctl<QLineEdit>(QStringLiteral("txtVantixDomainName"));
    if (!box)
        return;
    box->setMaxLength(kMaxDomainNameLength);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    acceptedText_.insert(box, box->text());
    // Pasted text that the TV's record cannot take is refused as a whole.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        const QString problem = text.isEmpty() ? QString() : Domain_Name_Problem(text);
        if (problem.isEmpty()) {
            acceptedText_.insert(box, text);
            return;
        }
        box->setText(acceptedText_.value(box));
        s_.ui->message(problem, kInvalidEntry, Buttons::Ok, Icon::Warning);
    });
    new EventHook(box, [this, box](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            selectAllOnFocus(box);
            return false;
        case QEvent::MouseButtonPress:
            if (box->text() == kDomainPlaceholder)
                setBoxText(box, QString());
            return false;
        case QEvent::KeyPress:
            return placeholderKeyPress(box, static_cast<QKeyEvent*>(e), kDomainPlaceholder, 33);
        case QEvent::KeyRelease:
            if (loader.Bonus_Controls_Ready && isEditKey(static_cast<QKeyEvent*>(e), 33) && !box->text().isEmpty()) {
                bool taken = false;
                if (Stored([&] { taken = Save_Category_Value(s_, 8, 3, 0, box->text()); }) && taken) {
                    Check_Install_Status();
                    Check_CateDefault(8, 3);
                }
            }
            return false;
        case QEvent::FocusOut:
            if (bonusMessageShowing_ || !userMovedOn(static_cast<QFocusEvent*>(e)) || !box->isEnabled())
                return false;
            if (box->text().isEmpty() || box->text() == kDomainPlaceholder) {
                bonusMessageShowing_ = true;
                s_.ui->message(QStringLiteral("Vantix IP Domain Name\r\nDNS Entry Required!"), kInvalidEntry, Buttons::Ok,
                               Icon::Warning);
                bonusMessageShowing_ = false;
                setBoxText(box, kDomainPlaceholder);
                bool taken = false;
                if (Stored([&] { taken = Save_Category_Value(s_, 8, 3, 0, kDomainPlaceholder); }) && taken) {
                    Check_Install_Status();
                    Check_CateDefault(8, 3);
                }
            }
            return false;
        default:
            return false;
        }
    });
}

void InstallerWindow::connectBonus()
{
    for (const NumberBoxSpec& b : numberBoxes())
        connectNumberBox(b);
    // Addresses are typed with their dots and pasted whole; a pasted address is stored as if
    // each octet had been typed.
    for (const QString& name : {QStringLiteral("txtSTIPaddr"), QStringLiteral("txtSrcSTIPaddr"), QStringLiteral("txtVantixIPaddr")}) {
        AddressBoxArray boxes{};
        for (int i = 0; i < 4; ++i)
            boxes[static_cast<size_t>(i)] = ctl<QLineEdit>(arrayName(name, i));
        Make_Address_Boxes(boxes, [this](QLineEdit* box) { Refuse_Number(box, kOctetMessage); },
                           [this](const AddressBoxArray& filled) {
                               if (!loader.Bonus_Controls_Ready)
                                   return;
                               for (const NumberBoxSpec& spec : numberBoxes())
                                   for (QLineEdit* box : filled)
                                       if (box->objectName() == spec.name && !Store_Number_Box(box, spec))
                                           return;
                           });
    }
    connectDomainBox();

    // Offset sliders: the shown value follows every move; the rows only the user's.
    for (const OffsetSlider& o : kOffsetSliders) {
        auto* sld = ctl<QSlider>(QString::fromLatin1(o.slider));
        if (!sld)
            continue;
        addOffsetLabel(sld);
        const std::vector<Key> rows = *o.rows;
        connect(sld, &QSlider::valueChanged, this, [this, sld, rows](int pos) {
            Show_Offset_Text(sld, pos);
            if (loader.Bonus_Controls_Ready)
                Store_Bonus(rows, pos, true);
        });
    }

    // Wake On LAN: the wake-up frame in the low nibble, the magic packet in the high one.
    if (QButtonGroup* g = group(QStringLiteral("optWakeFrame")))
        connect(g, &QButtonGroup::idClicked, this, [this](int w) {
            if (loader.Bonus_Controls_Ready)
                Store_Bonus(kWakeRows, w + 16 * Get_Option_Index(QStringLiteral("optMagicPacket")).value_or(0), true);
        });
    if (QButtonGroup* g = group(QStringLiteral("optMagicPacket")))
        connect(g, &QButtonGroup::idClicked, this, [this](int m) {
            if (loader.Bonus_Controls_Ready)
                Store_Bonus(kWakeRows, 16 * m + Get_Option_Index(QStringLiteral("optWakeFrame")).value_or(0), true);
        });
    if (QButtonGroup* g = group(QStringLiteral("optIGMPver")))
        connect(g, &QButtonGroup::idClicked, this, [this](int version) {
            if (loader.Bonus_Controls_Ready)
                Store_Bonus(kIGMPRows, version, true);
        });
    if (QButtonGroup* g = group(QStringLiteral("optWiFiMagicPacket")))
        connect(g, &QButtonGroup::idClicked, this, [this](int m) {
            if (loader.Bonus_Controls_Ready)
                Store_Bonus({{7, 1}}, m, true);
        });

    // Media Share: combo k is bit k; hidden combos keep their position and count too.
    for (int k = 0; k < kMediaShares; ++k)
        if (auto* cbo = qobject_cast<QComboBox*>(member(QStringLiteral("cboMediaShare"), k)))
            connect(cbo, &QComboBox::activated, this, [this] {
                if (!loader.Bonus_Controls_Ready)
                    return;
                int value = 0;
                for (int b = 0; b < kMediaShares; ++b)
                    if (auto* c = qobject_cast<QComboBox*>(member(QStringLiteral("cboMediaShare"), b)))
                        value += std::max(c->currentIndex(), 0) << b;
                Store_Bonus(kMediaShareRows, value, true);
            });

    if (auto* cbo = ctl<QComboBox>(QStringLiteral("cboSTIPType")))
        connect(cbo, &QComboBox::activated, this, [this](int pos) {
            if (loader.Bonus_Controls_Ready && pos >= 0 && Store_Bonus({{3, 9}}, pos, false))
                Check_CateDefault(3, 1);
        });

    connectPreloadedApps();
}

// One click on an app toggles it exactly once: a click on its check box toggles it there,
// a click on its text toggles it here. A press starts afresh, so a check changed by the
// keyboard cannot make a later click count as already handled.
void InstallerWindow::connectPreloadedApps()
{
    auto* lst = ctl<QListWidget>(QStringLiteral("lstPreloadApps"));
    if (!lst)
        return;
    new EventHook(lst->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            App_Check_Handled = false;
        return false;
    });
    connect(lst, &QListWidget::itemChanged, this, [this, lst](QListWidgetItem* item) {
        if (!loader.Bonus_Controls_Ready || !item)
            return;
        App_Check_Handled = true;
        const bool checked = item->checkState() == Qt::Checked;
        const int position = item->data(Qt::UserRole).toInt();
        if (!checked)
            lst->setCurrentRow(-1);
        if (Store_Bonus({{6, position}}, checked ? 1 : 0, false))
            Check_CateDefault(6, position);
    });
    connect(lst, &QListWidget::itemClicked, this, [this, lst](QListWidgetItem*) {
        if (!loader.Bonus_Controls_Ready)
            return;
        if (App_Check_Handled) {
            App_Check_Handled = false;
            return;
        }
        if (QListWidgetItem* current = lst->currentItem())
            current->setCheckState(current->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        App_Check_Handled = false;
    });
}

} // namespace tavro
