// libFuzzer target of the CSV mapper's file reader: any bytes, under each
// line filter, must give either rows within the reader's bounds or a
// refusal without rows, never a crash or a hang (an open quote must not make
// the reader go over the rest of the file again for every line). Every cell
// it gives must come back as it is when written the way the program's CSV
// files write a cell and read again.

#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "grid/csv_export.h"
#include "tools/csv_mapper_reader.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Model 101, whose choice lists decide which "_" of an older export come back.
void set_up_model() {
    static const bool done = [] {
        g_model_code = 101;
        g_sub_model = 0;
        mod_scanner_specific::fill_mode_list();
        return true;
    }();
    (void)done;
}

csv_mapper::LineFilters filters(int which) {
    csv_mapper::LineFilters f;
    switch (which) {
    case 1:
        f.need_comma = false;
        break;
    case 2:
        f.need_frequency = true;
        f.need_digits = true;
        f.digits = 3;
        break;
    case 3:
        f.need_dash = true;
        f.need_text = true;
        f.text = QStringLiteral("\"");
        break;
    default:
        break;
    }
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    set_up_model();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int which = 0; which < 4; ++which) {
        const csv_mapper::FileLoad load = csv_mapper::read_file_bytes(bytes, filters(which));
        const bool refused = load.outcome != csv_mapper::Outcome::Loaded &&
                             load.outcome != csv_mapper::Outcome::TooManyLines;
        check(!refused || load.rows.empty());
        check(load.rows.size() <= static_cast<std::size_t>(csv_mapper::kLineLimit) + 2);
        int widest = 0;
        for (const QStringList& cells : load.rows) {
            check(cells.size() <= csv_mapper::kMaxFields);
            widest = std::max(widest, static_cast<int>(cells.size()));
            for (const QString& cell : cells)
                check(cell.size() <= csv_mapper::kMaxLineChars);
        }
        check(load.fields == widest);
        if (which != 0) continue;

        // The cells of the first rows, written as the export writes a cell
        // and read again, come back as they are.
        int checked = 0;
        for (const QStringList& cells : load.rows) {
            for (const QString& cell : cells) {
                if (cell.size() > 1000 || ++checked > 20) break;
                const QByteArray line =
                    (gridedit::csv_quoted(cell) + QStringLiteral(",x")).toLatin1();
                const csv_mapper::FileLoad again = csv_mapper::read_file_bytes(line, {});
                check(again.outcome == csv_mapper::Outcome::Loaded);
                check(again.rows.size() == 1 && again.rows[0].size() == 2);
                check(again.rows[0][0] == cell && again.rows[0][1] == QLatin1String("x"));
            }
        }
    }
    return 0;
}
