// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"

#include <memory>

namespace app {

// A scan's results held once and shared, never copied: the state that shows
// them, the results model and the flows that read them hold the same list.
// Reads like the GroupedResults it holds; it is never changed after it is made.
class SharedResults {
public:
    SharedResults() : results_(none()) {}
    explicit SharedResults(engine::GroupedResults results)
        : results_(std::make_shared<const engine::GroupedResults>(std::move(results))) {}
    explicit SharedResults(std::shared_ptr<const engine::GroupedResults> results)
        : results_(results ? std::move(results) : none()) {}

    const std::shared_ptr<const engine::GroupedResults> &pointer() const { return results_; }
    const engine::GroupedResults &get() const { return *results_; }
    operator const engine::GroupedResults &() const { return *results_; }
    const engine::GroupedResults &operator*() const { return *results_; }
    const engine::GroupedResults *operator->() const { return results_.get(); }

    auto begin() const { return results_->begin(); }
    auto end() const { return results_->end(); }
    auto size() const { return results_->size(); }
    bool empty() const { return results_->empty(); }
    auto find(engine::FileCategory category) const { return results_->find(category); }
    bool contains(engine::FileCategory category) const { return results_->contains(category); }
    auto count(engine::FileCategory category) const { return results_->count(category); }
    const std::vector<engine::FileItem> &at(engine::FileCategory category) const { return results_->at(category); }

    // Equal when they hold items with the same ids (see engine::sameItems).
    friend bool operator==(const SharedResults &a, const SharedResults &b) {
        return a.results_ == b.results_ || engine::sameItems(*a.results_, *b.results_);
    }

private:
    static const std::shared_ptr<const engine::GroupedResults> &none() {
        static const auto nothing = std::make_shared<const engine::GroupedResults>();
        return nothing;
    }

    std::shared_ptr<const engine::GroupedResults> results_;
};

} // namespace app
