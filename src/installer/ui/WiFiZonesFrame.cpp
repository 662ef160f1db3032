#include "installer/ui/WiFiZonesFrame.h"

#include "installer/MenuCatalogue.h"
#include "installer/ProfileText.h"
#include "installer/WiFiZones.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/EventHook.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace tavro {

namespace {

const QString kInvalidEntry = QStringLiteral("Invalid Entry");
const QString kSSIDPlaceholder = QStringLiteral("Type SSID");
const QString kKeyPlaceholder = QStringLiteral("Type Security Key");
const QString kSelectType = QStringLiteral("Select Type");
// What the zone list shows for a key: the key itself is a secret.
const QString kMaskedKey = QString(8, QChar(0x2022));

constexpr int kZoneEntries = 101;   // the placeholder and zones 1..100
constexpr int kSecurityEntries = 8; // the placeholder and the seven types

const char* const kEntryControls[] = {"txtSSID", "lblSSID", "cboSecType", "lblSecType", "txtSecKey", "lblSecKey"};

// Removes a combo's placeholder entry in front of the real ones, leaving nothing chosen.
void dropPlaceholder(QComboBox* cbo, int fullCount)
{
    if (!cbo || cbo->count() != fullCount)
        return;
    const bool wasChosen = cbo->currentIndex() == 0;
    cbo->removeItem(0);
    if (wasChosen)
        cbo->setCurrentIndex(-1);
}

void putPlaceholder(QComboBox* cbo, int fullCount, const QString& text)
{
    if (!cbo)
        return;
    if (cbo->count() == fullCount)
        cbo->removeItem(0);
    cbo->insertItem(0, text, im::kNoValue);
    cbo->setCurrentIndex(0);
}

// An open or shut eye for the control that shows the key in clear.
QIcon eyeIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    return QIcon(pm);
}

} // namespace

WiFiZonesFrame::WiFiZonesFrame(InstallerWindow& window, Session& s, BonusFrames& bonus) : win_(window), s_(s), bonus_(bonus)
{
}

void WiFiZonesFrame::setEnabled(const QString& name, bool on)
{
    if (QWidget* w = win_.control(name))
        w->setEnabled(on);
}

// The position of the chosen security type: its code 0..6, or -1 while a placeholder (or
// nothing) is chosen. Read from the entry itself, so a placeholder still in front does not
// shift the codes.
int WiFiZonesFrame::Security_Code() const
{
    auto* sec = win_.ctl<QComboBox>(QStringLiteral("cboSecType"));
    if (!sec || sec->currentIndex() < 0)
        return -1;
    const QVariant code = sec->currentData();
    return code.isValid() && code.toInt() >= 0 ? code.toInt() : -1;
}

// The zone and security-type combos back at their empty first entry, the SSID and key
// boxes empty and, with their labels, disabled.
void WiFiZonesFrame::Reset_WiFi_Controls()
{
    bonus_.Bonus_Controls_Ready = false;
    putPlaceholder(win_.ctl<QComboBox>(QStringLiteral("cboWiFiZone")), kZoneEntries, QString());
    bonus_.boxes.setText(win_.ctl<QLineEdit>(QStringLiteral("txtSSID")), QString());
    putPlaceholder(win_.ctl<QComboBox>(QStringLiteral("cboSecType")), kSecurityEntries, QString());
    bonus_.boxes.setText(win_.ctl<QLineEdit>(QStringLiteral("txtSecKey")), QString());
    if (QAction* reveal = win_.findChild<QAction*>(QStringLiteral("actShowSecKey")))
        reveal->setChecked(false);
    for (const char* name : kEntryControls)
        setEnabled(QString::fromLatin1(name), false);
    bonus_.Bonus_Controls_Ready = true;
}

// The frame, the zone combo and its labels are usable exactly when the chassis supports
// Wi-Fi zones; the Index entry shows the same. The zone list shows the profile's set.
void WiFiZonesFrame::Enable_WiFi_Section()
{
    const bool on = s_.profile.WiFiZones;
    for (const char* name : {"fraWiFiZones", "cboWiFiZone", "lblWiFiZone", "lblZones", "lblZoneCnt"})
        setEnabled(QString::fromLatin1(name), on);
    InstallerWindow::Set_Entry_Look(win_.ctl<QLabel>(QStringLiteral("txtWiFiZonesIndex")),
                                    on ? EntryLook::Active : EntryLook::Inactive);
    for (const char* name : kEntryControls)
        setEnabled(QString::fromLatin1(name), false);
    List_WiFi_Zones();
}

