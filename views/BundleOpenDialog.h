#pragma once
#include <QFileDialog>

#include <filesystem>
#include <functional>

namespace views {

// Chooses one application bundle: a folder whose name ends in ".app".
// Confirming any other folder opens it instead, so the user can walk down to
// a bundle. Runs without blocking; `onChosen` gets the bundle's exact path.
class BundleOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    BundleOpenDialog(const QString &startFolder, std::function<void(const std::filesystem::path &)> onChosen,
                     QWidget *parent = nullptr);

    static bool isBundleFolderName(const QString &path);

public slots:
    void accept() override;

private:
    std::function<void(const std::filesystem::path &)> onChosen_;
};

} // namespace views
