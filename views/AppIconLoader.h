#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {
class SerialExecutor;
}

namespace views {

// Reads bundle icons on a worker thread, when a row first asks for one, and
// keeps them for the life of the window. Decoding an icon costs tens of
// milliseconds, so the list shows its rows first and its icons as they come.
class AppIconLoader : public QObject {
    Q_OBJECT
public:
    explicit AppIconLoader(QObject *parent = nullptr);
    ~AppIconLoader() override;

    // The icon of `bundle` scaled to `side` pixels when it has been read;
    // otherwise nothing, and a read is queued (once).
    std::optional<QImage> icon(const std::filesystem::path &bundle);
    bool isPending(const std::filesystem::path &bundle) const;

    // Icons are kept at this size: sharp at twice the rows' 44 pixels.
    static constexpr int kSide = 88;

signals:
    // The icon of the bundle at this path (its exact bytes) has been read.
    void iconLoaded(const QByteArray &bundlePath);

private:
    QHash<QByteArray, QImage> icons_;
    QSet<QByteArray> pending_;
    std::shared_ptr<std::atomic<bool>> stopped_;
    std::unique_ptr<platform::SerialExecutor> executor_;
};

} // namespace views
