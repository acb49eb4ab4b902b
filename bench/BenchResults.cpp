// The results model with 100,000 items: building it, a search, select all,
// and the first paint of the results list (every section open, rows painted
// by the row delegate, offscreen). Each should stay under 100 ms.
//
//   brushwick-bench-results [ITEMS]
#include "app/ResultsFilter.h"
#include "app/ResultsModel.h"

#include "views/FileRowView.h"
#include "views/ResultsListModel.h"

#include <QApplication>
#include <QListView>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// Paths shaped like a deep scan's: library folders, vendor folders, files.
std::shared_ptr<const engine::GroupedResults> makeResults(int count) {
    auto results = std::make_shared<engine::GroupedResults>();
    for (int i = 0; i < count; ++i) {
        const auto category = engine::allFileCategories[std::size_t(i % 11)];
        engine::FileItem item;
        const std::string name = "com.vendor.app" + std::to_string(i % 97) + ".cache" + std::to_string(i);
        item.url = "/home/user/Library/" + engine::rawValue(category).toStdString() + "/com.vendor.app" +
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
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const auto results = makeResults(count);
    constexpr int runs = 5;

    app::ResultsModel model;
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

    std::printf("results-items %d\n", count);
    std::printf("results-build-ms %.1f\n", build);
    std::printf("results-search-ms %.1f\n", search);
    std::printf("results-select-all-ms %.1f\n", selectAll);
    std::printf("results-first-paint-ms %.1f\n", firstPaint);
    return 0;
}
