#pragma once
#include "platform/LoginItem.h"

#include <QWidget>

#include <functional>

class QCheckBox;

namespace views {

class SegmentedPicker;

// The settings window's General tab: the appearance picker (a choice is
// stored and applied at once by the shell) and the launch-at-login toggle,
// whose state is read from the login item each time the tab appears.
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::function<QString()> appearanceRaw;
        std::function<void(const QString &)> setAppearanceRaw;
        platform::LoginItem loginItem;
        // Shown in the footer after "BRUSHWICK V".
        QString version;
    };

    explicit GeneralTab(Services services, QWidget *parent = nullptr);

    bool launchAtLogin() const;
    // Mirrors the login item's state; a change of the toggle writes it back.
    void refreshLaunchAtLogin();
    // Registers or removes the login item; a failure is not shown.
    void setLaunchAtLogin(bool enabled);
    // Shows a stored appearance text that changed elsewhere.
    void showAppearance(const QString &raw);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Services services_;
    SegmentedPicker *appearance_;
    QCheckBox *launchAtLogin_;
};

} // namespace views
