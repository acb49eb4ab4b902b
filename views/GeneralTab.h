// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/LoginItem.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace views {

class SegmentedPicker;

// The settings window's General tab: the appearance picker (a choice is
// stored and applied at once by the shell), the layout picker (a choice takes
// effect at the next start, which the tab says) and the launch-at-login
// toggle, whose state is read from the login item each time the tab appears.
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::function<QString()> appearanceRaw;
        std::function<void(const QString &)> setAppearanceRaw;
        platform::LoginItem loginItem;
        // Shown in the footer ("BRUSHWICK V2.1").
        QString version;
        // The stored layout ("automatic", "macos" or "linux"); without it the
        // tab has no layout row.
        std::function<QString()> layoutRaw;
        // Stores a picked layout; true when it differs from the layout in effect.
        std::function<bool(const QString &)> chooseLayout;
        // Whether the stored layout differs from the one in effect (a choice
        // made in an earlier preferences window waits for the next start).
        std::function<bool()> layoutPending;
        // The stored choice to run every leftover rule even in a container
        // sharing the host's home, and its writer; without them (the macOS
        // layout) the tab has no such row. It takes effect at the next start.
        std::function<bool()> allLeftoverRules;
        std::function<void(bool)> setAllLeftoverRules;
        // Whether the removal watcher is on, and its switch (true when the
        // change was made); without them (the macOS layout) the tab has no such row.
        std::function<bool()> removalWatch;
        std::function<bool(bool)> setRemovalWatch;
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
    SegmentedPicker *layout_ = nullptr;
    QLabel *layoutNote_ = nullptr;
    QCheckBox *launchAtLogin_;
    QCheckBox *allLeftoverRules_ = nullptr;
    QCheckBox *removalWatch_ = nullptr;
};

} // namespace views
