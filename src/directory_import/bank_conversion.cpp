// The conversions of this product's group: ticked conventional frequencies
// and ticked site frequencies into the first free rows of a bank's channel
// grid, and the bank's name. Frequencies that no longer fit (a full bank
// without "Multiple Banks", past the last bank) are counted and reported in
// one message after the rows that fitted.

#include "directory_import/frm_import_rr.h"

#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "directory/client_helpers.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Gives null when there is no grid host or the bank lies outside 0..g_bank_count-1. Callers pass
// that null on to write and row_free, which both accept it.
FlexGrid* bank_grid(int bank) {
    if (!g_grid_host || bank < 0 || bank >= g_bank_count) return nullptr;
    return g_grid_host->convgrid[bank];
}

// Writes nothing outside the grid, and nothing in row 0 or column 0. This lets the import call it
// with a column lookup below 1 and no further check.
void write(FlexGrid* grid, int row, int col, const QString& text) {
    if (grid && col >= 1 && col < grid->Cols() && row >= 1 && row < grid->Rows())
        grid->setTextMatrix(row, col, text);
}

// A row is free when column 1 reads as the number 0 through platform::val. A null grid never has a
// free row, so next_free_row keeps looking past a bank without a grid.
bool row_free(FlexGrid* grid, int row) {
    return grid && platform::val(grid->TextMatrix(row, 1)) == 0;
}

// Finds the next free row from `row` on, moving to the next bank when
// allowed; false when there is none.
bool next_free_row(int& bank, int& row, bool multiple_banks) {
    // The row is raised before it is tested, so the row passed in is never taken itself. Callers
    // pass the row before the first candidate, with 0 meaning row 1. bank and row are left on the
    // row found, so the next call continues after it. Example with 50 channels per bank: bank 2,
    // row 50 gives bank 3, row 1 when multiple_banks is set. Without it the call returns false.
    for (;;) {
        ++row;
        if (row > g_channels_per_bank) {
            if (!multiple_banks) return false;
            ++bank;
            row = 1;
        }
        if (bank >= g_bank_count) return false;
        if (row_free(bank_grid(bank), row)) return true;
    }
}

// Linear scan over [first, last). Empty entries never match, even an empty value.
bool in_table(const QString& v, const QString* first, const QString* last) {
    for (const QString* p = first; p != last; ++p)
        if (!p->isEmpty() && *p == v) return true;
    return false;
}

// The model's whole tone tables (the last tones and codes included).
bool ctcss_tone(const QString& v) {
    // The scan starts at element 1, so element 0 of g_ctcss_tones is never a match. The DCS table
    // is scanned from its first entry.
    return !v.isEmpty() &&
           in_table(v, g_ctcss_tones.data() + 1, g_ctcss_tones.data() + g_ctcss_tones.size());
}
bool dcs_code(const QString& v) {
    return !v.isEmpty() && in_table(v, g_dcs_codes.data(), g_dcs_codes.data() + g_dcs_codes.size());
}

// Starts from "FM", or "AUTO/FM" for model 101. Mode "3" or "4" then gives AM or NFM only when the
// model has that mode. A matching table row then overrides this for models 101, 5001 and 1030. A
// null entry keeps the earlier value. Example: model 1030 with "4" ends as "FM-N", while model
// 5001 with "4" stays NFM or FM. "7" and "12" map alike.
QString mode_for(int model, const QString& m) {
    QString mode = QStringLiteral("FM");
    if (model == 101) mode = QStringLiteral("AUTO/FM");
    if (m == QLatin1String("3") && g_has_mode_am) mode = QStringLiteral("AM");
    if (m == QLatin1String("4") && g_has_mode_nfm) mode = QStringLiteral("NFM");
    struct Row {
        const char* m;
        const char* m101;
        const char* m5001;
        const char* m1030;
    };
    static const Row kRows[] = {{"2", "P-25", "P25", "P25"},      {"4", nullptr, nullptr, "FM-N"},
                                {"6", "AUTO/FM", "DMR", nullptr}, {"7", "D-CR", "DCR", "NXDN-VN"},
                                {"8", "DSTR", "DSTAR", "D-STAR"}, {"9", "USB", "USB", "USB"},
                                {"10", "LSB", "LSB", "LSB"},      {"11", "YAES", "YAESU", nullptr},
                                {"12", "D-CR", "DCR", "NXDN-VN"}};
    for (const Row& r : kRows) {
        if (m != QLatin1String(r.m)) continue;
        const char* v = model == 101    ? r.m101
                        : model == 5001 ? r.m5001
                        : model == 1030 ? r.m1030
                                        : nullptr;
        if (v) mode = QLatin1String(v);
    }
    return mode;
}

// Nothing is shown for zero. The message is singular for one frequency and plural otherwise.
void report_dropped(int dropped) {
    if (dropped <= 0) return;
    platform::msgbox(
        QString::number(dropped) +
        (dropped == 1
             ? QStringLiteral(" frequency did not fit into the banks and was not imported.")
             : QStringLiteral(" frequencies did not fit into the banks and were not imported.")));
}

// Repaints only the given bank's grid. The main form's leeg_status and apply_bnames run only when
// a main form exists.
void refresh_editor(int bank) {
    if (FlexGrid* grid = bank_grid(bank)) grid->Refresh();
    if (g_main_form) {
        g_main_form->leeg_status();
        g_main_form->apply_bnames();
    }
}

} // namespace

void FrmImportRR::maak_detemp() {
    // 1.
    g_grid_redraw = true;
    // Column numbers are looked up by caption on bank 0's grid and used for every bank, so all
    // bank grids must share that column layout. A column is only written where the lookup gives 1
    // or more.
    FlexGrid* captions = bank_grid(0);
    auto col = [captions](const char* caption) {
        return gridedit::g_get_colnum(captions, QLatin1String(caption));
    };
    const int c_pldpl = col("PL/DPL"), c_mode = col("Mode"), c_tone = col("Tone"),
              c_tsql = col("TSQL"), c_dtcs = col("DTCS"), c_ctcss = col("CTCSS"),
              c_dcs = col("DCS"), c_sqmode = col("SQ Mode"), c_nac = col("P25NAC"),
              c_color = col("DMR Color"), c_nxdn = col("NXDN"), c_slot = col("DMR Slot"),
              c_sqcode = col("SQ Code"), c_lockout = col("LockOut");
    const int model = g_model_code;
    target_bank = Combo7->currentIndex();
    // A negative start falls back to g_channel_number_base. Otherwise the start is rounded and
    // taken modulo the bank size. Example with 50 channels per bank: 123 gives row 23.
    double start = platform::val(Text9->text());
    if (start < 0) start = g_channel_number_base;
    int start_row =
        g_channels_per_bank > 0 ? static_cast<int>(std::lround(start)) % g_channels_per_bank : 0;
    if (start_row > g_channels_per_bank - 1)
        start_row = g_channels_per_bank + g_channel_number_base - 1;
    // The box shows the reduced row, but only when it was not empty.
    if (!Text9->text().isEmpty()) Text9->setText(QString::number(start_row));
    // r is the row before the first candidate, because next_free_row raises it first. Start 23
    // tries row 24 first, and start 0 tries row 1.
    int r = start_row;
    import_dropped = 0;
    // 2.
    bool full = false;
    for (int i = 0; i < ListView3->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView3->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        // target_bank and r move forward in place, so each frequency takes the next free row after
        // the previous one, possibly in a later bank.
        if (full || !next_free_row(target_bank, r, Check14->isChecked())) {
            full = true;
            ++import_dropped;
            continue;
        }
        FlexGrid* grid = bank_grid(target_bank);
        // 2.2 Alpha tag.
        QString d = item->text(1);
        // Spaces are removed only from descriptions longer than the tag length. Column 2's tag is
        // used only when Check5 is ticked and the tag is not empty.
        if (Check3->isChecked() && d.size() > g_tag_len) d.remove(QLatin1Char(' '));
        QString t = item->text(2);
        if (t.isEmpty() || !Check5->isChecked()) t = d;
        t = t.left(g_tag_len);
        if (Check7->isChecked()) t = t.toUpper();
        t = filter_sp(t);
        // 2.3
        write(grid, r, 1, item->text(0));
        if (model != 75) write(grid, r, 2, t);
        // 2.4 Mode.
        const QString m = item->text(7);
        if (c_mode > 0) write(grid, r, c_mode, mode_for(model, m));
        // Digital modes 6 and 7 on model 260 replace the mode_for result with AUTO and set digital
        // squelch searching.
        if (model == 260 && (m == QLatin1String("6") || m == QLatin1String("7"))) {
            write(grid, r, c_mode, QStringLiteral("AUTO"));
            write(grid, r, c_sqmode, QStringLiteral("Digital"));
            write(grid, r, c_sqcode, QStringLiteral("Search"));
        }
        // 2.5 Tone kind and value.
        QString v = item->text(3);
        // Later tests win, so text holding both " PL" and " CC" is kind DMR. After the markers are
        // removed, every character at or below code 32 is dropped. Example: "127.3 PL" gives kind
        // CTCSS and value "127.3".
        QString k;
        if (v.contains(QLatin1String("CSQ"))) k = QStringLiteral("SEARCH");
        if (v.contains(QLatin1String(" PL"))) k = QStringLiteral("CTCSS");
        if (v.contains(QLatin1String(" DPL"))) k = QStringLiteral("DCS");
        if (v.contains(QLatin1String(" NAC"))) k = QStringLiteral("P25");
        if (v.contains(QLatin1String(" DMR"))) k = QStringLiteral("DMR");
        if (v.contains(QLatin1String(" CC"))) k = QStringLiteral("DMR");
        if (v.contains(QLatin1String(" RAN"))) k = QStringLiteral("NXDN");
        for (const char* suffix : {" PL", " NAC", " DPL", " CC", " DPL", " RAN"})
            v.remove(QLatin1String(suffix));
        QString stripped;
        for (QChar c : v)
            if (c.unicode() > 32) stripped += c;
        v = stripped;
        // 2.6
        if (Check21->isChecked() && item->text(13) != QLatin1String("0"))
            write(grid, r, c_lockout, QStringLiteral("On"));
        // 2.7
        if ((model == 1030 || model == 260 || model == 1031) && c_sqmode > 0 && c_sqcode > 0) {
            if (!v.isEmpty()) {
                if (k == QLatin1String("CTCSS") || k == QLatin1String("DCS")) {
                    write(grid, r, c_sqmode, k);
                    write(grid, r, c_sqcode, v);
                } else if (k == QLatin1String("P25") && model == 1030) {
                    write(grid, r, c_sqmode, QStringLiteral("P25"));
                    write(grid, r, c_sqcode, v);
                } else if (k == QLatin1String("NXDN") && (model == 1030 || model == 260)) {
                    write(grid, r, c_sqmode, QStringLiteral("RAN"));
                    write(grid, r, c_sqcode, v);
                } else if (k == QLatin1String("DMR") && model == 260) {
                    write(grid, r, c_sqmode, QStringLiteral("DMR"));
                    write(grid, r, c_sqcode, v);
                }
            }
            if (grid && grid->TextMatrix(r, c_sqmode).isEmpty())
                write(grid, r, c_sqmode, QStringLiteral("All"));
        }
        // 2.8 - 2.9
        if (c_ctcss > 0 && k == QLatin1String("CTCSS") && ctcss_tone(v)) {
            write(grid, r, c_ctcss, v);
            write(grid, r, c_sqmode, QStringLiteral("CTCSS"));
            if (model == 5001) write(grid, r, 5, QStringLiteral("6 kHz"));
        }
        if (c_dcs > 0 && k == QLatin1String("DCS") && dcs_code(v)) {
            write(grid, r, c_dcs, v);
            write(grid, r, c_sqmode, QStringLiteral("DCS"));
            if (model == 5001) write(grid, r, 5, QStringLiteral("6 kHz"));
        }
        // 2.10 - 2.12
        if (c_nxdn > 0 && k == QLatin1String("NXDN")) write(grid, r, c_nxdn, v);
        // Mode 6 rows take the colour code from column 10, or "Search" when it is empty. The slot
        // is written only when it is "1" or "2".
        if (m == QLatin1String("6") && c_color > 0) {
            write(grid, r, c_color,
                  item->text(10).isEmpty() ? QStringLiteral("Search") : item->text(10));
            const QString slot = item->text(11);
            if (slot == QLatin1String("1") || slot == QLatin1String("2"))
                write(grid, r, c_slot, slot);
        }
        if (c_nac > 0 && k == QLatin1String("P25")) write(grid, r, c_nac, v);
        // 2.13 - 2.15 Combined subtone columns of other models.
        if (c_pldpl > 0 && !v.isEmpty()) {
            if (ctcss_tone(v)) {
                write(grid, r, c_pldpl, v);
                if (g_has_mode_ctcss) write(grid, r, c_mode, QStringLiteral("CTCSS"));
            } else if (dcs_code(v)) {
                write(grid, r, c_pldpl, v);
                if (g_has_mode_dcs) write(grid, r, c_mode, QStringLiteral("DCS"));
            }
        }
        // The code is set only for a matching kind and table entry. These writes come after 2.7,
        // so they replace the squelch mode it set for such values. DCS is written as "DCS3".
        if (c_sqmode > 0 && c_sqcode > 0) {
            if (k == QLatin1String("CTCSS") && ctcss_tone(v)) {
                write(grid, r, c_sqcode, v);
                if (g_has_mode_ctcss) write(grid, r, c_sqmode, QStringLiteral("CTCSS"));
            } else if (k == QLatin1String("DCS") && dcs_code(v)) {
                write(grid, r, c_sqcode, v);
                if (g_has_mode_dcs) write(grid, r, c_sqmode, QStringLiteral("DCS3"));
            }
        }
        // CTCSS values go to TSQL and DCS values to the DTCS column. The mode word is written only
        // when the model has that mode.
        if (c_tone > 0 && c_tsql > 0) {
            if (ctcss_tone(v)) {
                write(grid, r, c_tsql, v);
                if (g_has_mode_ctcss) write(grid, r, c_tone, QStringLiteral("TSQL"));
            } else if (dcs_code(v)) {
                write(grid, r, c_dtcs, v);
                if (g_has_mode_dcs) write(grid, r, c_tone, QStringLiteral("DTCS"));
            }
        }
    }
    // 3.
    banknames96();
    refresh_editor(Combo7->currentIndex());
    report_dropped(import_dropped);
}

