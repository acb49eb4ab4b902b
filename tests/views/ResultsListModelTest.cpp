// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ResultsListModel.h"
#include "app/ResultsFilter.h"
#include "app/ResultsModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <string>

using engine::FileCategory;

namespace {

// `count` items spread over every category, as a deep scan files them; the
// digit 7 appears in a scattered third or so of the paths.
std::shared_ptr<const engine::GroupedResults> spread(int count) {
    auto results = std::make_shared<engine::GroupedResults>();
    for (int i = 0; i < count; ++i) {
        const auto category = engine::allFileCategories[std::size_t(i % 11)];
        engine::FileItem item;
        item.id = engine::FileItem::nextId();
        item.path = "/h/Library/vendor/shard-" + std::to_string(i % 50) + "/file-" + std::to_string(i);
        item.category = category;
        item.size = i;
        (*results)[category].push_back(std::move(item));
    }
    return results;
}

struct Signals {
    explicit Signals(QAbstractItemModel *model)
        : resets(model, &QAbstractItemModel::modelReset), removed(model, &QAbstractItemModel::rowsRemoved),
          inserted(model, &QAbstractItemModel::rowsInserted), layouts(model, &QAbstractItemModel::layoutChanged),
          changed(model, &QAbstractItemModel::dataChanged) {}
    void clear() {
        for (QSignalSpy *spy : {&resets, &removed, &inserted, &layouts, &changed})
            spy->clear();
    }
    QSignalSpy resets, removed, inserted, layouts, changed;
};

} // namespace

// Applying a query costs one pass and one reset, however scattered its
// matches: a model that announced each hidden block would grow with the
// square of the result.
TEST(ResultsListModel, AQueryIsOneResetWhateverItMatches) {
    app::ResultsModel model;
    model.setResults(spread(10000));
    app::ResultsFilter filter(&model);
    views::ResultsListModel rows(&filter);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester rowsTester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Signals filterSignals(&filter), rowSignals(&rows);

    const char *const queries[] = {
        "7",         // scattered, about a third
        "shard-42/", // a few
        "zzzz",      // none
        "",          // cleared
    };
    for (const char *query : queries) {
        filterSignals.clear();
        rowSignals.clear();
        filter.setQuery(QString::fromLatin1(query));
        int expected = 0;
        for (const auto &[category, items] : *model.results()) {
            for (const auto &item : items)
                expected += item.path.find(query) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(filter.visibleCount(), expected) << query;
        for (Signals *spy : {&filterSignals, &rowSignals}) {
            EXPECT_EQ(spy->resets.count(), 1) << query;
            EXPECT_EQ(spy->removed.count() + spy->inserted.count() + spy->layouts.count(), 0) << query;
            EXPECT_EQ(spy->changed.count(), 0) << query;
        }
        // Every section is open: its header and its visible items.
        EXPECT_EQ(rows.rowCount(), expected + filter.rowCount()) << query;
    }
}

// Ticks under a search: a section's box and the counts read only what shows,
// and a change is announced once per section, not once per row.
TEST(ResultsListModel, TicksUnderASearchAreCountedOnceAndAnnouncedPerSection) {
    app::ResultsModel model;
    model.setResults(spread(10000));
    app::ResultsFilter filter(&model);
    views::ResultsListModel rows(&filter);
    QAbstractItemModelTester rowsTester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    filter.setQuery(QStringLiteral("shard-7/"));
    const int visible = filter.visibleCount();
    ASSERT_EQ(visible, 200);
    EXPECT_EQ(filter.visibleTickedCount(), 0);

    Signals rowSignals(&rows);
    const QModelIndex header = rows.index(0);
    ASSERT_TRUE(rows.isSection(header));
    const int inFirstSection = header.data(app::ResultsModel::CountRole).toInt();
    ASSERT_TRUE(rows.setData(header, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(header.data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(filter.visibleTickedCount(), inFirstSection);
    EXPECT_EQ(model.tickedCount(), inFirstSection) << "hidden items stay unticked";
    EXPECT_LE(rowSignals.changed.count(), 2);
    EXPECT_EQ(rowSignals.resets.count(), 0);

    model.tickAll();
    EXPECT_EQ(filter.visibleTickedCount(), visible);
    EXPECT_LE(rowSignals.changed.count(), 2 + 12) << "a range per category and one for the headers";
    filter.setQuery({});
    EXPECT_EQ(filter.visibleTickedCount(), 10000);
}
