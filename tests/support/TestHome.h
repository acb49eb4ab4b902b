#pragma once
#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <filesystem>

namespace fixtures {

// A fresh temporary folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() : dir_(QDir::tempPath() + QStringLiteral("/brushwick-test-XXXXXX")) {}
    std::filesystem::path path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

// Waits, running the event loop, until `done()` is true or the deadline
// passes. Answers whether it became true.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000);

} // namespace fixtures
