#pragma once
// The list views of the RF and IP maps, shared by the channel-map window and the map
// editor: the same columns, widths, alignment and cell texts.
#include "channelmap/ChannelMap.h"
#include "channelmap/ChannelMap.h"

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tavro {

// A report-view list of one map, with its columns.
QTreeWidget* New_Map_List(QWidget* parent, const QString& objectName, MapKind kind);
// Creates the map's columns if the list has none.
void Set_Map_Columns(QTreeWidget* list, MapKind kind);
// Replaces the list's rows by `rows`, one per channel, text = logical channel.
void Fill_Map_List(QTreeWidget* list, MapKind kind, const std::vector<ChannelRow>& rows);
// The width that shows every column without a horizontal scroll bar.
int Map_List_Width(const QTreeWidget* list);
// The row whose text is the logical channel, or null.
QTreeWidgetItem* Find_Map_Row(QTreeWidget* list, int logical);

} // namespace tavro
