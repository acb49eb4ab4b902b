// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace views {

class ElidedLabel;
class RetroButton;
class SymbolView;

// The error state's panel. An app's scan that found nothing gets the no-files
// look (magnifier, NO FILES FOUND, the application's name, OK with
// Ctrl+Return); any other error shows its message in capitals, with a button
// to the access settings when it is about missing access and the platform
// has such a page.
class ErrorPanelView : public QWidget {
    Q_OBJECT
public:
    ErrorPanelView(std::function<void()> onOk, std::optional<QUrl> accessSettings, QWidget *parent = nullptr);

    // The no-files look for the application named `appName`.
    void setNoFiles(const QString &appName);
    // `aboutAccess`: the error comes from missing access to other apps' files
    // (Full Disk Access), which the access settings grant.
    void setMessage(const QString &message, bool aboutAccess = false);
    // A failure told as a sentence (an uninstall's), not in capitals, with
    // the words of the system that failed below it as given; an empty
    // `detail` leaves that line out.
    void setFailure(const QString &sentence, const QString &detail);
    // A notice rather than an error (a batch put back at start): the text is
    // shown as written, under a headline of its own.
    void setNotice(const QString &notice);
    // The notes that qualify the results (who removes the app), shown under
    // the no-files look only.
    void setNotes(const QStringList &notes);
    bool isNoFilesVariant() const { return noFiles_; }

private:
    void showParts(bool aboutAccess);

    SymbolView *badge_;
    QLabel *headline_;
    ElidedLabel *appName_;
    QLabel *explanation_;
    QLabel *notes_;
    QLabel *detail_;
    RetroButton *accessButton_;
    RetroButton *ok_;
    std::optional<QUrl> accessSettings_;
    bool noFiles_ = false;
};

} // namespace views
