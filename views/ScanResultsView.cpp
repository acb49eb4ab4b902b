#include "views/ScanResultsView.h"

#include "app/MainViewModel.h"
#include "style/Theme.h"
#include "views/AppIconLoader.h"
#include "views/ElidedLabel.h"
#include "views/HeaderButtonRow.h"
#include "views/RetroButton.h"
#include "views/SurfaceView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

namespace {

// What the header keeps beside its buttons before they drop their titles:
// margins, icon, spacing and room for the name's first letters.
constexpr int kReservedBesideButtons = 16 + 52 + 16 + 16 + 200 + 16;

// A line of the header: a long name loses its end, never a glyph's half.
ElidedLabel *headerLabel(const char *name, RetroColor color, const QFont &font) {
    auto *label = new ElidedLabel(color, font, QWIDGETSIZE_MAX);
    label->setObjectName(QString::fromLatin1(name));
    label->setElideMode(Qt::ElideRight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

ScanResultsView::ScanResultsView(app::MainViewModel &viewModel, QWidget *parent) : ResultsView(viewModel, parent) {
    setObjectName(QStringLiteral("scanResultsView"));
    auto *deepScan =
        addCommand("deepScan", tr("Deep Scan"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { vm_.startDeepScan(); });
    auto *back = addCommand("back", tr("Back"), QKeySequence(Qt::Key_Escape), [this] { vm_.reset(); });

    auto *header = new SurfaceView;
    header->setObjectName(QStringLiteral("scanResultsHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    icon_ = new QLabel;
    icon_->setObjectName(QStringLiteral("resultsAppIcon"));
    icon_->setFixedSize(52, 52);
    icon_->setScaledContents(true);
    row->addWidget(icon_);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    name_ = headerLabel("resultsAppName", RetroColor::text, retroFont20());
    texts->addWidget(name_);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    version_ = headerLabel("resultsAppVersion", RetroColor::dim, retroFont12());
    identifier_ = headerLabel("resultsAppIdentifier", RetroColor::dim, retroFont11());
    line->addWidget(version_);
    line->addWidget(identifier_, 1);
    texts->addLayout(line);
    row->addLayout(texts, 1);
    auto *buttons = new HeaderButtonRow(header, kReservedBesideButtons);
    buttons->addButton(tr("DEEP SCAN"), QStringLiteral("magnifyingglass.circle"), "deepScanButton", deepScan);
    buttons->addButton(tr("EXPORT"), QStringLiteral("square.and.arrow.up"), "exportButton", export_);
    buttons->addButton(tr("BACK"), QStringLiteral("arrow.left"), "backButton", back);
    row->addWidget(buttons);
    setHeader(header);
}

QString ScanResultsView::proposedFileName() const {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    const QString name = scanned ? scanned->app.name : vm_.selectedApp() ? vm_.selectedApp()->name : QString();
    return name + QStringLiteral("-scan.csv");
}

void ScanResultsView::setIconLoader(AppIconLoader *loader) {
    iconLoader_ = loader;
    connect(loader, &AppIconLoader::iconLoaded, this, [this](const QByteArray &appPath) {
        const auto *scanned = vm_.state().as<app::State::Scanned>();
        if (scanned && QByteArray::fromStdString(scanned->app.path.native()) == appPath)
            updateHeader();
    });
    updateHeader();
}

void ScanResultsView::updateHeader() {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    if (!scanned)
        return;
    const engine::AppInfo &app = scanned->app;
    std::optional<QImage> image = app.icon;
    if (!image && iconLoader_)
        image = iconLoader_->icon(app);
    // With a loader the place stays while the icon is read.
    icon_->setVisible(image.has_value() || iconLoader_);
    if (image)
        icon_->setPixmap(QPixmap::fromImage(*image));
    else
        icon_->clear();
    name_->setText(app.name.toUpper());
    version_->setVisible(app.version.has_value());
    version_->setText(app.version.value_or(QString()));
    identifier_->setText(app.bundleIdentifier);
}

} // namespace views
