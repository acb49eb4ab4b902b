#pragma once
#include <QByteArray>

namespace platform {

// Whether property list bytes are safe to hand to libplist: a binary list
// whose shared references would expand beyond a sane node count, that refers
// to itself, or that nests too deep, and an XML list that nests too deep,
// make libplist run for minutes or overflow its stack. Answers false for
// those and for a binary list whose tables point outside the file.
bool isReasonablePropertyList(const QByteArray &bytes);

} // namespace platform
