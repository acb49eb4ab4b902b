// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QSplitter;
class QToolBar;

namespace app {
class AppStats;
class MainViewModel;
class Uninstaller;
} // namespace app

namespace views {

class AppIconLoader;
class DetailAreaView;
class InstalledAppListView;

// The window's content: the application list beside the detail area, and the
// toolbar with Exclusions, Scan Leftovers and Refresh. The window places the
// toolbar; the actions belong to this view.
class ContentView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // Where the bundle chooser starts.
        QString browseFolder;
        // The access settings page, where the platform has one.
        std::optional<QUrl> accessSettings;
        // Reveals a bundle or a found item in the file manager.
        std::function<void(const std::filesystem::path &)> reveal;
        // Previews found items.
        std::function<void(const std::vector<std::filesystem::path> &)> preview;
        // Removes a package's app from its results; none: no uninstall.
        app::Uninstaller *uninstaller = nullptr;
    };

    ContentView(app::MainViewModel &viewModel, app::AppStats &stats, Services services, QWidget *parent = nullptr);

    QToolBar *toolBar() const { return toolBar_; }
    InstalledAppListView *sidebar() const { return sidebar_; }
    DetailAreaView *detailArea() const { return detailArea_; }
    // Reads the icons of applications listed without them.
    AppIconLoader *iconLoader() const { return iconLoader_; }

    static constexpr int kSidebarMinimum = 240;
    static constexpr int kSidebarIdeal = 280;
    static constexpr int kSidebarMaximum = 360;
    static constexpr int kDetailMinimum = 380;

private:
    void updateIcons();
    void updateEnablement();

    app::MainViewModel &vm_;
    QToolBar *toolBar_;
    QAction *exclusions_;
    QAction *scanLeftovers_;
    QAction *refresh_;
    QSplitter *splitter_;
    AppIconLoader *iconLoader_;
    InstalledAppListView *sidebar_;
    DetailAreaView *detailArea_;
};

} // namespace views
