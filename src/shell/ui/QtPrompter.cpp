/*
 * Shows the program's prompts with Qt widgets, each over the active window: message boxes, file
 * dialogs, a read-only table dialog and a pause. Both message and askBeforeLoss go through ask,
 * which builds a QMessageBox, widens it with Widen_For_Title, runs it modally and turns the
 * clicked button back into an Answer. askBeforeLoss differs only in making No the default and in
 * showing details. showTable builds its dialog with New_Table_Dialog, runs it modally and then
 * deletes it.
 */
#include "shell/ui/QtPrompter.h"

#include "store/Db.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QThread>

namespace tavro {

namespace {

// Icon::Warning and Icon::None both get the warning pixmap, but New_Table_Dialog calls this only
// when the icon is not None.
QStyle::StandardPixmap iconPixmap(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QStyle::SP_MessageBoxInformation;
    case Icon::Critical: return QStyle::SP_MessageBoxCritical;
    case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxWarning;
    }
}

// The return after the switch covers a value outside the enum's named members.
QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QDialog* New_Table_Dialog(QWidget* parent, const QString& text, const QString& title, const QStringList& headings,
                          const std::vector<QStringList>& rows, Icon icon)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("frmReportTable"));
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);

    auto* top = new QHBoxLayout;
    if (icon != Icon::None) {
        auto* picture = new QLabel(dialog);
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        picture->setPixmap(dialog->style()->standardIcon(iconPixmap(icon), nullptr, dialog).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("lblReport"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(label, 1);
    layout->addLayout(top);

    // The table has one row per entry of `rows` and one column per heading.
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(headings.size()), dialog);
    table->setObjectName(QStringLiteral("tblReport"));
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    table->verticalHeader()->setVisible(false);
    // A row shorter than the headings leaves its last cells empty, and texts beyond the headings'
    // count are dropped.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(headings.size()) && c < rows[static_cast<size_t>(r)].size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[static_cast<size_t>(r)][c]));
    // Every column as wide as its texts but the last, which takes the rest and wraps its texts.
    for (int c = 0; c + 1 < table->columnCount(); ++c)
        table->resizeColumnToContents(c);
    table->horizontalHeader()->setStretchLastSection(true);
    // Rows are re-measured whenever a column's width changes, so wrapped texts in the stretched
    // last column get the height their new width needs.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, table,
                     [table] { table->resizeRowsToContents(); });
    layout->addWidget(table, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);

    // Wide enough for a reason on one line, and never larger than a 1024 x 768 screen.
    dialog->resize(760, 460);
    return dialog;
}

void QtPrompter::showTable(const QString& text, const QString& title, const QStringList& headings,
                           const std::vector<QStringList>& rows, Icon icon)
{
    // The dialog runs modally and is deleted as soon as it closes, so it does not linger as a
    // hidden child of the window it was shown over.
    QDialog* dialog = New_Table_Dialog(QApplication::activeWindow(), text, title, headings, rows, icon);
    dialog->exec();
    delete dialog;
}

void Widen_For_Title(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A box whose layout is not a grid is left at its own width.
    if (!grid)
        return;
    // Title bars often use a larger or bolder font than the box: a margin of a fifth, and room
    // for the window icon and the close button.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // For a title 300 pixels wide in bold, the width needed is 300 * 6 / 5 + 120 = 480 pixels.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 6 / 5 + 120;
    // The spacer sits in a new bottom row spanning every column and has no height, so it sets only
    // the grid's minimum width.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

namespace {

Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon, bool noByDefault, const QString& details)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(db::printable(text));
    box.setIcon(boxIcon(icon));
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    }
    // A box with only OK has no No button to make the default.
    if (noByDefault && buttons != Buttons::Ok)
        box.setDefaultButton(QMessageBox::No);
    if (!details.isEmpty())
        box.setDetailedText(db::printable(details));
    Widen_For_Title(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // OK itself falls through to this case and becomes Answer::Ok. A Yes/No box closed another
    // way, such as with Escape, counts as Cancel.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

} // namespace

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    return ask(text, title, buttons, icon, false, {});
}

Answer QtPrompter::askBeforeLoss(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                 const QString& details)
{
    return ask(text, title, buttons, icon, true, details);
}

QString QtPrompter::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, filter);
}

QString QtPrompter::saveFileName(const QString& caption, const QString& dir, const QString& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question belongs to the caller, with its own text.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without an extension gets the filter's, as "*.tlx" asks.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // For the filter "TLX files (*.tlx)", only the first match counts and "tlx" is captured. "*.*"
    // does not match, because \w+ needs word characters, so it adds no suffix.
    if (m.hasMatch())
        dialog.setDefaultSuffix(m.captured(1));
    // An empty string tells the caller that the user chose no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtClock::Pause(double seconds)
{
    // Zero or negative seconds return at once. Fractions become milliseconds with truncation, so
    // 1.5 seconds sleeps 1500 ms.
    if (seconds > 0)
        QThread::msleep(static_cast<unsigned long>(seconds * 1000.0));
}

} // namespace tavro
