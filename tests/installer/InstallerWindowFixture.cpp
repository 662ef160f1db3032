/*
 * Gives each window test a settings file in its own application folder and a shell over the
 * session, then lets it load a chassis template, open the Installer Menu window and read or write
 * Install rows of the working profile by menu number.
 */
#include "InstallerWindowFixture.h"

#include "configlist/TemplateChooser.h"

namespace tavro::test {

void InstallerWindowTest::SetUp()
{
    settings = std::make_unique<QSettings>(app.dir() + "/settings.ini", QSettings::IniFormat);
    shell = std::make_unique<Shell>(app.session(), *settings);
}

void InstallerWindowTest::TearDown()
{
    // Clearing delete-on-close leaves the unique_ptr as the window's only owner when it is reset.
    if (win)
        win->setAttribute(Qt::WA_DeleteOnClose, false);
    win.reset();
}

void InstallerWindowTest::loadTemplate(int chassis, int version)
{
    Load_Template(s(), {chassis, version});
}

InstallerWindow& InstallerWindowTest::open()
{
    if (win)
        win->setAttribute(Qt::WA_DeleteOnClose, false);
    win.reset();
    win = std::make_unique<InstallerWindow>(app.session(), *shell);
    win->setAttribute(Qt::WA_DeleteOnClose, false);
    return *win;
}

long long InstallerWindowTest::value(int item)
{
    return scalar(s().paths.working, "SELECT InsVal FROM Install WHERE MenuNum = " + std::to_string(item));
}

void InstallerWindowTest::setRow(int item, const std::string& assignments)
{
    exec(s().paths.working, "UPDATE Install SET " + assignments + " WHERE MenuNum = " + std::to_string(item));
}

} // namespace tavro::test
