// Check boxes carried in spare bits of an option item (#35, #87, #93, #113), and #113's
// access code.
#include "installer/CoupledValues.h"
#include "installer/ui/CoupledItems.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tavro {

namespace {

struct SubOptionControls {
    int item;
    const char* group;
    const char* check;
    const char* frame; // the check box's frame; nullptr: none
};
constexpr SubOptionControls kSubOptionControls[] = {
    {35, "optCOMPPort", "chkHPDHDMI1", "fraHPDHDMI1"},
    {87, "optRearRGB", "chkRGBAutoAdj", "fraRGBAutoAdj"},
    {93, "optRJP", "chkRJPScaler", "fraRJPScaler"},
    {113, "optPanelType", "chkJXQDisable", nullptr},
};

const SubOptionControls& subOptionControls(int item)
{
    for (const SubOptionControls& c : kSubOptionControls)
        if (c.item == item)
            return c;
    return kSubOptionControls[0];
}

} // namespace

// The check box of #35, #87 or #93 is offered only while its input is not "Disabled" (and
// the chassis has it); "Disabled" clears it. #113's box ("JXQ Disable") is not: its access
// code shows it.
void CoupledItems::Sub_Option_Click(int item, int k)
{
    const SubOptionControls& c = subOptionControls(item);
    const QString check = QString::fromLatin1(c.check);
    if (c.frame) {
        const QString frame = QString::fromLatin1(c.frame);
        if (k == 0) {
            if (auto* chk = w_.ctl<QCheckBox>(check))
                chk->setCheckState(Qt::Unchecked);
            w_.setEnabled(check, false);
            w_.setEnabled(frame, false);
        } else if (!w_.partUnsupported(item)) {
            w_.setEnabled(check, true);
            w_.setEnabled(frame, true);
        }
    }
    if (item != 93) // #93 stores with its aux-source step
        w_.storeItem(item, Sub_Option_Value(item, k, isChecked(w_, check)));
}

void CoupledItems::Sub_Option_Check_Click(int item)
{
    const SubOptionControls& c = subOptionControls(item);
    if (const std::optional<int> k = w_.Get_Option_Index(QString::fromLatin1(c.group)))
        w_.storeItem(item, Sub_Option_Value(item, *k, isChecked(w_, QString::fromLatin1(c.check))));
}

// #113: the access code typed into the small box in place of "JXQ Disable" shows the check
// box. The code is a per-user setting read when the run starts; it is compared exactly (case
// matters) and never shown.
void CoupledItems::JXQ_Code_Released()
{
    auto* code = w_.ctl<QLineEdit>(QStringLiteral("txtJXQDisable"));
    const QString& expected = s_.shell.JXQ_Access_Code;
    if (!code || expected.isEmpty() || code->text() != expected)
        return;
    w_.setShown(QStringLiteral("chkJXQDisable"), true);
    code->clear();
    code->hide();
}

} // namespace tavro
