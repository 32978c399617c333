// The grids' KeyDown: line shifts, the Space toggle, the fixed key values of
// hot_key_rules.cpp and the columns whose value depends on more than the
// cell (memberships, "Service Type", "Bank Group").
//
// A value decided from the active cell goes into every selected cell. Under
// model 101 a cell takes it only when the value is one its column offers (the
// choice list the cell's editor shows), so that a key never leaves a value the
// receiver does not know; a column without a list takes only the value meant
// for its own caption.

#include "grid/hot_keys.h"

#include "core/model_state.h"
#include "core/service_tags.h"
#include "grid/column_choices.h"
#include "grid/edit_mark.h"
#include "grid/grid_primitives.h"
#include "grid/guard_log.h"
#include "grid/line_commands.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gridedit {
namespace {

constexpr int kServiceTypes = 28;

const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");

bool cell_accepts(FlexGrid* grid, int row, int col, const QString& caption, const QString& value) {
    if (g_model_code != 101 || value.isEmpty()) return true;
    const auto offered = offered_values(grid, row, col);
    return offered ? offered->contains(value) : grid->TextMatrix(0, col) == caption;
}

// Writes `value` into every selected cell that can hold it.
void write_value(FlexGrid* grid, const QString& caption, const QString& value) {
    const int top = std::min(grid->Row(), grid->RowSel());
    const int bottom = std::max(grid->Row(), grid->RowSel());
    const int left = std::min(grid->Col(), grid->ColSel());
    const int right = std::max(grid->Col(), grid->ColSel());
    for (int r = std::max(top, 1); r <= bottom; ++r)
        for (int c = std::max(left, 1); c <= right; ++c)
            if (cell_accepts(grid, r, c, caption, value)) grid->setTextMatrix(r, c, value);
}

bool active_accepts(FlexGrid* grid, const QString& caption, const QString& value) {
    return cell_accepts(grid, grid->Row(), grid->Col(), caption, value);
}

void service_type_key(FlexGrid* grid, const QString& caption, int key) {
    auto take = [&](int index) {
        g_service_type_index = index;
        const QString& entry = g_service_tag_list[size_t(index)];
        if (!entry.isEmpty()) write_value(grid, caption, entry);
    };
    int index = g_service_type_index;
    if (key == platform::kKeyAdd || key == platform::kKeySpace ||
        (g_last_hot_letter > 0 && key == g_last_hot_letter)) {
        ++index;
        take(index > kServiceTypes || index < 1 ? 1 : index);
        return;
    }
    if (key == platform::kKeySubtract) {
        --index;
        take(index < 1 || index > kServiceTypes ? kServiceTypes : index);
        return;
    }
    for (int i = 1; i <= kServiceTypes; ++i) {
        const QString& entry = g_service_tag_list[size_t(i)];
        if (!entry.isEmpty() && entry.at(0).unicode() == key) {
            g_last_hot_letter = key;
            take(i);
            return;
        }
    }
}

// The numbers after the first "-" of a membership cell, as ticked boxes
// 0..count-1 (`base` is the number of box 0). nullopt when a part names no
// box, so that a cell the keys cannot rebuild is left as it is.
template <std::size_t N>
std::optional<std::array<bool, N>> read_members(const QString& cell, int base) {
    std::array<bool, N> boxes{};
    const QStringList parts = cell.split(QLatin1Char('-'));
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) continue;
        if (!platform::is_numeric(parts[i])) return std::nullopt;
        const int box = platform::val_int(parts[i]) - base;
        if (box < 0 || box >= int(N)) return std::nullopt;
        boxes[size_t(box)] = true;
    }
    return boxes;
}

template <std::size_t N> QString write_members(const std::array<bool, N>& boxes, int base) {
    QString out;
    for (std::size_t i = 0; i < N; ++i)
        if (boxes[i]) out += QLatin1Char('-') + QString::number(int(i) + base);
    return out;
}

