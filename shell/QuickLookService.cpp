// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuickLookService.h"

#include "engine/VisibleName.h"
#include "platform/QueuedContinuation.h"
#include "shell/MainWindow.h"
#include "shell/PreviewContent.h"
#include "style/Theme.h"
#include "views/ElidedLabel.h"
#include "views/WindowPlacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace shell {

using namespace style;

// The preview window: the item's name above its image or text.
class PreviewWindow : public QWidget {
public:
    PreviewWindow() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("previewWindow"));
        setAttribute(Qt::WA_DeleteOnClose);
        resize(720, 560);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        // A long name loses its middle (the extension stays) and never widens the window.
        title_ = new views::ElidedLabel(RetroColor::text, retroFont12(), QWIDGETSIZE_MAX);
        title_->setObjectName(QStringLiteral("previewTitle"));
        title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note_ = new QLabel;
        note_->setObjectName(QStringLiteral("previewNote"));
        note_->setTextFormat(Qt::PlainText);
        styleText(note_, RetroColor::dim, retroFont10());
        stack_ = new QStackedWidget;
        text_ = new QPlainTextEdit;
        text_->setObjectName(QStringLiteral("previewText"));
        text_->setReadOnly(true);
        text_->setFont(retroFont12());
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        image_ = new QLabel;
        image_->setObjectName(QStringLiteral("previewImage"));
        image_->setAlignment(Qt::AlignCenter);
        auto *scroll = new QScrollArea;
        scroll->setWidget(image_);
        scroll->setWidgetResizable(true);
        stack_->addWidget(text_);
        stack_->addWidget(scroll);
        layout->addWidget(title_);
        layout->addWidget(stack_, 1);
        layout->addWidget(note_);
        views::closeWithKeys(this);
    }

    void showLoading(const QString &name) {
        setWindowTitle(name);
        title_->setText(name);
        note_->setText(QObject::tr("Reading…"));
        text_->clear();
        image_->clear();
        stack_->setCurrentIndex(0);
    }

    void showContent(const PreviewContent &content) {
        note_->setText(content.truncated ? QObject::tr("Only the beginning is shown.") : QString());
        if (content.kind == PreviewContent::Kind::image) {
            image_->setPixmap(QPixmap::fromImage(content.image));
            stack_->setCurrentIndex(1);
        } else {
            text_->setPlainText(content.text);
            stack_->setCurrentIndex(0);
        }
    }

private:
    views::ElidedLabel *title_;
    QLabel *note_;
    QStackedWidget *stack_;
    QPlainTextEdit *text_;
    QLabel *image_;
};

QuickLookService &QuickLookService::shared() {
    static QuickLookService *service = new QuickLookService();
    return *service;
}

QWidget *QuickLookService::window() const {
    return window_;
}

void QuickLookService::preview(std::vector<std::filesystem::path> urls, engine::Layout layout) {
    urls_ = std::move(urls);
    reading_.request_stop(); // an older read's result is dropped
    reading_ = std::stop_source();
    if (urls_.empty())
        return;
    const std::filesystem::path item = urls_.front();
    if (!window_) {
        window_ = new PreviewWindow;
        views::placeOver(window_, MainWindow::find());
    }
    window_->showLoading(engine::visibleName(QString::fromStdString(item.filename().native())));
    window_->show();
    window_->raise();
    window_->activateWindow();

    const std::stop_token stop = reading_.get_token();
    auto read = QtConcurrent::run([item, stop, layout] { return readPreviewContent(item, stop, layout); });
    platform::whenFinished(read, this, [this, item, stop](const PreviewContent &content) {
        if (stop.stop_requested())
            return;
        if (content.kind == PreviewContent::Kind::external) {
            if (window_)
                window_->close();
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(item.native()))));
        } else if (window_) {
            window_->showContent(content);
        }
        emit shown();
    });
}

} // namespace shell
