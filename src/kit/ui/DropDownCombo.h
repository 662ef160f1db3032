#pragma once
#include <QComboBox>

namespace tavro {

// A drop-down list that tells when its list is about to open, so that the window can fill or
// settle it first.
class DropDownCombo final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

Q_SIGNALS:
    void droppingDown();
};

} // namespace tavro
