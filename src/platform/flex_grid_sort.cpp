// FlexGrid's built-in sort: data rows move whole, keyed on the columns
// between Col and ColSel, stable so equal keys keep their order.

#include "platform/flex_grid.h"

#include "platform/flex_grid_model.h"
#include "platform/numbers.h"

#include <algorithm>
#include <numeric>

namespace {

struct Key {
    QString text;
    double number = 0;
    bool numeric = false;
};

int three_way(double a, double b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

int compare_keys(const Key& a, const Key& b, int setting) {
    switch (setting) {
    case 1:
    case 2:
        if (a.numeric && b.numeric) return three_way(a.number, b.number);
        return QString::compare(a.text, b.text, Qt::CaseInsensitive);
    case 3:
    case 4:
        return three_way(a.number, b.number);
    case 5:
    case 6:
        return QString::compare(a.text, b.text, Qt::CaseInsensitive);
    default:
        return QString::compare(a.text, b.text, Qt::CaseSensitive);
    }
}

// A bottom-up merge sort of 0..count-1. The generic order (numbers as
// numbers, anything else as text) is not always transitive, so the sort must
// stay in bounds and terminate whatever the comparison says; this one does.
template <class Before> std::vector<int> stable_order(int count, Before before) {
    std::vector<int> order(static_cast<size_t>(count)), merged(order.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t run = 1; run < order.size(); run *= 2) {
        for (size_t lo = 0; lo < order.size(); lo += 2 * run) {
            const size_t mid = std::min(lo + run, order.size());
            const size_t hi = std::min(lo + 2 * run, order.size());
            size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi)
                merged[out++] = before(order[j], order[i]) ? order[j++] : order[i++];
            while (i < mid)
                merged[out++] = order[i++];
            while (j < hi)
                merged[out++] = order[j++];
        }
        order.swap(merged);
    }
    return order;
}

} // namespace

void FlexGrid::setSort(int setting) {
    if (setting < 1 || setting > 8) return;
    const int first = FixedRows();
    const int count = model_->rows() - first;
    if (count < 2) return;
    const int lo = std::max(0, std::min(col_, col_sel_));
    const int hi = std::min(model_->cols() - 1, std::max(col_, col_sel_));
    const int width = hi - lo + 1;
    if (width < 1) return;

    // Keys are read once; the comparisons then only look them up.
    const bool numbers = setting <= 4;
    std::vector<Key> keys(size_t(count) * width);
    for (int r = 0; r < count; ++r)
        for (int k = 0; k < width; ++k) {
            Key& key = keys[size_t(r) * width + k];
            key.text = model_->cell(first + r, lo + k).text;
            if (numbers) {
                key.number = platform::val(key.text);
                key.numeric = platform::is_numeric(key.text);
            }
        }

    const bool descending = setting % 2 == 0;
    auto before = [&](int a, int b) {
        for (int k = 0; k < width; ++k) {
            const int c =
                compare_keys(keys[size_t(a) * width + k], keys[size_t(b) * width + k], setting);
            if (c != 0) return descending ? c > 0 : c < 0;
        }
        return false;
    };
    const std::vector<int> order = stable_order(count, before);
    model_->permute_rows(first, order);
}