// Box of the 20 scan lists that a key switches; -1 for none.
int scan_list_box(int key) {
    static const QString letters = QStringLiteral("QWERTYUIOP");
    if (key >= '1' && key <= '9') return key - '1';
    if (key >= platform::kKeyNumpad1 && key <= platform::kKeyNumpad9)
        return key - platform::kKeyNumpad1;
    if (key == '0' || key == platform::kKeyNumpad0) return 9;
    const int i = key >= 'A' && key <= 'Z' ? letters.indexOf(QChar(key)) : -1;
    return i < 0 ? -1 : 10 + i;
}

void scan_lists_key(FlexGrid* grid, const QString& caption, int key) {
    const int box = scan_list_box(key);
    if (box < 0) return;
    auto boxes = read_members<20>(grid->Text(), 1);
    if (!boxes) return;
    (*boxes)[size_t(box)] = !(*boxes)[size_t(box)];
    write_value(grid, caption, write_members(*boxes, 1));
}

void groups_key(FlexGrid* grid, const QString& caption, int key) {
    const QString kind = grid->TextMatrix(grid->Row(), 1);
    int highest = -1;
    if (kind == QLatin1String("Public Safety"))
        highest = 4;
    else if (caption == QLatin1String("Groups") && kind == QLatin1String("Aircraft"))
        highest = 3;
    else if (caption == QLatin1String("Groups") && kind == QLatin1String("Amateur"))
        highest = 6;
    else if (caption == QLatin1String("Sub Bands") && kind == QLatin1String("All Bands"))
        highest = 9;
    if (highest < 0) return;
    const int digit = key - '0';
    if (digit < 0 || digit > highest) return;
    auto boxes = read_members<10>(grid->Text(), 0);
    if (!boxes) return;
    (*boxes)[size_t(digit)] = !(*boxes)[size_t(digit)];
    write_value(grid, caption, write_members(*boxes, 0));
}

void bank_group_key(FlexGrid* grid, const QString& caption, int key) {
    const QString ch = QString(QChar(char16_t(key)));
    if (g_bank_group_names.contains(ch)) write_value(grid, caption, ch);
}

void apply_key(FlexGrid* grid, int key) {
    const QString caption = grid->TextMatrix(0, grid->Col());
    const QString cell = grid->Text();

    if (key == platform::kKeySpace && caption != QLatin1String("Alert Tone") &&
        (cell == kOn || cell == kOff)) {
        write_value(grid, caption, cell == kOn ? kOff : kOn);
        return;
    }
    if (caption == QLatin1String("Service Type")) return service_type_key(grid, caption, key);
    if (caption == QLatin1String("Scan Lists")) return scan_lists_key(grid, caption, key);
    if (caption == QLatin1String("Groups") || caption == QLatin1String("Sub Bands"))
        return groups_key(grid, caption, key);
    if (caption == QLatin1String("Bank Group")) return bank_group_key(grid, caption, key);

    bool found = false;
    const QString value = hot_key_value(caption, key, cell, found);
    if (!found || !active_accepts(grid, caption, value)) return;
    // One channel at most has priority.
    if (caption == QLatin1String("Priority") && value == kOn && g_model_code != 260)
        clear_current_column(grid);
    write_value(grid, caption, value);
}

} // namespace

void handle_grid_key(FlexGrid* grid, int key_code, int shift) {
    const bool ctrl = shift & platform::kCtrlMask;
    const bool alt = shift & platform::kAltMask;
    if ((key_code == platform::kKeyInsert && alt) || (key_code == 'C' && ctrl)) return;
    if (ctrl && key_code == 'U') return shift_line_up(grid);
    if (ctrl && key_code == 'D') return shift_line_down(grid);
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    const DataChangeMark mark(grid);
    grid->setFillStyle(1);
    apply_key(grid, key_code);
    grid->setFillStyle(0);
}

} // namespace gridedit
