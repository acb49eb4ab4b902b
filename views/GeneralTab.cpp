// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/GeneralTab.h"

#include "style/AppearanceMode.h"
#include "style/RetroToggleStyle.h"
#include "style/Theme.h"
#include "views/SegmentedPicker.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace views {

using namespace style;

namespace {
QString segmentText(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::system:
        return QObject::tr("SYSTEM");
    case AppearanceMode::light:
        return QObject::tr("LIGHT");
    case AppearanceMode::dark:
        return QObject::tr("DARK");
    }
    return {};
}

QLabel *formLabel(const QString &text) {
    auto *label = new QLabel(text);
    styleText(label, RetroColor::text, retroFont11());
    return label;
}
} // namespace

GeneralTab::GeneralTab(Services services, QWidget *parent) : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("generalTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);

    auto *form = new QFormLayout;
    form->setContentsMargins(20, 20, 20, 20);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(14);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QList<SegmentedPicker::Segment> segments;
    for (const AppearanceMode mode : allAppearanceModes)
        segments.append({segmentText(mode), rawValue(mode)});
    appearance_ = new SegmentedPicker(segments);
    appearance_->setObjectName(QStringLiteral("appearancePicker"));
    appearance_->setValue(services_.appearanceRaw());
    connect(appearance_, &SegmentedPicker::valueChosen, this,
            [this](const QString &raw) { services_.setAppearanceRaw(raw); });
    form->addRow(formLabel(tr("APPEARANCE")), appearance_);

    if (services_.layoutRaw && services_.chooseLayout) {
        // Named for someone who may never have seen a Mac home: Linux first,
        // and the macOS layout said to be for a Mac home copied here.
        layout_ = new SegmentedPicker({{tr("DETECT"), QStringLiteral("automatic")},
                                       {tr("LINUX"), QStringLiteral("linux")},
                                       {tr("MACOS"), QStringLiteral("macos")}});
        layout_->setObjectName(QStringLiteral("layoutPicker"));
        layout_->setValue(services_.layoutRaw());
        layoutNote_ = new QLabel(tr("TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN"));
        layoutNote_->setObjectName(QStringLiteral("layoutNote"));
        styleText(layoutNote_, RetroColor::dim, retroFont10());
        layoutNote_->setVisible(services_.layoutPending && services_.layoutPending());
        // Scans, the trash and undo keep the folders of the layout they started with.
        connect(layout_, &SegmentedPicker::valueChosen, this,
                [this](const QString &raw) { layoutNote_->setVisible(services_.chooseLayout(raw)); });
        auto *hint = new QLabel(tr("MACOS IS FOR A MAC HOME COPIED HERE (~/LIBRARY). DETECT PICKS IT ONLY THEN"));
        hint->setObjectName(QStringLiteral("layoutHint"));
        hint->setWordWrap(true);
        styleText(hint, RetroColor::dim, retroFont10());
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(layout_);
        column->addWidget(hint);
        column->addWidget(layoutNote_);
        form->addRow(formLabel(tr("HOME LAYOUT")), column);
    }

    if (services_.allLeftoverRules && services_.setAllLeftoverRules) {
        allLeftoverRules_ = new QCheckBox;
        allLeftoverRules_->setObjectName(QStringLiteral("allLeftoverRules"));
        allLeftoverRules_->setAccessibleName(tr("ALL LEFTOVER RULES"));
        allLeftoverRules_->setStyle(&RetroToggleStyle::shared());
        allLeftoverRules_->setChecked(services_.allLeftoverRules());
        connect(allLeftoverRules_, &QCheckBox::toggled, this, [this](bool all) { services_.setAllLeftoverRules(all); });
        auto *note = new QLabel(tr("ALSO IN A TOOLBOX OR DISTROBOX, WHOSE HOME IS THE HOST'S. TAKES EFFECT WHEN "
                                   "BRUSHWICK STARTS AGAIN"));
        note->setWordWrap(true);
        styleText(note, RetroColor::dim, retroFont10());
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(allLeftoverRules_);
        column->addWidget(note);
        form->addRow(formLabel(tr("ALL LEFTOVER RULES")), column);
    }

    if (services_.removalWatch && services_.setRemovalWatch) {
        removalWatch_ = new QCheckBox;
        removalWatch_->setObjectName(QStringLiteral("removalWatch"));
        removalWatch_->setAccessibleName(tr("Tell me when a removed app leaves files behind"));
        removalWatch_->setStyle(&RetroToggleStyle::shared());
        removalWatch_->setChecked(services_.removalWatch());
        connect(removalWatch_, &QCheckBox::toggled, this, [this](bool on) {
            // A switch that could not be made shows what holds.
            if (!services_.setRemovalWatch(on)) {
                const QSignalBlocker quiet(removalWatch_);
                removalWatch_->setChecked(services_.removalWatch());
            }
        });
        auto *note = new QLabel(tr("Tell me when a removed app leaves files behind"));
        note->setObjectName(QStringLiteral("removalWatchNote"));
        note->setWordWrap(true);
        styleText(note, RetroColor::dim, retroFont10());
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(removalWatch_);
        column->addWidget(note);
        form->addRow(formLabel(tr("REMOVED APPS")), column);
    }

    launchAtLogin_ = new QCheckBox;
    launchAtLogin_->setObjectName(QStringLiteral("launchAtLogin"));
    launchAtLogin_->setAccessibleName(tr("LAUNCH AT LOGIN"));
    launchAtLogin_->setStyle(&RetroToggleStyle::shared());
    connect(launchAtLogin_, &QCheckBox::toggled, this, &GeneralTab::setLaunchAtLogin);
    form->addRow(formLabel(tr("LAUNCH AT LOGIN")), launchAtLogin_);
    layout->addLayout(form);
    layout->addStretch(1);

    //: The preferences' footer: the program's name and %1, its version number ("BRUSHWICK V2.1").
    auto *footer = new QLabel(tr("BRUSHWICK V%1").arg(services_.version));
    footer->setObjectName(QStringLiteral("generalFooter"));
    styleText(footer, RetroColor::dim, retroFont10());
    layout->addWidget(footer, 0, Qt::AlignHCenter);
}

bool GeneralTab::launchAtLogin() const {
    return launchAtLogin_->isChecked();
}

void GeneralTab::refreshLaunchAtLogin() {
    // A differing value is a change of the toggle and is written back, which
    // also points an existing entry at this program again.
    launchAtLogin_->setChecked(services_.loginItem.isEnabled());
}

void GeneralTab::setLaunchAtLogin(bool enabled) {
    // Failures are not shown; the toggle keeps the user's choice until the
    // tab appears again.
    if (enabled)
        services_.loginItem.enable();
    else
        services_.loginItem.disable();
}

void GeneralTab::showAppearance(const QString &raw) {
    appearance_->setValue(raw);
}

void GeneralTab::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        refreshLaunchAtLogin();
        if (removalWatch_) {
            const QSignalBlocker quiet(removalWatch_);
            removalWatch_->setChecked(services_.removalWatch());
        }
    }
}

} // namespace views
