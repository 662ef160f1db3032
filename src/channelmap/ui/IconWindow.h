#pragma once
// frmIcon: the icons of the reference database in a tree under alphabetical headings;
// hands the chosen icon to the map editor that opened it.
#include "shell/Session.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavro {

class MapEditorWindow;

class IconWindow final : public QWidget {
    Q_OBJECT
public:
    IconWindow(Session& s, MapEditorWindow& editor);

    // Fills the tree from the icon list.
    void Tree_View_Load();
    // The text of the node clicked last.
    const QString& chosenIcon() const { return Chosen_Icon_; }

private:
    void Node_Clicked(QTreeWidgetItem* node);
    void OK();
    void Clear();
    void Exit();
    void backToEditor();

    Session& s_;
    MapEditorWindow& editor_;
    QString Chosen_Icon_;
    QTreeWidget* TvwAlphaIcon_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace tavro
