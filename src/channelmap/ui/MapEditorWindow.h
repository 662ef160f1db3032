#pragma once
// frmMapEditor: adds, updates and deletes the channels of the working RF and IP maps, one
// logical channel at a time. Opened by the channel-map window, which hides meanwhile; hands
// back to it when closed.
#include "channelmap/MapEditing.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace tavro {

class DropDownCombo;
class IconWindow;
class LabelValidator;
class NumberBox;
class LogicalList;

class MapEditorWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens on `tab` (1 = RF map, 2 = IP map), the tab the channel-map window shows, and on
    // the channel `Current_Logical`.
    MapEditorWindow(Session& s, int tab, QWidget* parent = nullptr);
    ~MapEditorWindow() override;

    // Refill one editor list from the working database.
    void LVW_RFEDITOR();
    void LVW_IPEDITOR();

    int selectedTab() const;

    // Used by the icon window.
    // Selects the icon entry with this text; false when the list has no such entry.
    bool chooseIconEntry(const QString& text);
    void setIconDescription(const QString& text);
    // No icon: "Select Number" first and selected, description empty.
    void clearIcon();

Q_SIGNALS:
    // The editor has closed on tab `tab`.
    void closed(int tab);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The controls of one tab.
    struct Side {
        QGroupBox* frame = nullptr;
        QTreeWidget* list = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* add = nullptr;
        QPushButton* del = nullptr;
        QPushButton* exit = nullptr;
        QLabel* count = nullptr;
    };

    QWidget* buildLogical();
    QWidget* buildInputFrames();
    QWidget* buildLabelAndIcon();
    QWidget* buildAttributesAndZones();
    QWidget* buildSide(MapKind kind);
    void setTabOrder();

    Side& side(MapKind kind) { return sides_[kind == MapKind::RF ? 0 : 1]; }
    MapKind currentKind() const;
    bool found(MapKind kind) const;
    void fillLists();
    void refill(MapKind kind);

    // Reactions
    void Select_Logical();
    void Tab_Clicked();
    void Update_Controls(MapKind kind);
    void Update_RFControls() { Update_Controls(MapKind::RF); }
    void Update_IPControls() { Update_Controls(MapKind::IP); }
    void Clear_RFControls();
    void Clear_IPControls();
    void Clear_Common();
    void Row_Clicked(MapKind kind);
    void Physical_Chosen();
    void Icon_List_Dropping();
    void Icon_Chosen();
    void Lookup_By_Name();
    void Add(MapKind kind);
    void Update(MapKind kind);
    bool Stored(MapKind kind, int logical, const std::function<void()>& store);
    void Delete(MapKind kind);

    // IP number boxes
    void Number_Left(NumberBox* box, Qt::FocusReason reason);
    void Number_Digit(NumberBox* box);
    void Check_Number_Box(NumberBox* box);
    // Checks every IP box before a row is stored; false (after the message) when one is out of range.
    bool Check_IP_Boxes();
    void Refuse_Number(NumberBox* box, const QString& message);

    // Selection helpers: the editor's own selections never run the user reactions, except
    // Select_Logical where it is meant to run.
    void chooseLogical(int index);
    void selectTab(int tab);
    void selectRow(MapKind kind, int logical);
    void clearRowSelection(MapKind kind);
    void selectEntry(QComboBox* box, const QString& text, const char* what);
    // The label box shows `text` from the map (or blank): what it holds may stay when edited.
    void showLabel(const QString& text);
    void resetIconList();
    void showInputFrame(MapKind kind);
    void setButtons(MapKind kind, bool mapped);
    ChannelInput input() const;
    // The row the controls give for Add and Update, after the IP boxes' checks; nothing
    // when a box is out of range (the user has been told) or no channel is chosen.
    std::optional<ChannelRow> rowToStore(MapKind kind);
    // Runs a user reaction; a failure is reported, the rest of the reaction skipped, and the
    // editor left ready for the next choice.
    void guarded(const std::function<void()>& reaction);

    Session& s_;
    bool selectionLive_ = false; // choosing a logical channel runs Select_Logical
    bool controlsShown_ = false; // the input controls already show the selected row
    bool shownFromMap_ = false;  // the input controls show a channel of a map (not a new one)
    bool advancing_ = false;     // the Auto step after an Add is choosing the next channel
    bool returningFocus_ = false;
    int guardDepth_ = 0;
    // Boxes left whose check waits for the focus to settle. A refusal clears them: one fault,
    // one message, even when Add checks the box the focus has just left.
    QList<QPointer<NumberBox>> pendingChecks_;

    LogicalList* lstLogical_ = nullptr;
    QCheckBox* chkAutoIncrement_ = nullptr;
    QGroupBox* fraRF_ = nullptr;
    QComboBox* cboPhysical_ = nullptr;
    QComboBox* cboMajor_ = nullptr;
    QComboBox* cboMinor_ = nullptr;
    QGroupBox* fraIP_ = nullptr;
    std::array<NumberBox*, 4> txtIP_{};
    std::array<NumberBox*, 4> txtSrcIP_{};
    QComboBox* cboIPType_ = nullptr;
    NumberBox* txtPortAddr_ = nullptr;
    NumberBox* txtProgNum_ = nullptr;
    QLineEdit* txtLabel_ = nullptr;
    LabelValidator* labelValidator_ = nullptr;
    DropDownCombo* cboIconNum_ = nullptr;
    QPushButton* cmdIcon_ = nullptr;
    QLineEdit* txtIcon_ = nullptr;
    QCheckBox* chkEncrypted_ = nullptr;
    QCheckBox* chkOSD_ = nullptr;
    QCheckBox* chkVideo_ = nullptr;
    std::array<QCheckBox*, 8> chkRZone_{};
    QTabWidget* tabChannels_ = nullptr;
    std::array<Side, 2> sides_;
    QPointer<IconWindow> frmIcon_;
};

} // namespace tavro
