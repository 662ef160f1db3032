/*
 * Turns a title and a text of lines into pages, and shows the text in a dialog. Print_Text builds
 * a temporary QTextDocument with a bold heading and one fixed-pitch block per line, then prints it
 * on any paged device. Text_PDF runs Print_Text against an A4 PDF writer in memory. The dialog's
 * print preview and its Save as PDF both go through these two functions, so the preview, the
 * printout and the file share one layout. The dialog keeps the text it was given and has at most
 * one preview open at a time.
 */
#include "kit/ui/TextView.h"

#include "kit/ui/WindowKit.h"
#include "shell/FileFolders.h"
#include "shell/FileWrite.h"
#include "shell/Session.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

namespace tavro {

namespace {

// The device's margins, in millimetres; the text document keeps 2 cm of its own inside them
// (and prints the page numbers there).
const QMarginsF kPageMargins(5, 5, 5, 5);

// Starts from the system's fixed-pitch font so that columns of the text stay aligned on paper;
// only the size is changed.
QFont fixedFont(qreal points)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(points);
    return f;
}

} // namespace

void Print_Text(QPagedPaintDevice* device, const QString& title, const QString& text)
{
    QTextDocument doc;
    // Unlike the screen view, which never wraps, a line wider than the page is broken at a word
    // boundary, or anywhere if it has none, so nothing is cut off at the right margin.
    QTextOption wrap = doc.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrap);

    QTextCursor cursor(&doc);
    QTextCharFormat heading;
    QFont headingFont = QApplication::font();
    headingFont.setPointSizeF(11);
    headingFont.setBold(true);
    heading.setFont(headingFont);
    cursor.insertText(title, heading);

    QTextCharFormat body;
    body.setFont(fixedFont(9));
    // The heading stays alone in the first block, and this empty block leaves one blank line under
    // it, because each line of the text below opens a block of its own.
    cursor.insertBlock(QTextBlockFormat(), body);
    // Without the chop, "a\nb\n" would split into "a", "b" and "" and print a trailing empty line;
    // an empty text still gives one empty block.
    QString lines = text;
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        cursor.insertBlock(QTextBlockFormat(), body);
        cursor.insertText(line, body);
    }
    doc.print(device);
}

// The PDF is built in memory so the caller decides where, and whether, the bytes are written.
QByteArray Text_PDF(const QString& title, const QString& text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("TAVRO"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins, QPageLayout::Millimeter));
        Print_Text(&pdf, title, text);
    }
    return bytes;
}

TextViewDialog::TextViewDialog(Session& s, const QString& name, const QString& title, const QString& text,
                               const QString& pdfName, QWidget* parent)
    : QDialog(parent), s_(s), text_(text), pdfName_(pdfName)
{
    setObjectName(name);
    setWindowTitle(title);
    // A dialog made with new needs no owner to delete it; closing it frees it.
    setAttribute(Qt::WA_DeleteOnClose);

    txtText_ = new QPlainTextEdit(this);
    txtText_->setObjectName(QStringLiteral("txtText"));
    txtText_->setReadOnly(true);
    txtText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtText_->setPlainText(text_);

    QPushButton* copy = newButton(this, QStringLiteral("cmdCopy"), QStringLiteral("Copy"),
                                  QStringLiteral("Click to copy the whole text to the clipboard (Ctrl+C copies the selected part)"));
    QPushButton* print = newButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print\u2026"),
                                   QStringLiteral("Click to see the pages, then print them or save them as a PDF file"));
    QPushButton* pdf = newButton(this, QStringLiteral("cmdSave_PDF"), QStringLiteral("Save as PDF\u2026"),
                                 QStringLiteral("Click to save the text as a PDF file"));
    QPushButton* close = newButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // The text box's focus and the Close default together mean Enter closes the dialog.
    close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtText_, 1);
    layout->addLayout(buttons);

    connect(copy, &QPushButton::clicked, this, &TextViewDialog::Copy_Clicked);
    connect(print, &QPushButton::clicked, this, &TextViewDialog::Print_Clicked);
    connect(pdf, &QPushButton::clicked, this, &TextViewDialog::Save_PDF_Clicked);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // As wide as the longest line (at least 60 and at most 132 characters) and about 30 lines
    // high, as far as the screen allows.
    const QFontMetricsF fm(txtText_->font());
    // The average width of the ten digits serves as one character; in a fixed-pitch font it equals
    // any one glyph.
    const qreal character = fm.horizontalAdvance(QStringLiteral("0123456789")) / 10;
    qreal widest = 0;
    for (const QString& line : text_.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const qreal frame = 2 * txtText_->frameWidth() + 2 * txtText_->document()->documentMargin() +
                        txtText_->verticalScrollBar()->sizeHint().width() + layout->contentsMargins().left() +
                        layout->contentsMargins().right();
    // With a 7-pixel character, a text whose widest line is 300 pixels is widened to 60
    // characters, 420 pixels, then 14 pixels of slack and the frame are added; lines wider than
    // 132 characters scroll instead.
    const qreal width = std::clamp(widest, 60 * character, 132 * character) + 2 * character + frame;
    fitOnScreen(this, QSize(qCeil(width), qCeil(fm.lineSpacing() * 30 + 80)));
    txtText_->setFocus();
}

void TextViewDialog::Copy_Clicked()
{
    QApplication::clipboard()->setText(text_);
}

void TextViewDialog::Print_Clicked()
{
    // preview_ goes null when the preview deletes itself on close, so a second click while it is
    // open brings that one forward instead of making another.
    if (preview_) {
        preview_->raise();
        return;
    }
    preview_ = new QPrintPreviewDialog(this);
    preview_->setObjectName(QStringLiteral("dlgPrintPreview"));
    preview_->setAttribute(Qt::WA_DeleteOnClose);
    preview_->setWindowTitle(windowTitle());
    QPrinter* printer = preview_->printer();
    printer->setDocName(windowTitle());
    // The same margins as the PDF, so the printout and the saved file look alike.
    printer->setPageMargins(kPageMargins, QPageLayout::Millimeter);
    // The preview asks again whenever the user changes the page setup, and each request lays the
    // whole text out anew.
    connect(preview_, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { Print_Text(target, windowTitle(), text_); });
    fitOnScreen(preview_, QSize(900, 720));
    preview_->open();
}

void TextViewDialog::Save_PDF_Clicked()
{
    const QString caption = QStringLiteral("Save as PDF");
    QString path;
    // Asks until a path is accepted: a cancelled chooser gives an empty path and leaves without
    // writing, and answering No to the replace question reopens the chooser.
    for (;;) {
        path = s_.ui->saveFileName(caption, QDir(Dialog_Folder(s_, FileKind::PDF)).filePath(pdfName_), kPDFFileFilter);
        if (path.isEmpty())
            return;
        // The folder is remembered as soon as a path is chosen, even if the replace question is
        // then refused.
        Remember_Folder(s_, FileKind::PDF, path);
        if (!QFileInfo::exists(path))
            break;
        if (s_.ui->message(QStringLiteral("Do want to replace the existing file?"), QStringLiteral("Filename Already Exists"),
                           Buttons::YesNo, Icon::None) == Answer::Yes)
            break;
    }
    // A non-empty result of the write is the reason it failed, and it is shown as a warning under
    // the chooser's caption.
    if (const QString why = Write_Whole_File(Text_PDF(windowTitle(), text_), path, Kept_Folder(s_.paths)); !why.isEmpty())
        s_.ui->message(why, caption, Buttons::Ok, Icon::Warning);
}

} // namespace tavro
