#pragma once
// A fresh application folder, a shell over it and the Installer Menu window on the
// working profile, for the window tests.
#include "installer/ui/InstallerWindow.h"
#include "shell/ui/Shell.h"
#include "support/TestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace tavro::test {

class InstallerWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The chassis' template becomes the working profile, as the File Manager loads it.
    void loadTemplate(int chassis, int version);
    // Opens (or re-opens) the window over the working profile.
    InstallerWindow& open();

    // One item's stored value, -1 for Null.
    long long value(int item);
    // Writes columns of one `Install` row ("InsVal = 5, Iactive = 1").
    void setRow(int item, const std::string& assignments);

    template <typename T>
    T* find(const QString& name)
    {
        T* w = win->ctl<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    Session& s() { return app.session(); }

    AppFolder app;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<InstallerWindow> win;
};

} // namespace tavro::test
