// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace cli {

// A translated message whose %1, %2, ... stand for exact bytes (an argument
// or a path that need not be valid UTF-8), filled in one pass so that a "%2"
// inside an argument stays as it is. QString::arg would decode the bytes and
// lose the ones that are not UTF-8.
QByteArray messageWithBytes(const QString &message, std::initializer_list<QByteArrayView> arguments);

} // namespace cli
