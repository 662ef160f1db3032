/*
 * A window owned by the map editor that lists the icons alphabetically under one root with a
 * heading per group, and hands the chosen icon back to the editor. Choosing a node records its
 * text and enables OK only when a number can be read from it; OK, Clear and Exit each return to
 * the editor and close this window, which deletes itself on closing.
 */
#include "channelmap/ui/IconWindow.h"

#include "channelmap/IconIndex.h"
#include "channelmap/MapEditing.h"
#include "channelmap/ui/IconPictures.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "kit/ui/WindowKit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace tavro {

// A separate top-level window that is still a child of the editor, so it is deleted with the
// editor if it is open then.
IconWindow::IconWindow(Session& s, MapEditorWindow& editor) : QWidget(&editor, Qt::Window), s_(s), editor_(editor)
{
    setObjectName(QStringLiteral("frmIcon"));
    setWindowTitle(QStringLiteral("Alphabetical ICON Index"));
    // Escape closes the window, as it closes a dialog.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    setAttribute(Qt::WA_DeleteOnClose);

    TvwAlphaIcon_ = new QTreeWidget(this);
    TvwAlphaIcon_->setObjectName(QStringLiteral("TvwAlphaIcon"));
    TvwAlphaIcon_->setHeaderHidden(true);
    TvwAlphaIcon_->setIconSize(Icon_Picture_Size());
    TvwAlphaIcon_->setUniformRowHeights(true);

    cmdOK_ = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdOK_->setEnabled(false);
    QPushButton* cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    QPushButton* cmdExit = newButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TvwAlphaIcon_, 1);
    layout->addLayout(buttons);

    connect(TvwAlphaIcon_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node)
            Node_Clicked(node);
    });
    connect(TvwAlphaIcon_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { Node_Clicked(node); });
    connect(TvwAlphaIcon_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        Node_Clicked(node);
        // A double-click on a node whose text gives no number selects it but does not return to
        // the editor.
        if (cmdOK_->isEnabled())
            OK();
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { OK(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Clear(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });

    Tree_View_Load();
    fitOnScreen(this, QSize(380, 560));
}

void IconWindow::Tree_View_Load()
{
    TvwAlphaIcon_->clear();
    // kIconPictures + 1 entries, so picture n + 2 of icon 212 is entry 214, and entry 0 is
    // Icon_Picture's transparent blank.
    std::vector<QIcon> pictures(kIconPictures + 1);
    for (int i = 0; i <= kIconPictures; ++i) // 0: the blank of an icon without a picture
        pictures[static_cast<size_t>(i)] = QIcon(Icon_Picture(i));

    auto* root = new QTreeWidgetItem(TvwAlphaIcon_, {QStringLiteral("Alphabetical")});
    root->setData(0, Qt::UserRole, QStringLiteral("root"));
    root->setIcon(0, pictures[1]);

    QString previous;
    QTreeWidgetItem* heading = nullptr;
    for (const LogoEntry& e : Read_Icon_Index(s_.paths.reference)) {
        // A new heading starts whenever the group text differs from the previous entry's, so a
        // group shows as one heading only if its entries arrive one after another.
        if (!heading || e.alpha != previous) {
            heading = new QTreeWidgetItem(root, {e.alpha});
            heading->setIcon(0, pictures[1]);
        }
        auto* node = new QTreeWidgetItem(heading, {e.logo});
        const bool hasPicture = e.logo_num >= 0 && e.logo_num <= kLastPictureIcon;
        // An icon from 0 to kLastPictureIcon takes picture n + 2; any other number, negative
        // included, takes the blank at 0.
        node->setIcon(0, pictures[hasPicture ? static_cast<size_t>(e.logo_num + 2) : 0]);
        previous = e.alpha;
    }
    root->setExpanded(true);
}

void IconWindow::Node_Clicked(QTreeWidgetItem* node)
{
    if (!node)
        return;
    Chosen_Icon_ = node->text(0);
    // Any node may be chosen; OK is enabled only when Node_Icon_Number finds a number in its text.
    cmdOK_->setEnabled(Node_Icon_Number(Chosen_Icon_).has_value());
}

void IconWindow::OK()
{
    const IconChoice choice = Split_Icon_Text(Chosen_Icon_);
    // When the editor refuses the entry, the message is shown and this window stays open with its
    // choice kept.
    if (!editor_.chooseIconEntry(choice.entry)) {
        // Icons above 212 are listed without a picture and have no entry in the editor.
        s_.ui->message(QStringLiteral("ICON %1 cannot be given to a channel: channels take ICON numbers 0 to %2.")
                           .arg(choice.entry)
                           .arg(kLastPictureIcon),
                       kAppTitle, Buttons::Ok, Icon::Information);
        return;
    }
    editor_.setIconDescription(choice.description);
    backToEditor();
}

void IconWindow::Clear()
{
    Chosen_Icon_.clear();
    editor_.clearIcon();
    backToEditor();
}

void IconWindow::Exit()
{
    backToEditor();
}

void IconWindow::backToEditor()
{
    editor_.show();
    editor_.raise();
    editor_.activateWindow();
    // Closing deletes this window, so it comes last.
    close();
}

} // namespace tavro
