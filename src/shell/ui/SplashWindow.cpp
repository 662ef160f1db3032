/*
 * Draws and shows the splash and About window: one frameless, fixed-size dialog with a painted
 * television picture, the product name, the version and two text lines. The OK button is built
 * hidden, and each of showSplash and showAbout sets whether it shows before calling showPainted.
 * showPainted fits and centres the dialog, then paints it at once. Any key, or OK when it is
 * visible, closes the dialog.
 */
#include "shell/ui/SplashWindow.h"

#include "kit/ui/WindowKit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavro {

namespace {

// A television with a channel number on its screen: the product's picture.
QPixmap productPicture()
{
    // Paints a 120 by 96 pixel picture on white: a dark rounded body, a blue screen set 7 pixels
    // inside it, a stand and a base below, and the text centred on the screen.
    QPixmap pm(120, 96);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 48), 3));
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(6, 6, 108, 68), 6, 6);
    p.setBrush(QColor(30, 90, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13, 13, 94, 54));
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(54, 74, 12, 10));
    p.drawRoundedRect(QRectF(34, 84, 52, 6), 2, 2);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(QRectF(13, 13, 94, 54), Qt::AlignCenter, QStringLiteral("TLX"));
    return pm;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(28, 20, 28, 18);
    layout->setSpacing(8);

    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(productPicture());
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);

    auto* product = new QLabel(QStringLiteral("TAVRO File Manager"), frame);
    product->setObjectName(QStringLiteral("lblProductName"));
    QFont big = product->font();
    big.setPointSize(18);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);

    auto* version = new QLabel(QStringLiteral("Version %1.%2.%3").arg(TAVRO_VERSION_MAJOR).arg(TAVRO_VERSION_MINOR).arg(TAVRO_VERSION_PATCH),
                               frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    auto* line1 = new QLabel(QStringLiteral("Channel maps, Installer Menu profiles and configuration files"), frame);
    line1->setObjectName(QStringLiteral("lblLine1"));
    line1->setAlignment(Qt::AlignCenter);
    layout->addWidget(line1);

    auto* line2 = new QLabel(QStringLiteral("for hospitality televisions"), frame);
    line2->setObjectName(QStringLiteral("lblLine2"));
    line2->setAlignment(Qt::AlignCenter);
    layout->addWidget(line2);

    // OK starts hidden; only showAbout makes it visible, and it is the default button, so Enter in
    // the About box presses it.
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), frame);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdOK_->setVisible(false);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addStretch();
    layout->addLayout(buttons);

    adjustSize();
    // Sets the width to at least 420 pixels, keeping the fitted height: a hint of 380 by 300 gives
    // a fixed 420 by 300.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    centreOnScreen(this);
}

void SplashWindow::showPainted()
{
    // Fits and centres again, because showing or hiding OK changes the height the layout needs.
    adjustSize();
    centreOnScreen(this);
    show();
    raise();
    // Map and paint the window before the caller blocks or goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void SplashWindow::showSplash()
{
    cmdOK_->setVisible(false);
    showPainted();
}

void SplashWindow::showAbout()
{
    cmdOK_->setVisible(true);
    showPainted();
    // Takes key focus, so that a key press reaches keyPressEvent and closes the About box.
    activateWindow();
}

void SplashWindow::keyPressEvent(QKeyEvent* e)
{
    // Every key is accepted and closes the dialog, so QDialog's own Enter and Escape handling
    // never runs.
    e->accept();
    close();
}

} // namespace tavro