void WiFiZonesFrame::List_WiFi_Zones()
{
    auto* lvw = win_.ctl<QTreeWidget>(QStringLiteral("lvwWiFiList"));
    if (!lvw)
        return;
    lvw->clear();
    const std::vector<WiFiZoneRow> rows = Read_WiFi_Zones(s_);
    for (const WiFiZoneRow& r : rows) {
        auto* item = new QTreeWidgetItem(lvw);
        item->setText(0, QString::number(r.WiFiZone));
        item->setText(1, r.SSID);
        item->setText(2, im::WiFi_Security_List_Text(r.Security));
        item->setText(3, r.Key.isEmpty() ? QString() : kMaskedKey);
    }
    for (int c = 0; c < lvw->columnCount(); ++c)
        lvw->resizeColumnToContents(c);
    win_.setCaption(QStringLiteral("lblZoneCnt"), QString::number(rows.size()));
}

// Selects the list row of the zone shown in the zone combo and scrolls it into view.
static void selectZoneRow(QTreeWidget* lvw, const QString& zone)
{
    if (!lvw || lvw->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem*> found = lvw->findItems(zone, Qt::MatchExactly, 0);
    if (found.isEmpty())
        return;
    lvw->setCurrentItem(found.front());
    lvw->scrollToItem(found.front());
}

void WiFiZonesFrame::Save_WiFi_Zone()
{
    auto* zone = win_.ctl<QComboBox>(QStringLiteral("cboWiFiZone"));
    auto* ssid = win_.ctl<QLineEdit>(QStringLiteral("txtSSID"));
    auto* key = win_.ctl<QLineEdit>(QStringLiteral("txtSecKey"));
    const int z = zone ? zone->currentText().toInt() : 0;
    const int code = Security_Code();
    if (z < 1 || code < 0 || !ssid || !key)
        return;
    // A placeholder is what the box says while it holds nothing; it is never stored.
    WiFiZoneRow row;
    row.WiFiZone = z;
    row.SSID = ssid->text() == kSSIDPlaceholder ? QString() : ssid->text();
    row.Security = code;
    row.Key = code == 0 || key->text() == kKeyPlaceholder ? QString() : key->text();
    // A secured zone is stored only with its key; until the key is typed the row keeps its
    // last complete state.
    if (code > 0 && row.Key.isEmpty())
        return;
    QString problem;
    if (!win_.Stored([&] { problem = Store_WiFi_Zone(s_, row); }))
        return;
    if (!problem.isEmpty()) {
        s_.ui->message(problem, kInvalidEntry, Buttons::Ok, Icon::Warning);
        return;
    }
    win_.Check_Install_Status();
    const bool named = !row.SSID.isEmpty();
    setEnabled(QStringLiteral("cboSecType"), named);
    setEnabled(QStringLiteral("lblSecType"), named);
    List_WiFi_Zones();
    selectZoneRow(win_.ctl<QTreeWidget>(QStringLiteral("lvwWiFiList")), zone->currentText());
}

// Beside the key, while the typed key does not fit its security type, a warning whose tip
// gives the type's rule.
void WiFiZonesFrame::Show_Key_Rule()
{
    auto* key = win_.ctl<QLineEdit>(QStringLiteral("txtSecKey"));
    auto* warning = win_.findChild<QAction*>(QStringLiteral("actSecKeyRule"));
    if (!key || !warning)
        return;
    const int code = Security_Code();
    const QString typed = key->text() == kKeyPlaceholder ? QString() : key->text();
    warning->setToolTip(WiFi_Key_Rule(code));
    warning->setVisible(code > 0 && !typed.isEmpty() && !WiFi_Key_Fits(code, typed));
}

// The zone chosen in the zone combo: an existing zone fills the entry controls, a new one
// asks for its SSID.
void WiFiZonesFrame::WiFi_Zone_Clicked()
{
    auto* zone = win_.ctl<QComboBox>(QStringLiteral("cboWiFiZone"));
    auto* sec = win_.ctl<QComboBox>(QStringLiteral("cboSecType"));
    auto* ssid = win_.ctl<QLineEdit>(QStringLiteral("txtSSID"));
    auto* key = win_.ctl<QLineEdit>(QStringLiteral("txtSecKey"));
    if (!zone || !sec || !ssid || !key)
        return;
    const int z = zone->currentText().toInt();
    if (z < 1)
        return; // the empty entry names no zone
    bonus_.Bonus_Controls_Ready = false;
    if (QAction* reveal = win_.findChild<QAction*>(QStringLiteral("actShowSecKey")))
        reveal->setChecked(false);
    const std::optional<WiFiZoneRow> row = Find_WiFi_Zone(s_, z);
    dropPlaceholder(sec, kSecurityEntries);
    if (row) {
        bonus_.boxes.setText(ssid, row->SSID);
        sec->setCurrentIndex(row->Security >= 0 && row->Security < sec->count() ? row->Security : -1);
        setEnabled(QStringLiteral("cboSecType"), true);
        setEnabled(QStringLiteral("lblSecType"), true);
        const bool keyed = Security_Code() > 0;
        setEnabled(QStringLiteral("txtSecKey"), keyed);
        setEnabled(QStringLiteral("lblSecKey"), keyed);
        bonus_.boxes.setText(key, row->Key);
        selectZoneRow(win_.ctl<QTreeWidget>(QStringLiteral("lvwWiFiList")), zone->currentText());
    } else {
        bonus_.boxes.setText(ssid, kSSIDPlaceholder);
        putPlaceholder(sec, kSecurityEntries, kSelectType);
        bonus_.boxes.setText(key, QString());
        for (const char* name : {"cboSecType", "lblSecType", "txtSecKey", "lblSecKey"})
            setEnabled(QString::fromLatin1(name), false);
    }
    setEnabled(QStringLiteral("txtSSID"), true);
    setEnabled(QStringLiteral("lblSSID"), true);
    if (!row)
        ssid->setFocus(Qt::TabFocusReason);
    bonus_.Bonus_Controls_Ready = true;
}

// Text typed or pasted into the SSID or key box that a TV's Wi-Fi entry cannot carry is
// refused as it comes in, with the reason; the box keeps its previous text.
bool WiFiZonesFrame::WiFi_Text_Refused(QLineEdit* box, const QString& text)
{
    auto* zone = win_.ctl<QComboBox>(QStringLiteral("cboWiFiZone"));
    auto* ssidBox = win_.ctl<QLineEdit>(QStringLiteral("txtSSID"));
    auto* keyBox = win_.ctl<QLineEdit>(QStringLiteral("txtSecKey"));
    const bool isKey = box == keyBox;
    QString ssid = isKey ? ssidBox->text() : text;
    QString key = isKey ? text : keyBox->text();
    if (ssid == kSSIDPlaceholder)
        ssid.clear();
    if (key == kKeyPlaceholder)
        key.clear();
    const int z = zone ? std::max(zone->currentText().toInt(), 1) : 1;
    // The key counts once a security type other than "None" may be chosen.
    const QString problem = WiFi_Entry_Problem(z, ssid, Security_Code() == 0 ? 0 : 1, key);
    if (problem.isEmpty()) {
        bonus_.boxes.accept(box, text);
        return false;
    }
    box->setText(bonus_.boxes.accepted(box));
    s_.ui->message(problem, kInvalidEntry, Buttons::Ok, Icon::Warning);
    return true;
}

void WiFiZonesFrame::Connect()
{
    auto* zone = win_.ctl<QComboBox>(QStringLiteral("cboWiFiZone"));
    auto* sec = win_.ctl<QComboBox>(QStringLiteral("cboSecType"));
    auto* ssid = win_.ctl<QLineEdit>(QStringLiteral("txtSSID"));
    auto* key = win_.ctl<QLineEdit>(QStringLiteral("txtSecKey"));
    auto* lvw = win_.ctl<QTreeWidget>(QStringLiteral("lvwWiFiList"));
    if (!zone || !sec || !ssid || !key || !lvw)
        return;

    // Zone combo: opening its list drops the empty entry; choosing a zone shows it.
    new EventHook(zone, [zone](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress ||
            (e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 ||
                                               (static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier))))
            dropPlaceholder(zone, kZoneEntries);
        return false;
    });
    QObject::connect(zone, &QComboBox::activated, &win_, [this] {
        if (bonus_.Bonus_Controls_Ready)
            WiFi_Zone_Clicked();
    });

    // Security combo: its placeholder goes as soon as the combo is entered, by mouse or
    // keyboard, so the position chosen is the code of the type.
    new EventHook(sec, [sec](QEvent* e) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
            dropPlaceholder(sec, kSecurityEntries);
        return false;
    });
    QObject::connect(sec, &QComboBox::activated, &win_, [this, key, zone] {
        if (!bonus_.Bonus_Controls_Ready)
            return;
        const int code = Security_Code();
        if (code == 0) {
            setEnabled(QStringLiteral("txtSecKey"), false);
            setEnabled(QStringLiteral("lblSecKey"), false);
            bonus_.boxes.setText(key, QString());
            Save_WiFi_Zone();
            Reset_WiFi_Controls();
            zone->setFocus(Qt::OtherFocusReason);
        } else if (code > 0) {
            setEnabled(QStringLiteral("txtSecKey"), true);
            setEnabled(QStringLiteral("lblSecKey"), true);
            bonus_.boxes.setText(key, kKeyPlaceholder);
            key->setFocus(Qt::TabFocusReason);
        }
    });

    // The key is a secret: shown masked unless the installer asks to see it while editing.
    // Its placeholder text stays readable.
    auto* reveal = key->addAction(eyeIcon(), QLineEdit::TrailingPosition);
    reveal->setObjectName(QStringLiteral("actShowSecKey"));
    reveal->setCheckable(true);
    reveal->setToolTip(QStringLiteral("Show the security key"));
    auto updateEcho = [key, reveal] {
        key->setEchoMode(reveal->isChecked() || key->text() == kKeyPlaceholder || key->text().isEmpty()
                             ? QLineEdit::Normal
                             : QLineEdit::Password);
    };
    QObject::connect(reveal, &QAction::toggled, key, updateEcho);
    QObject::connect(key, &QLineEdit::textChanged, key, updateEcho);

    auto* rule = key->addAction(win_.style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::LeadingPosition);
    rule->setObjectName(QStringLiteral("actSecKeyRule"));
    rule->setVisible(false);
    QObject::connect(key, &QLineEdit::textChanged, &win_, [this] { Show_Key_Rule(); });
    QObject::connect(sec, &QComboBox::currentIndexChanged, &win_, [this] { Show_Key_Rule(); });

    for (QLineEdit* box : {ssid, key}) {
        bonus_.boxes.accept(box, box->text());
        QObject::connect(box, &QLineEdit::textEdited, &win_, [this, box](const QString& text) { WiFi_Text_Refused(box, text); });
    }

    new EventHook(ssid, [this, ssid, zone](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            ssid->selectAll();
            return false;
        case QEvent::KeyPress:
            return bonus_.boxes.placeholderKeyPress(ssid, static_cast<QKeyEvent*>(e), kSSIDPlaceholder);
        case QEvent::KeyRelease: {
            if (!bonus_.Bonus_Controls_Ready || !isEditKey(static_cast<QKeyEvent*>(e)))
                return false;
            const bool named = !ssid->text().isEmpty() && ssid->text() != kSSIDPlaceholder;
            setEnabled(QStringLiteral("cboSecType"), named);
            setEnabled(QStringLiteral("lblSecType"), named);
            if (named && Security_Code() >= 0)
                Save_WiFi_Zone();
            return false;
        }
        case QEvent::FocusOut: {
            if (bonus_.boxes.messageShowing() || !userMovedOn(static_cast<QFocusEvent*>(e)) || !ssid->isEnabled() ||
                zone->currentText().isEmpty())
                return false;
            const bool named = !ssid->text().isEmpty() && ssid->text() != kSSIDPlaceholder;
            if (!named) {
                bonus_.boxes.warn(QStringLiteral("SSID Entry Required!"));
                bonus_.boxes.setText(ssid, kSSIDPlaceholder);
            }
            setEnabled(QStringLiteral("cboSecType"), named);
            setEnabled(QStringLiteral("lblSecType"), named);
            return false;
        }
        default:
            return false;
        }
    });

    new EventHook(key, [this, key](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            key->selectAll();
            return false;
        case QEvent::KeyPress:
            return bonus_.boxes.placeholderKeyPress(key, static_cast<QKeyEvent*>(e), kKeyPlaceholder);
        case QEvent::KeyRelease:
            if (bonus_.Bonus_Controls_Ready && isEditKey(static_cast<QKeyEvent*>(e)) && !key->text().isEmpty() &&
                key->text() != kKeyPlaceholder)
                Save_WiFi_Zone();
            return false;
        case QEvent::FocusOut:
            if (bonus_.boxes.messageShowing() || !userMovedOn(static_cast<QFocusEvent*>(e)) || !key->isEnabled() ||
                Security_Code() <= 0)
                return false;
            if (key->text().isEmpty() || key->text() == kKeyPlaceholder) {
                bonus_.boxes.warn(QStringLiteral("Security Key Required!"));
                bonus_.boxes.setText(key, kKeyPlaceholder);
            }
            return false;
        default:
            return false;
        }
    });

    // The list: a click shows the row's zone; Delete removes the zone shown.
    QObject::connect(lvw, &QTreeWidget::itemClicked, &win_, [this, zone](QTreeWidgetItem* item) {
        if (!bonus_.Bonus_Controls_Ready || !item)
            return;
        dropPlaceholder(zone, kZoneEntries);
        const int i = zone->findText(item->text(0));
        if (i < 0)
            return;
        zone->setCurrentIndex(i);
        WiFi_Zone_Clicked();
    });
    new EventHook(lvw, [this, zone](QEvent* e) {
        if (e->type() != QEvent::KeyRelease || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete ||
            !bonus_.Bonus_Controls_Ready)
            return false;
        // Only a zone that has a row is deleted; the empty entry or a new zone deletes nothing.
        const int z = zone->currentText().toInt();
        if (z >= 1 && !win_.Stored([&] { Delete_WiFi_Zone(s_, z); }))
            return false;
        Reset_WiFi_Controls();
        zone->setFocus(Qt::OtherFocusReason);
        List_WiFi_Zones();
        return false;
    });
}

} // namespace tavro
