#pragma once
#include <QFuture>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace platform {

// Runs `handler(result)` on `context`'s thread as a queued job once `future`
// has a result, never inside this call: QFuture::then(context, ...) calls at
// once when the future is already finished, so a fast job would apply its
// outcome before the caller has returned. Dropped if `context` is gone.
template <class T, class Handler>
void whenFinished(QFuture<T> future, QObject *context, Handler handler) {
    QPointer<QObject> guard(context);
    future.then(QtFuture::Launch::Sync, [guard, handler = std::move(handler)](T result) mutable {
        if (!guard)
            return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, handler = std::move(handler), result = std::move(result)]() mutable {
                if (guard)
                    handler(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform
