// Times the import window on a large county: the conventional view built
// from 2,000 stored frequencies (no fetch), and an Import of 500 ticked
// frequencies into the bank grids. Prints the milliseconds of each (best of
// a few rounds). Aims: under 1 s and under 100 ms in a release build:
// bench_import_window [rounds]

#include "bench_app.h"
#include "core/model_state.h"
#include "directory/catalogue_records.h"
#include "directory_import/frm_import_rr.h"
#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "platform/flex_grid.h"
#include "platform/tree_view.h"
#include "receiver/mod_scanner_specific.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// One category of 20 sub-categories of 100 frequencies each.
void store_county() {
    // Resets the catalogue and builds 20 × 100 = 2000 frequencies. Group s, channel k gets 150 + s
    // + k × 0.0125 MHz, so s = 3, k = 8 gives 153.1.
    g_county_info = CountyInfo();
    Category category;
    category.cName = QStringLiteral("Public Safety");
    for (int s = 0; s < 20; ++s) {
        SubCategory sub;
        sub.scName = QStringLiteral("Group %1").arg(s);
        for (int k = 0; k < 100; ++k) {
            FrequencyEntry f;
            f.out = 150 + s + k * 0.0125;
            f.descr = QStringLiteral("Channel %1 of group %2").arg(k).arg(s);
            f.alpha = QStringLiteral("G%1C%2").arg(s).arg(k);
            // The tone cycles with k % 3: 0 gives "100.0 PL", 1 gives "023 DPL", 2 gives none.
            f.tone = k % 3 == 0   ? QStringLiteral("100.0 PL")
                     : k % 3 == 1 ? QStringLiteral("023 DPL")
                                  : QString();
            // The mode runs "1" to "7", and the tag 1 to 30. The month is k % 12 + 1 in two
            // digits, so k = 11 gives "2025-12-15".
            f.mode = QString::number(k % 7 + 1);
            f.tags = {TagRef{k % 30 + 1, QString()}};
            f.tag_count = 1;
            f.lastUpdated = QStringLiteral("2025-%1-15").arg(k % 12 + 1, 2, 10, QLatin1Char('0'));
            sub.frequencies.push_back(f);
        }
        // The counts are set by hand and match the sizes of the vectors filled above.
        sub.frequency_count = 100;
        category.subcats.push_back(sub);
    }
    category.subcat_count = 20;
    g_county_info.categories = {category};
    g_county_info.category_count = 1;
}

// Blanks column 1 of every channel row in banks 0 to g_bank_count - 1, so each round's import
// meets the same empty first column.
void clear_banks(frm_editor& form) {
    for (int b = 0; b < g_bank_count; ++b)
        for (int r = 1; r <= g_channels_per_bank; ++r)
            form.convgrid[b]->setTextMatrix(r, 1, QString());
}

} // namespace

int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::unique_ptr<frm_editor> form(create_main_form());
    mod_scanner_specific::setup_dv1();
    // New grids go only to indexes 1 to g_bank_count; index 0 is the form's own. All indexes are
    // then set up.
    for (int i = 1; i <= g_bank_count; ++i)
        form->convgrid.set(i, new FlexGrid(form.get()));
    for (int i = 0; i <= g_bank_count; ++i)
        scanners::setup_channel_grid(form->convgrid[i], i);
    FrmImportRR* window = new FrmImportRR;
    window->Check15->setChecked(false);
    window->Check14->setChecked(true);
    // 1e9 ms stands for "none yet". nsecsElapsed / 1e6 keeps fractions of a millisecond.
    double best_view = 1e9, best_import = 1e9;
    for (int round = 0; round < rounds; ++round) {
        // The catalogue is rebuilt and the window's flags set again before each timed view, so
        // every round starts from the same input.
        store_county();
        window->conv_loaded = true;
        window->catalogue_type = 1;
        QElapsedTimer clock;
        clock.start();
        window->ShowConv();
        best_view = std::min(best_view, clock.nsecsElapsed() / 1e6);

        clear_banks(*form);
        int ticked = 0;
        // Ticks the first 500 nodes whose key starts "cvfr-", in the order tree_nodes gives. Once
        // 500 are ticked, every other node is skipped.
        for (QTreeWidgetItem* node : platform::tree_nodes(window->TV1)) {
            if (!platform::node_key(node).startsWith(QLatin1String("cvfr-")) || ticked == 500)
                continue;
            node->setCheckState(0, Qt::Checked);
            ++ticked;
        }
        window->Combo7->setCurrentIndex(0);
        clock.restart();
        window->Command2_Click();
        best_import = std::min(best_import, clock.nsecsElapsed() / 1e6);
    }
    std::printf("view of 2000 stored frequencies: %.1f ms\n", best_view);
    std::printf("import of 500 frequencies: %.1f ms\n", best_import);
    // The window was made with new and has no parent here, so it is closed and deleted by hand.
    window->close();
    delete window;
    return 0;
}