void FrmImportRR::banknames96() {
    const int bank = Combo7->currentIndex();
    // Returns early for a bank index that has no entry in g_bank_names.
    if (bank < 0 || bank >= static_cast<int>(g_bank_names.size())) return;
    // The first option takes Text1 without spaces, and the second takes Text10 through
    // clean_tag_text. Both are cut to the tag length and written back to their box. With neither
    // option chosen, nothing changes.
    if (option1[1]->isChecked()) {
        Text1->setText(QString(Text1->text()).remove(QLatin1Char(' ')).left(g_tag_len));
        g_bank_names[static_cast<size_t>(bank)] = Text1->text();
    } else if (option1[2]->isChecked()) {
        Text10->setText(algmeen::clean_tag_text(Text10->text()).left(g_tag_len));
        g_bank_names[static_cast<size_t>(bank)] = Text10->text();
    } else {
        return;
    }
    if (g_main_form) g_main_form->apply_bnames();
    // fill_bank_combo rebuilds the combo, so the chosen bank is selected again afterwards.
    fill_bank_combo();
    Combo7->setCurrentIndex(bank);
}

void FrmImportRR::banknames1030() {
    banknames96();
}

void FrmImportRR::create_site1030() {
    // 1.
    site_channel_count = 0;
    target_bank = Combo7->currentIndex();
    const int model = g_model_code;
    const QString type = Label2[0]->text().toUpper();
    const QString flavor = Label2[1]->text();
    import_dropped = 0;
    bool full = false;
    // 2.
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView2->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        const double value = platform::val(item->text(2));
        // 2.3 A frequency of 0 is no channel.
        if (value == 0) continue;
        const QString f = ModRRSoap::freq_to_text(value);
        QString ran = item->text(9);
        // These three forms mean no RAN. Otherwise a "RAN=" prefix is stripped, so "RAN=5" becomes
        // "5".
        if (ran == QLatin1String("RAN=99") || ran == QLatin1String("99") ||
            ran == QLatin1String("RAN>99"))
            ran.clear();
        ran.remove(QStringLiteral("RAN="));
        const QString cc = item->text(7).isEmpty() ? QStringLiteral("Search") : item->text(7);
        const QString nac = item->text(11);
        // r restarts at 0 for each frequency, so each search begins again at row 1 of the current
        // target_bank. Only rows that next_free_row finds free are written.
        int r = 0;
        if (full || !next_free_row(target_bank, r, Check14->isChecked())) {
            full = true;
            ++import_dropped;
            continue;
        }
        FlexGrid* grid = bank_grid(target_bank);
        write(grid, r, 1, f);
        // Every site row gets the same tag, taken from Text1.
        write(grid, r, 2, Text1->text().left(g_tag_len));
        ++site_channel_count;
        // Each model writes fixed column numbers, not looked-up captions. Within a branch, later
        // writes to the same cell replace earlier ones.
        if (model == 101) {
            write(grid, r, 3, QStringLiteral("AUTO/FM"));
            write(grid, r, 7, QStringLiteral("All"));
            if (type == QLatin1String("NXDN")) write(grid, r, 3, QStringLiteral("D-CR"));
            if (type == QLatin1String("PROJECT 25")) write(grid, r, 3, QStringLiteral("P-25"));
            if (type == QLatin1String("TETRA")) write(grid, r, 3, QStringLiteral("TETRA"));
        } else if (model == 125) {
            write(grid, r, 3, QStringLiteral("FM"));
        } else if (model == 260) {
            write(grid, r, 3, QStringLiteral("AUTO"));
            if (type == QLatin1String("DMR")) {
                write(grid, r, 4, QStringLiteral("DMR"));
                write(grid, r, 5, cc);
            }
            // IDAS sets column 4 and defaults an empty RAN to "0". An NXDN type then replaces
            // column 4 with "RAN" and writes that RAN to column 5. Example: an IDAS NXDN site
            // without a RAN gets "RAN" and "0".
            if (flavor == QLatin1String("Icom IDAS Type D") ||
                flavor == QLatin1String("Icom IDAS Type C")) {
                write(grid, r, 4, QStringLiteral("IDAS"));
                if (ran.isEmpty()) ran = QStringLiteral("0");
            }
            if (type == QLatin1String("NXDN")) {
                write(grid, r, 4, QStringLiteral("RAN"));
                write(grid, r, 5, ran);
            }
        } else if (model == 1030 || model == 1031) {
            write(grid, r, 3, QStringLiteral("FM"));
            if (type == QLatin1String("NXDN")) {
                write(grid, r, 3, QStringLiteral("NXDN-VN"));
                // Squelch columns 8 and 9 are written only when a RAN or NAC is known.
                if (!ran.isEmpty()) {
                    write(grid, r, 8, QStringLiteral("RAN"));
                    write(grid, r, 9, ran);
                }
            } else if (type == QLatin1String("PROJECT 25")) {
                write(grid, r, 3, QStringLiteral("P25"));
                if (!nac.isEmpty()) {
                    write(grid, r, 8, QStringLiteral("P25"));
                    write(grid, r, 9, nac);
                }
            }
        } else if (model == 5001) {
            write(grid, r, 3, QStringLiteral("FM"));
            if (type == QLatin1String("DMR")) write(grid, r, 3, QStringLiteral("DMR"));
            if (type == QLatin1String("NXDN")) write(grid, r, 3, QStringLiteral("DCR"));
            if (type == QLatin1String("PROJECT 25")) write(grid, r, 3, QStringLiteral("P25"));
            if (type == QLatin1String("TETRA")) write(grid, r, 3, QStringLiteral("T-DM"));
        } else {
            write(grid, r, 3, QStringLiteral("AUTO/FM"));
        }
    }
    // 3. Refreshed like a conventional import.
    banknames96();
    refresh_editor(Combo7->currentIndex());
    report_dropped(import_dropped);
}
