#pragma once
// A read-only view of a text made of lines (a TLX file's item in words, two files compared):
// fixed-pitch, never wrapped on screen (long lines scroll sideways), selectable with Ctrl+C,
// and with buttons to copy it all, print it through Qt's print preview (which also prints to a
// PDF file) and save it as a PDF file.
#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>

class QPagedPaintDevice;
class QPlainTextEdit;

namespace tavro {

struct Session;

inline const QString kPDFFileFilter = QStringLiteral("PDF File (*.pdf)");

// Lays `title` and `text` out on the pages of `device` (a printer or a PDF writer): the title
// in bold on top, then the text in a fixed-pitch font, a line longer than the page continued
// on the next line, and the page numbers at the foot of each page.
void Print_Text(QPagedPaintDevice* device, const QString& title, const QString& text);

// The bytes of a PDF file of `title` and `text` on A4 pages, as Print_Text lays them out.
QByteArray Text_PDF(const QString& title, const QString& text);

class TextViewDialog final : public QDialog {
    Q_OBJECT
public:
    // `name` is the dialog's design name, `title` its caption and the printed heading, and
    // `pdfName` the file name the PDF chooser proposes. The dialog deletes itself when closed.
    TextViewDialog(Session& s, const QString& name, const QString& title, const QString& text, const QString& pdfName,
                   QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // The print preview while it is open.
    QPrintPreviewDialog* printPreview() const { return preview_; }

private:
    void Copy_Clicked();
    void Print_Clicked();
    void Save_PDF_Clicked();

    Session& s_;
    QString text_;
    QString pdfName_;
    QPlainTextEdit* txtText_ = nullptr;
    QPointer<QPrintPreviewDialog> preview_;
};

} // namespace tavro
