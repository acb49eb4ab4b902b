// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <stop_token>
#include <vector>

class QWidget;

namespace shell {

class PreviewWindow;

// Shows found items in the preview window: images, text, property lists (as
// text, binary ones too) and a folder's listing with sizes, read off the main
// thread; other documents open in the desktop's default viewer. It never runs
// anything. One per process (`shared`); main thread only.
class QuickLookService : public QObject {
    Q_OBJECT
public:
    static QuickLookService &shared();

    // Replaces the items and shows the first, with sizes as `layout` writes them.
    void preview(std::vector<std::filesystem::path> urls, engine::Layout layout = engine::Layout::macos);
    const std::vector<std::filesystem::path> &urls() const { return urls_; }
    // The window, once a preview has opened it.
    QWidget *window() const;

signals:
    // The window shows what was read for the current item.
    void shown();

private:
    QuickLookService() = default;

    std::vector<std::filesystem::path> urls_;
    QPointer<PreviewWindow> window_;
    std::stop_source reading_;
};

} // namespace shell
