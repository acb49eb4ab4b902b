// SPDX-License-Identifier: GPL-3.0-or-later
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
// The result is moved out of the future's store and on to the handler, never
// copied (a scan's result can hold hundreds of thousands of items), so the
// handler is its only reader. takeResult() would do it but resets the
// future's state, and a QPromise then runs the continuation again when it
// is destroyed.
template <class T, class Handler> void whenFinished(QFuture<T> future, QObject *context, Handler handler) {
    QPointer<QObject> guard(context);
    future.then(QtFuture::Launch::Sync, [guard, handler = std::move(handler)](QFuture<T> finished) mutable {
        // Cancelled or failed: no result to hand on, as before a result came.
        if (!guard || finished.isCanceled() || finished.resultCount() < 1)
            return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, handler = std::move(handler),
             result = std::move(const_cast<T &>(*finished.constBegin()))]() mutable {
                if (guard)
                    handler(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform
