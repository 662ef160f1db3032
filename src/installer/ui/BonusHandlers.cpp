#include "installer/ui/BonusFrames.h"

#include "installer/ProfileText.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/EventHook.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/AddressBoxes.h"
#include "shell/Session.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTimer>

#include <algorithm>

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

// Puts the label that shows an offset slider's value right of the slider, in the grid the
// slider sits in.
void addOffsetLabel(QSlider* sld)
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

// Selects a box's whole text as it gains the focus, also after the click that gave it.
void selectAllOnFocus(QLineEdit* box)
{
    box->selectAll();
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            box->selectAll();
    });
}

} // namespace

// ---------------------------------------------------------------- handlers

// Writes one bonus value to each row that holds the setting, each followed by its own
// default check when `checkEach`. Returns false when a row refused the value.
bool BonusFrames::Store_Bonus(const std::vector<std::pair<int, int>>& keys, int value, bool checkEach)
{
    for (const auto& [category, position] : keys) {
        bool taken = false;
        if (!win_.Stored([&] { taken = Save_Category_Value(s_, category, position, value); }) || !taken)
            return false;
        if (checkEach)
            Check_CateDefault(category, position);
    }
    win_.Check_Install_Status();
    return true;
}

void BonusFrames::Refuse_Number(QLineEdit* box, const QString& message)
{
    boxes.warn(message);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void BonusFrames::Focus_Next_From(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus) && next->window() == &win_) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Stores the number a box shows in the rows of its setting, after its check; false when it
// was refused.
bool BonusFrames::Store_Number_Box(QLineEdit* box, const NumberBoxSpec& numberBox)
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

void BonusFrames::connectNumberBox(const NumberBoxSpec& numberBox)
{
    auto* box = win_.ctl<QLineEdit>(numberBox.name);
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
            if (!Bonus_Controls_Ready ||
                !(isDigitKey(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete))
                return false;
            if (!Store_Number_Box(box, numberBox))
                return false;
            if (numberBox.moveOnAt > 0 && isDigitKey(k) && box->text().size() == numberBox.moveOnAt)
                Focus_Next_From(box);
            return false;
        }
        case QEvent::FocusOut: {
            if (boxes.messageShowing() || !userMovedOn(static_cast<QFocusEvent*>(e)) || !box->isEnabled())
                return false;
            const long long v = leadingNumber(box->text());
            if (v > numberBox.limit) {
                // Back into the box once the focus change is over.
                QTimer::singleShot(0, &win_, [this, box, numberBox] {
                    if (leadingNumber(box->text()) > numberBox.limit)
                        Refuse_Number(box, numberBox.message);
                });
                return false;
            }
            boxes.setText(box, QString::number(v));
            return false;
        }
        default:
            return false;
        }
    });
}

void BonusFrames::connectDomainBox()
{
    auto* box = win_.ctl<QLineEdit>(QStringLiteral("txtVantixDomainName"));
    if (!box)
        return;
    box->setMaxLength(kMaxDomainNameLength);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    boxes.accept(box, box->text());
    // Pasted text that the TV's record cannot take is refused as a whole.
    QObject::connect(box, &QLineEdit::textEdited, &win_, [this, box](const QString& text) {
        const QString problem = text.isEmpty() ? QString() : Domain_Name_Problem(text);
        if (problem.isEmpty()) {
            boxes.accept(box, text);
            return;
        }
        box->setText(boxes.accepted(box));
        s_.ui->message(problem, kInvalidEntry, Buttons::Ok, Icon::Warning);
    });
    new EventHook(box, [this, box](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            selectAllOnFocus(box);
            return false;
        case QEvent::MouseButtonPress:
            if (box->text() == kDomainPlaceholder)
                boxes.setText(box, QString());
            return false;
        case QEvent::KeyPress:
            return boxes.placeholderKeyPress(box, static_cast<QKeyEvent*>(e), kDomainPlaceholder, 33);
        case QEvent::KeyRelease:
            if (Bonus_Controls_Ready && isEditKey(static_cast<QKeyEvent*>(e), 33) && !box->text().isEmpty()) {
                bool taken = false;
                if (win_.Stored([&] { taken = Save_Category_Value(s_, 8, 3, 0, box->text()); }) && taken) {
                    win_.Check_Install_Status();
                    Check_CateDefault(8, 3);
                }
            }
            return false;
        case QEvent::FocusOut:
            if (boxes.messageShowing() || !userMovedOn(static_cast<QFocusEvent*>(e)) || !box->isEnabled())
                return false;
            if (box->text().isEmpty() || box->text() == kDomainPlaceholder) {
                boxes.warn(QStringLiteral("Vantix IP Domain Name\r\nDNS Entry Required!"));
                boxes.setText(box, kDomainPlaceholder);
                bool taken = false;
                if (win_.Stored([&] { taken = Save_Category_Value(s_, 8, 3, 0, kDomainPlaceholder); }) && taken) {
                    win_.Check_Install_Status();
                    Check_CateDefault(8, 3);
                }
            }
            return false;
        default:
            return false;
        }
    });
}

void BonusFrames::Connect()
{
    for (const NumberBoxSpec& b : numberBoxes())
        connectNumberBox(b);
    // Addresses are typed with their dots and pasted whole; a pasted address is stored as if
    // each octet had been typed.
    for (const QString& name : {QStringLiteral("txtSTIPaddr"), QStringLiteral("txtSrcSTIPaddr"), QStringLiteral("txtVantixIPaddr")}) {
        AddressBoxArray octets{};
        for (int i = 0; i < 4; ++i)
            octets[static_cast<size_t>(i)] = win_.ctl<QLineEdit>(arrayName(name, i));
        Make_Address_Boxes(octets, [this](QLineEdit* box) { Refuse_Number(box, kOctetMessage); },
                           [this](const AddressBoxArray& filled) {
                               if (!Bonus_Controls_Ready)
                                   return;
                               for (const NumberBoxSpec& spec : numberBoxes())
                                   for (QLineEdit* box : filled)
                                       if (box->objectName() == spec.name && !Store_Number_Box(box, spec))
                                           return;
                           });
    }
    connectDomainBox();
    connectOffsetSliders();
    connectOptionsAndCombos();
    connectPreloadedApps();
}

// Offset sliders: the shown value follows every move; the rows only the user's.
void BonusFrames::connectOffsetSliders()
{
    for (const OffsetSlider& o : kOffsetSliders) {
        auto* sld = win_.ctl<QSlider>(QString::fromLatin1(o.slider));
        if (!sld)
            continue;
        addOffsetLabel(sld);
        const std::vector<Key> rows = *o.rows;
        QObject::connect(sld, &QSlider::valueChanged, &win_, [this, sld, rows](int pos) {
            Show_Offset_Text(sld, pos);
            if (Bonus_Controls_Ready)
                Store_Bonus(rows, pos, true);
        });
    }
}

void BonusFrames::connectOptionsAndCombos()
{
    // Wake On LAN: the wake-up frame in the low nibble, the magic packet in the high one.
    if (QButtonGroup* g = win_.group(QStringLiteral("optWakeFrame")))
        QObject::connect(g, &QButtonGroup::idClicked, &win_, [this](int w) {
            if (Bonus_Controls_Ready)
                Store_Bonus(kWakeRows, w + 16 * win_.Get_Option_Index(QStringLiteral("optMagicPacket")).value_or(0), true);
        });
    if (QButtonGroup* g = win_.group(QStringLiteral("optMagicPacket")))
        QObject::connect(g, &QButtonGroup::idClicked, &win_, [this](int m) {
            if (Bonus_Controls_Ready)
                Store_Bonus(kWakeRows, 16 * m + win_.Get_Option_Index(QStringLiteral("optWakeFrame")).value_or(0), true);
        });
    if (QButtonGroup* g = win_.group(QStringLiteral("optIGMPver")))
        QObject::connect(g, &QButtonGroup::idClicked, &win_, [this](int version) {
            if (Bonus_Controls_Ready)
                Store_Bonus(kIGMPRows, version, true);
        });
    if (QButtonGroup* g = win_.group(QStringLiteral("optWiFiMagicPacket")))
        QObject::connect(g, &QButtonGroup::idClicked, &win_, [this](int m) {
            if (Bonus_Controls_Ready)
                Store_Bonus({{7, 1}}, m, true);
        });

    // Media Share: combo k is bit k; hidden combos keep their position and count too.
    for (int k = 0; k < kMediaShares; ++k)
        if (auto* cbo = qobject_cast<QComboBox*>(win_.member(QStringLiteral("cboMediaShare"), k)))
            QObject::connect(cbo, &QComboBox::activated, &win_, [this] {
                if (!Bonus_Controls_Ready)
                    return;
                int value = 0;
                for (int b = 0; b < kMediaShares; ++b)
                    if (auto* c = qobject_cast<QComboBox*>(win_.member(QStringLiteral("cboMediaShare"), b)))
                        value += std::max(c->currentIndex(), 0) << b;
                Store_Bonus(kMediaShareRows, value, true);
            });

    if (auto* cbo = win_.ctl<QComboBox>(QStringLiteral("cboSTIPType")))
        QObject::connect(cbo, &QComboBox::activated, &win_, [this](int pos) {
            if (Bonus_Controls_Ready && pos >= 0 && Store_Bonus({{3, 9}}, pos, false))
                Check_CateDefault(3, 1);
        });
}

// One click on an app toggles it exactly once: a click on its check box toggles it there,
// a click on its text toggles it here. A press starts afresh, so a check changed by the
// keyboard cannot make a later click count as already handled.
void BonusFrames::connectPreloadedApps()
{
    auto* lst = win_.ctl<QListWidget>(QStringLiteral("lstPreloadApps"));
    if (!lst)
        return;
    new EventHook(lst->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            App_Check_Handled = false;
        return false;
    });
    QObject::connect(lst, &QListWidget::itemChanged, &win_, [this, lst](QListWidgetItem* item) {
        if (!Bonus_Controls_Ready || !item)
            return;
        App_Check_Handled = true;
        const bool checked = item->checkState() == Qt::Checked;
        const int position = item->data(Qt::UserRole).toInt();
        if (!checked)
            lst->setCurrentRow(-1);
        if (Store_Bonus({{6, position}}, checked ? 1 : 0, false))
            Check_CateDefault(6, position);
    });
    QObject::connect(lst, &QListWidget::itemClicked, &win_, [this, lst](QListWidgetItem*) {
        if (!Bonus_Controls_Ready)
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
