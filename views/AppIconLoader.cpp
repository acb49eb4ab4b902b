// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AppIconLoader.h"

#include "engine/HomeLayout.h"
#include "platform/QueuedContinuation.h"
#include "platform/SerialExecutor.h"

namespace views {

AppIconLoader::AppIconLoader(QObject *parent)
    : QObject(parent), stopped_(std::make_shared<std::atomic<bool>>(false)),
      executor_(std::make_unique<platform::SerialExecutor>("AppIconLoader")) {}

AppIconLoader::~AppIconLoader() {
    // Queued reads end at once; only the one running is waited for.
    stopped_->store(true);
    executor_.reset();
}

bool AppIconLoader::isPending(const std::filesystem::path &appPath) const {
    return pending_.contains(QByteArray::fromStdString(appPath.native()));
}

std::optional<QImage> AppIconLoader::icon(const engine::AppInfo &app) {
    const QByteArray key = QByteArray::fromStdString(app.path.native());
    if (const auto it = icons_.constFind(key); it != icons_.constEnd())
        return *it;
    if (pending_.contains(key))
        return std::nullopt;
    pending_.insert(key);
    const auto stopped = stopped_;
    auto read = executor_->run([app, stopped]() -> QImage {
        if (stopped->load())
            return {};
        return engine::appIconImage(app, kSide);
    });
    platform::whenFinished(read, this, [this, key](const QImage &image) {
        pending_.remove(key);
        icons_.insert(key, image);
        emit iconLoaded(key);
    });
    return std::nullopt;
}

} // namespace views
