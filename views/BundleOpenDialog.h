// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QFileDialog>

#include <filesystem>
#include <functional>

namespace views {

// Chooses one application: in the macOS layout a bundle, a folder whose name
// ends in ".app" (confirming any other folder opens it instead, so the user
// can walk down to a bundle); in the Linux layout a desktop entry or an
// AppImage file. Runs without blocking; `onChosen` gets the exact path.
class BundleOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    BundleOpenDialog(const QString &startFolder, std::function<void(const std::filesystem::path &)> onChosen,
                     QWidget *parent = nullptr, engine::Layout layout = engine::Layout::macos);

    static bool isBundleFolderName(const QString &path);

public slots:
    void accept() override;

private:
    std::function<void(const std::filesystem::path &)> onChosen_;
    engine::Layout layout_;
};

} // namespace views
