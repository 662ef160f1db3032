#pragma once
// frmMain: the RF and IP channel maps of the working store, as two tabbed lists.
// Created hidden at start-up; closing it ends the run. Leads to the map editor and to the
// two printed reports.
#include "channelmap/ChannelMap.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace tavro {

class MapEditorWindow;
class Navigator;
class ReportPreview;
struct Session;

class ChannelMapWindow final : public QMainWindow {
    Q_OBJECT
public:
    ChannelMapWindow(Session& s, Navigator& nav);
    ~ChannelMapWindow() override;

    // Refill one list from the working database.
    void LVW_RFMAP();
    void LVW_IPMAP();
    // Refresh the count labels, the project-file label, the print buttons and "&New ".
    void Check_RML_Status();
    // Both lists refilled, the RF tab in front, the labels refreshed.
    void Show_Working_Maps();

    void setPortSettings(const QString& text);

    // The map editor or report preview while one is open.
    MapEditorWindow* editor() const;
    ReportPreview* reportPreview() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMapFrame(MapKind kind);
    void refill(MapKind kind);
    void File_New();
    // File > "Import RF Map from CSV…" and the IP entry: the lists follow a replaced map.
    void Import_Csv(MapKind kind);
    void Row_Clicked(MapKind kind);
    void List_Double_Clicked(MapKind kind);
    void Edit_Map(MapKind kind);
    void Show_Editor();
    void Editor_Closed(int tab);
    void Print_Map(MapKind kind);
    void Enter_Pressed();

    QTreeWidget* list(MapKind kind) const { return kind == MapKind::RF ? lvwRFChannelMap_ : lvwIPChannelMap_; }
    bool& clicked(MapKind kind);

    Session& s_;
    Navigator& nav_;
    QTabWidget* tabMaps_ = nullptr;
    QTreeWidget* lvwRFChannelMap_ = nullptr;
    QTreeWidget* lvwIPChannelMap_ = nullptr;
    QLabel* lblRFChannelEntries_ = nullptr;
    QLabel* lblIPChannelEntries_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    QLabel* statusSettings_ = nullptr;
    QPushButton* cmdRFEdit_Map_ = nullptr;
    QPushButton* cmdIPEdit_Map_ = nullptr;
    QPushButton* cmdRFPrint_ = nullptr;
    QPushButton* cmdIPPrint_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QPointer<MapEditorWindow> frmMapEditor_;
    QPointer<ReportPreview> report_;
};

} // namespace tavro
