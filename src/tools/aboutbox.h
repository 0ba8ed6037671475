#pragma once

#include "tools/machinestore.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class frmAbout;
}

// The About box: the program's title, maker, description and version, an OK button
// (Enter and Esc press it) and "System Info...", which starts the system-information
// program named in the machine-wide store or says that there is none.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *owner, MachineStore store = MachineStore());
    ~AboutBox() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startSystemInfo();

    std::unique_ptr<Ui::frmAbout> ui;
    MachineStore m_store;
};

// "Version 2.4.0": the version line made from major, minor and revision numbers.
QString versionText(int major, int minor, int revision);
