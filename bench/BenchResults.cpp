// SPDX-License-Identifier: GPL-3.0-or-later
// The results model with 100,000 items: building it, a search, select all,
// and the first paint of the results list (every section open, rows painted
// by the row delegate, offscreen). Each should stay under 100 ms.
//
// Then the search as a user types it into the window's results view (the
// real view, list model, delegate, filter and model together): each query
// typed one character at a time, events processed and the list painted
// after each; `results-search-worst-ms` is the slowest last character.
//
//   brushwick-bench-results [ITEMS]
#include "app/MainViewModel.h"
#include "app/ResultsFilter.h"
#include "app/ResultsModel.h"
#include "engine/CategoryNames.h"
#include "engine/Locations.h"
#include "views/FileRowView.h"
#include "views/ResultsListModel.h"
#include "views/ScanResultsView.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()> &work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double medianOf(int runs, const std::function<double()> &measure) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(measure());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A deep scan's result of one library folder holding `count` files whose
// names contain the app's identifier, in shards of a thousand: "9" matches
// about 40% of them, scattered; "shard-042" a thousand; "zzzz" none.
std::shared_ptr<const engine::GroupedResults> makeShardedResults(int count) {
    auto results = std::make_shared<engine::GroupedResults>();
    char name[96];
    for (int i = 0; i < count; ++i) {
        const auto category = engine::allFileCategories[std::size_t(i % 11)];
        engine::FileItem item;
        std::snprintf(name, sizeof name, "shard-%03d/com.acme.editor.item-%05d", i / 1000, i % 100000);
        item.path = "/home/user/Library/Caches/com.acme.editor/" + std::string(name);
        item.category = category;
        item.size = (i * 7919) % 100000;
        item.id = engine::FileItem::nextId();
        (*results)[category].push_back(std::move(item));
    }
    return results;
}

// Milliseconds for the last character of `query`, typed one at a time into
// the view's search field; the field is left holding the query.
double typeQuery(views::ResultsView &view, QLineEdit &field, const QString &query) {
    double last = 0;
    for (qsizetype n = 1; n <= query.size(); ++n) {
        last = millisecondsOf([&] {
            field.setText(query.left(n));
            QCoreApplication::processEvents();
            view.list()->viewport()->repaint();
        });
    }
    return last;
}

// Paths shaped like a deep scan's: library folders, vendor folders, files.
std::shared_ptr<const engine::GroupedResults> makeResults(int count) {
    auto results = std::make_shared<engine::GroupedResults>();
    for (int i = 0; i < count; ++i) {
        const auto category = engine::allFileCategories[std::size_t(i % 11)];
        engine::FileItem item;
        const std::string name = "com.vendor.app" + std::to_string(i % 97) + ".cache" + std::to_string(i);
        item.path = "/home/user/Library/" + engine::rawValue(category).toStdString() + "/com.vendor.app" +
                    std::to_string(i % 97) + "/" + name;
        item.setName(QString::fromStdString(name));
        item.category = category;
        item.size = (i * 7919) % 100000;
        item.id = engine::FileItem::nextId();
        (*results)[category].push_back(std::move(item));
    }
    return results;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // [COUNT] [--linux]: --linux draws the rows as the Linux layout does, with
    // its category words and sizes in the numbers of a German desktop.
    int count = 100000;
    bool linuxLayout = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--linux") == 0)
            linuxLayout = true;
        else
            count = std::max(1, std::atoi(argv[i]));
    }
    if (linuxLayout)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto names = linuxLayout ? engine::CategoryNames::forLinux("/nonexistent/.var/app", "/nonexistent/snap")
                                   : engine::CategoryNames();
    const auto results = makeResults(count);
    constexpr int runs = 5;

    app::ResultsModel model;
    model.setCategoryNames(names);
    const double build = medianOf(runs, [&] { return millisecondsOf([&] { model.setResults(results); }); });

    app::ResultsFilter filter(&model);
    const double search = medianOf(runs, [&] {
        filter.setQuery({});
        // The proxy maps lazily: counting what shows makes it do the work.
        return millisecondsOf([&] {
            filter.setQuery(QStringLiteral("APP42.cache"));
            filter.visibleCount();
        });
    });
    filter.setQuery({});

    const double selectAll = medianOf(runs, [&] {
        model.untickAll();
        return millisecondsOf([&] { model.tickAll(); });
    });

    const double firstPaint = medianOf(runs, [&] {
        // As the results view builds it: a flat list of one row height.
        return millisecondsOf([&] {
            views::ResultsListModel rows(&filter);
            QListView view;
            view.setUniformItemSizes(true);
            view.setItemDelegate(new views::FileRowView(&view));
            view.resize(800, 600);
            view.setModel(&rows);
            QPixmap canvas(view.size());
            view.render(&canvas);
        });
    });

    // The window's results view, typed into.
    QTemporaryDir home;
    const auto locations = engine::Locations::forHome(home.path().toStdString(), home.path().toStdString() + "/System");
    app::MainViewModel vm(locations);
    vm.resultsModel().setCategoryNames(names);
    const auto sharded = makeShardedResults(count);
    vm.resultsModel().setResults(sharded);
    vm.resultsModel().tickAll();
    views::ScanResultsView view(vm);
    view.resize(900, 700);
    view.show();
    view.present();
    QCoreApplication::processEvents();
    auto *field = view.findChild<QLineEdit *>(QStringLiteral("fileSearch"));
    double worst = 0;
    for (const char *query : {"9", "shard-042", "zzzz"}) {
        field->clear();
        QCoreApplication::processEvents();
        const double ms = typeQuery(view, *field, QString::fromLatin1(query));
        std::printf("results-search-typed-ms %s %.1f (%d shown)\n", query, ms, view.filter()->visibleCount());
        worst = std::max(worst, ms);
    }
    const double cleared = millisecondsOf([&] {
        field->clear();
        QCoreApplication::processEvents();
        view.list()->viewport()->repaint();
    });
    std::printf("results-search-typed-ms clear %.1f\n", cleared);
    worst = std::max(worst, cleared);

    std::printf("results-items %d%s\n", count, linuxLayout ? " (Linux layout, German numbers)" : "");
    std::printf("results-build-ms %.1f\n", build);
    std::printf("results-search-ms %.1f\n", search);
    std::printf("results-select-all-ms %.1f\n", selectAll);
    std::printf("results-first-paint-ms %.1f\n", firstPaint);
    std::printf("results-search-worst-ms %.1f\n", worst);
    return 0;
}
