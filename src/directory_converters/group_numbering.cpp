// The import window's numbering of the groups among the ticked frequencies:
// each distinct group key (column 4 of the frequency list) gets the next
// number in list order, at most 20, and a count of its ticked rows.

#include "directory_converters/bank_converters.h"

#include "directory_import/frm_import_rr.h"

#include <QTreeWidget>

namespace bank_converters {

void build_groupienumbers250(FrmImportRR& w) {
    auto& table = w.group_table;
    for (std::size_t g = 0; g <= 20; ++g) {
        table[0][g] = QStringLiteral("0");
        table[1][g].clear();
    }
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView3);
    auto slot_of = [&table](const QString& key) {
        for (std::size_t g = 1; g <= 20; ++g)
            if (!table[1][g].isEmpty() && table[1][g] == key) return static_cast<int>(g);
        return 0;
    };
    // An empty key names no group: it would otherwise match every free slot.
    int n = 0;
    for (const QTreeWidgetItem* row : rows) {
        const QString key = row->text(4);
        if (key.isEmpty() || slot_of(key) > 0) continue;
        ++n;
        if (n <= 20) table[1][static_cast<std::size_t>(n)] = key;
    }
    for (const QTreeWidgetItem* row : rows) {
        const QString key = row->text(4);
        if (key.isEmpty()) continue;
        if (const int g = slot_of(key); g > 0) {
            auto& count = table[0][static_cast<std::size_t>(g)];
            count = QString::number(count.toInt() + 1);
        }
    }
}

} // namespace bank_converters
