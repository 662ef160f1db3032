#pragma once
#include <QDialog>

class QPushButton;

namespace tavro {

// frmSplash: the splash at start-up and the About box. Any key or "OK" closes it.
class SplashWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // About: with the OK button, shown modeless and painted at once.
    void showAbout();
    // Start-up: without the OK button, painted at once.
    void showSplash();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showPainted();
    QPushButton* cmdOK_;
};

} // namespace tavro
