// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEventLoop>
#include <QObject>

namespace cli {

// Runs the event loop until `done()` holds, checking it again each time
// `signal` of `sender` fires. Returns at once when it already holds.
template <class Sender, class Signal, class Done> void awaitSignal(Sender *sender, Signal signal, Done done) {
    if (done())
        return;
    QEventLoop loop;
    const auto connection = QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    loop.exec();
    QObject::disconnect(connection);
}

} // namespace cli
