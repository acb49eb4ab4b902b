// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"
#include "views/GeneralTab.h"

#include <QWidget>

class QTabWidget;

namespace engine {
class ExclusionStorage;
}

namespace views {

class ExclusionsTab;

// The settings window: a fixed 480 by 380 window with the General and the
// Exclusions tab. The Linux layout calls it what its menu does, Preferences,
// and Return in its pattern field adds the pattern.
class PreferencesView : public QWidget {
    Q_OBJECT
public:
    PreferencesView(GeneralTab::Services general, engine::ExclusionStorage &storage,
                    engine::Layout layout = engine::Layout::macos, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return tabs_; }
    GeneralTab *generalTab() const { return general_; }
    ExclusionsTab *exclusionsTab() const { return exclusions_; }

    static constexpr QSize kSize{480, 380};

private:
    void updateIcons();

    QTabWidget *tabs_;
    GeneralTab *general_;
    ExclusionsTab *exclusions_;
};

} // namespace views
