// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExclusionEditor.h"

#include "engine/ExclusionStorage.h"
#include "platform/QueuedContinuation.h"
#include "style/Theme.h"
#include "views/BorderRule.h"
#include "views/ExclusionPatternRow.h"
#include "views/RetroButton.h"
#include "views/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedLayout>

#include <algorithm>

namespace views {

using namespace style;

namespace {
// Plain code-point order: upper case before lower case, no locale.
bool codePointLess(const QString &a, const QString &b) {
    // Comparing QString directly would go by UTF-16 units, where a character above U+FFFF starts
    // with a surrogate and sorts before U+FF01. Whole code points put U+FF01 first. "Zoom" comes
    // before "app", as Z is 90 and a is 97.
    const QList<uint> left = a.toUcs4(), right = b.toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

QWidget *emptyState(ExclusionEditor::Style style) {
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("exclusionsEmpty"));
    auto *layout = new QVBoxLayout(block);
    layout->setSpacing(8);
    layout->addStretch(1);
    SymbolView *icon = style == ExclusionEditor::Style::tab
                           ? new SymbolView(QStringLiteral("nosign"), 24, RetroColor::dim, 48, RetroColor::dim, 0.15)
                           : new SymbolView(QStringLiteral("nosign"), 34, RetroColor::dim);
    icon->setObjectName(style == ExclusionEditor::Style::tab ? QStringLiteral("emptyTile")
                                                             : QStringLiteral("emptySymbol"));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    // A free function has no tr() of its own, so these strings are translated in the QObject
    // context.
    auto *title = new QLabel(QObject::tr("NO EXCLUSIONS"));
    title->setObjectName(QStringLiteral("emptyTitle"));
    styleText(title, RetroColor::dim, retroFont14());
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(QObject::tr("ADD PATTERNS TO SKIP DURING SCANS"));
    hint->setObjectName(QStringLiteral("emptyHint"));
    styleText(hint, RetroColor::dim, retroFont10());
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return block;
}
} // namespace

// Builds the editor with no patterns in it. The stored ones arrive only through loadExclusions,
// which is not called here.
ExclusionEditor::ExclusionEditor(engine::ExclusionStorage &storage, Style style, QWidget *parent)
    : QWidget(parent), storage_(storage), style_(style) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *areaHost = new QWidget;
    // Shows one of two pages at a time, the list or the empty notice; showExclusions picks which.
    area_ = new QStackedLayout(areaHost);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("patternList"));
    scroll_->setAccessibleName(tr("Exclusion patterns"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->viewport()->setAutoFillBackground(false);
    rows_ = new QWidget;
    rows_->setObjectName(QStringLiteral("patternRows"));
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setSpacing(0);
    // The tab's rows sit inset on a surface; the sheet's run edge to edge.
    if (style_ == Style::tab)
        rowsLayout_->setContentsMargins(12, 12, 12, 12);
    else
        rowsLayout_->setContentsMargins(0, 4, 0, 4);
    // Keeps a short list at the top. It must remain the layout's last item, because showExclusions
    // inserts its rows just before it.
    rowsLayout_->addStretch(1);
    scroll_->setWidget(rows_);
    area_->addWidget(scroll_);
    empty_ = emptyState(style_);
    area_->addWidget(empty_);
    layout->addWidget(areaHost, 1);

    layout->addWidget(new BorderRule(2));

    auto *input = new QHBoxLayout;
    input->setContentsMargins(12, 12, 12, 12);
    input->setSpacing(style_ == Style::tab ? 8 : 6);
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("patternField"));
    field_->setAccessibleName(tr("New exclusion pattern"));
    field_->setPlaceholderText(tr("ADD PATTERN..."));
    field_->setFont(retroFont11());
    input->addWidget(field_, 1);
    add_ = new RetroButton(tr("ADD"), QString(), RetroButton::Kind::filled, RetroButton::Size::small, retroFont11());
    add_->setObjectName(QStringLiteral("addPattern"));
    input->addWidget(add_);
    layout->addLayout(input);

    connect(field_, &QLineEdit::textChanged, this, &ExclusionEditor::updateAddEnabled);
    connect(add_, &QAbstractButton::clicked, this, &ExclusionEditor::addPattern);
    // The flag is read at each key press, so a change to it takes effect without connecting again.
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (returnAdds_)
            addPattern();
    });
    // The field starts empty and has not sent textChanged yet, so ADD would otherwise be enabled
    // at first.
    updateAddEnabled();
    showExclusions();
}

// The text as typed, without the trimming that addPattern applies.
QString ExclusionEditor::newPattern() const {
    return field_->text();
}

void ExclusionEditor::updateAddEnabled() {
    // Uses the same trimming as addPattern, so the button is enabled just when a click would add
    // something: three spaces leave it off.
    add_->setEnabled(!engine::ExclusionStorage::trimmedPattern(field_->text()).isEmpty());
}

void ExclusionEditor::loadExclusions() {
    // The answer is handled when the storage has finished, and it replaces the whole list on show.
    // A set has no order of its own, hence the sort.
    platform::whenFinished(storage_.exclusions(), this, [this](const QSet<QString> &stored) {
        QStringList sorted(stored.cbegin(), stored.cend());
        std::sort(sorted.begin(), sorted.end(), codePointLess);
        exclusions_ = sorted;
        showExclusions();
        // Sent after the rows are rebuilt, so a listener finds the loaded patterns already on
        // show.
        emit loaded();
    });
}

void ExclusionEditor::addPattern() {
    const QString pattern = engine::ExclusionStorage::trimmedPattern(field_->text());
    // Needed although ADD is disabled for blank text, because Return in the field gets here
    // without the button.
    if (pattern.isEmpty())
        return;
    storage_.addExclusion(pattern);
    // Shown at the end at once, even when already shown; the next load sorts
    // and shows each stored pattern once.
    exclusions_.append(pattern);
    showExclusions();
    // Clearing sends textChanged, which disables ADD again through updateAddEnabled.
    field_->clear();
}

void ExclusionEditor::removePattern(const QString &pattern) {
    storage_.removeExclusion(pattern);
    // Takes out every copy, since addPattern can list a pattern twice: removing "a" from a, b, a
    // leaves b.
    exclusions_.removeAll(pattern);
    showExclusions();
}

// Rebuilds all rows from exclusions_, so callers change that list first and then call this.
void ExclusionEditor::showExclusions() {
    // Rows go later: a row's own button may be what asked for this.
    for (auto *row : rows_->findChildren<ExclusionPatternRow *>(Qt::FindDirectChildrenOnly)) {
        row->hide();
        // Deletion waits for the event loop, but the row leaves the container and its layout now.
        // Otherwise a second rebuild before then would find it again, and old rows would still
        // count in the layout.
        row->setParent(nullptr);
        row->deleteLater();
    }
    for (const QString &pattern : exclusions_) {
        auto *row = new ExclusionPatternRow(pattern, [this](const QString &p) { removePattern(p); });
        // The index just before the stretch: with only the stretch the count is 1 and the row goes
        // to 0, the next to 1, which keeps the list's order.
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, row);
    }
    area_->setCurrentWidget(exclusions_.isEmpty() ? empty_ : static_cast<QWidget *>(scroll_));
}

} // namespace views
