#pragma once
// drChannelMap, drIPChannelMap: the print preview of one channel map, read from the report
// table when the preview opens. Printing goes through the standard print dialog, whose PDF
// printer makes a PDF of the report.
#include "channelmap/ChannelReport.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QStringList>

#include <vector>

class QPrinter;

namespace tavro {

// The texts drawn on each page, in drawing order, each as far as it shows (for checking a
// rendered report).
using ReportPageTexts = std::vector<QStringList>;

// Paints every page of the report onto `printer` and returns what each page shows.
ReportPageTexts Paint_Report(QPrinter* printer, const ReportDocument& doc, const QDate& printed);

class ReportPreview final : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // Reads the report table of `kind`, which the caller has filled.
    ReportPreview(Session& s, MapKind kind, QWidget* parent = nullptr);

    const ReportDocument& document() const { return doc_; }
    MapKind kind() const { return doc_.kind; }

private:
    ReportDocument doc_;
};

} // namespace tavro
