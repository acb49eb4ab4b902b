// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
struct AppInfo;
}

namespace platform {
class SerialExecutor;
}

namespace views {

// Reads app icons (a bundle's, or the icon files a Linux listing found) on a
// worker thread, when a row first asks for one, and keeps them for the life
// of the window. Decoding an icon costs milliseconds to tens of them, so the
// list shows its rows first and its icons as they come.
class AppIconLoader : public QObject {
    Q_OBJECT
public:
    explicit AppIconLoader(QObject *parent = nullptr);
    ~AppIconLoader() override;

    // The icon of `app` at kSide pixels when it has been read; otherwise
    // nothing, and a read is queued (once per app path).
    std::optional<QImage> icon(const engine::AppInfo &app);
    bool isPending(const std::filesystem::path &appPath) const;

    // Icons are kept at this size: sharp at twice the rows' 44 pixels.
    static constexpr int kSide = 88;

signals:
    // The icon of the app at this path (its exact bytes) has been read.
    void iconLoaded(const QByteArray &appPath);

private:
    QHash<QByteArray, QImage> icons_;
    QSet<QByteArray> pending_;
    std::shared_ptr<std::atomic<bool>> stopped_;
    std::unique_ptr<platform::SerialExecutor> executor_;
};

} // namespace views
