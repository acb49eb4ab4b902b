// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/IdlePanelView.h"

#include "platform/CountText.h"
#include "style/Theme.h"
#include "views/RemovalFindingsView.h"
#include "views/RetroButton.h"
#include "views/StatisticsCardView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace views {

using namespace style;

namespace {
// A rule of the "or" divider: 2 high, at most 60 wide.
class Rule : public QWidget {
public:
    Rule() {
        setFixedHeight(2);
        setMaximumWidth(60);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }
    QSize sizeHint() const override { return QSize(60, 2); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), retroBorder()); }
};
} // namespace

IdlePanelView::IdlePanelView(app::AppStats &stats, DropZoneView::DropHandler onDrop,
                             std::function<void()> onLeftoverScan, QString browseFolder, QWidget *parent,
                             engine::Layout homeLayout)
    : QWidget(parent) {
    setObjectName(QStringLiteral("idlePanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addStretch(1);

    dropZone_ = new DropZoneView(std::move(onDrop), std::move(browseFolder), nullptr, homeLayout);
    auto *zoneRow = new QHBoxLayout;
    zoneRow->setContentsMargins(56, 0, 56, 0);
    zoneRow->addWidget(dropZone_);
    layout->addLayout(zoneRow);
    layout->addSpacing(12);

    auto *divider = new QHBoxLayout;
    divider->setSpacing(8);
    divider->setContentsMargins(0, 12, 0, 12);
    divider->addStretch(1);
    divider->addWidget(new Rule);
    auto *orLabel = new QLabel(tr("OR"));
    orLabel->setObjectName(QStringLiteral("orLabel"));
    styleText(orLabel, RetroColor::dim, retroFont10());
    divider->addWidget(orLabel);
    divider->addWidget(new Rule);
    divider->addStretch(1);
    layout->addLayout(divider);

    auto *leftovers = new RetroButton(tr("SCAN FOR LEFTOVER FILES"), QStringLiteral("magnifyingglass.circle.fill"),
                                      RetroButton::Kind::filled, RetroButton::Size::large, retroFont11());
    leftovers->setObjectName(QStringLiteral("scanForLeftoverFiles"));
    leftovers->setMaximumLabelWidth(300);
    leftovers->setLabelPadding(10);
    connect(leftovers, &QAbstractButton::clicked, this, [onLeftoverScan] {
        if (onLeftoverScan)
            onLeftoverScan();
    });
    layout->addWidget(leftovers, 0, Qt::AlignHCenter);

    layout->addSpacing(4);
    auto *caption = new QLabel(tr("FIND ORPHANED FILES FROM DELETED APPS"));
    caption->setObjectName(QStringLiteral("leftoverCaption"));
    styleText(caption, RetroColor::dim, retroFont9());
    layout->addWidget(caption, 0, Qt::AlignHCenter);

    notesBlock_ = new QWidget;
    notesBlock_->setObjectName(QStringLiteral("startNoteBlock"));
    // A fixed width lets the wrapped note take the height it needs.
    notesBlock_->setFixedWidth(440);
    auto *notesLayout = new QVBoxLayout(notesBlock_);
    notesLayout->setContentsMargins(0, 16, 0, 0);
    notesLayout->setSpacing(4);
    headline_ = new QLabel;
    headline_->setObjectName(QStringLiteral("startNoteHeadline"));
    styleText(headline_, RetroColor::text, retroFont10());
    notesLayout->addWidget(headline_, 0, Qt::AlignHCenter);
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("startNoteText"));
    // The reinstall command can be copied.
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignHCenter);
    styleText(notes_, RetroColor::dim, retroFont10());
    notesLayout->addWidget(notes_);
    notesLayout->addStretch(1);
    notesBlock_->hide();
    layout->addWidget(notesBlock_, 0, Qt::AlignHCenter);
    removalFindings_ = new RemovalFindingsView;
    layout->addWidget(removalFindings_, 0, Qt::AlignHCenter);

    layout->addSpacing(40);
    layout->addWidget(new StatisticsCardView(stats, homeLayout), 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

namespace {
// After an undo of an uninstall: the files came back, the app did not.
QString staysRemovedText(engine::AppOrigin origin, const QString &name) {
    switch (origin) {
    case engine::AppOrigin::snap:
        //: %1 is the snap's name; the command to install it again follows on the next line.
        return IdlePanelView::tr("The snap %1 stays removed. To install it again:").arg(name);
    case engine::AppOrigin::flatpak:
        //: %1 is the Flatpak app's id; the command to install it again follows on the next line.
        return IdlePanelView::tr("The Flatpak app %1 stays removed. To install it again:").arg(name);
    default:
        //: %1 is the package's name; the command to install it again follows on the next line.
        return IdlePanelView::tr("The package %1 stays removed. To install it again:").arg(name);
    }
}
} // namespace

QString IdlePanelView::headline(const app::StartNote &note) {
    switch (note.kind) {
    case app::StartNote::Kind::noLeftovers:
        return tr("NO LEFTOVER FILES FOUND");
    case app::StartNote::Kind::undone:
        return platform::countText("views::IdlePanelView",
                                   QT_TRANSLATE_N_NOOP("views::IdlePanelView", "%n ITEM(S) PUT BACK FROM THE TRASH"),
                                   note.itemsBack);
    case app::StartNote::Kind::none:
        break;
    }
    return {};
}

QStringList IdlePanelView::lines(const app::StartNote &note) {
    QStringList out;
    if (note.kind != app::StartNote::Kind::undone)
        return out;
    if (note.itemsNotBack > 0)
        out << platform::countText(
            "views::IdlePanelView",
            QT_TRANSLATE_N_NOOP("views::IdlePanelView", "%n item(s) could not come back: no longer in the Trash."),
            note.itemsNotBack);
    if (!note.removedName.isEmpty())
        // The command on a line of its own, whole, to be copied.
        out << staysRemovedText(note.removedOrigin, note.removedName) << note.reinstallCommand;
    return out;
}

void IdlePanelView::setNote(const app::StartNote &note, const QStringList &scanNotes) {
    QStringList text = lines(note);
    if (note.kind == app::StartNote::Kind::noLeftovers)
        text << scanNotes;
    headline_->setText(headline(note));
    notes_->setText(text.join(QLatin1Char('\n')));
    notes_->setVisible(!text.isEmpty());
    // The panel's layout sizes a wrapped label by its one-line hint; give it the height its lines take.
    notes_->setFixedHeight(text.isEmpty() ? 0 : notes_->heightForWidth(notesBlock_->width()));
    notesBlock_->setVisible(note.kind != app::StartNote::Kind::none);
}

} // namespace views
