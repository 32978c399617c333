// Models 96, 160 and 300: a trunked system into one bank of the main window.

#include "directory_converters/trunk96_import.h"

#include "core/model_state.h"
#include "core/trunking_ids.h"
#include "directory/trunk_records.h"
#include "directory_converters/talkgroup_text.h"
#include "directory_converters/trunk_band_plan.h"
#include "directory_converters/trunk_import_state.h"
#include "directory_import/frm_import_rr.h"
#include "grid/grid_host.h"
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

namespace trunk96_import {

namespace {

// Site rows 1..50 of a bank's channel grid take frequencies (a bank holds
// 50 channels).
constexpr int kLastSiteRow = 50;
// add_talkgroups stops at the 151st ticked talkgroup and shows a message.
constexpr int kTalkgroupLimit = 150;

// A missing check box counts as unticked.
bool on(const QCheckBox* box) {
    return box && box->isChecked();
}

bool ticked(const QTreeWidgetItem* item) {
    return item->checkState(0) == Qt::Checked;
}

// A null label slot gives an empty caption.
QString caption(const ControlArray<QLabel>& labels, int j) {
    return labels[j] ? labels[j]->text() : QString();
}

// The member pointer picks which grid array (convgrid or trunkgrid) to use; a negative bank, for
// example Combo7 with nothing selected, gives null.
FlexGrid* bank_grid(const ControlArray<FlexGrid> GridHost::*grids, int bank) {
    return g_grid_host && bank >= 0 ? (g_grid_host->*grids)[bank] : nullptr;
}

template <class W> W* panel(const char* array, int index) {
    return g_main_form && index >= 0 ? g_main_form->panel_control<W>(array, index) : nullptr;
}

// An index past the list is ignored, so the combo keeps its current entry.
void select(QComboBox* combo, int index) {
    if (combo && index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
}

void choose(const char* group, int index) {
    if (auto* option = panel<QRadioButton>(group, index)) option->setChecked(true);
}

void set_text(const char* array, int index, const QString& text) {
    if (auto* box = panel<QLineEdit>(array, index)) box->setText(text);
}

// Starts at row 1 because row 0 is the caption row; only column 1 (frequency) is compared.
bool frequency_listed(const FlexGrid* grid, const QString& frequency) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == frequency) return true;
    return false;
}

// Writes one site row; a row outside 1..50 or past the grid is counted.
void write_site_row(FlexGrid* grid, int row, const QString& frequency, const QString& name,
                    const QString& kind) {
    if (row < 1 || row > kLastSiteRow || row >= grid->Rows() || grid->Cols() < 4) {
        ++trunk_import::state().dropped;
        return;
    }
    grid->setTextMatrix(row, 1, frequency);
    grid->setTextMatrix(row, 2, name);
    grid->setTextMatrix(row, 3, kind);
}

// Any type not matched below, for example "MOTOROLA", keeps the default "MOT 800/900"; "EDACS"
// with flavour "NARROWBAND" gives "EDACS NARROW".
QString type_text(const QString& type, const QString& flavour) {
    QString text = QStringLiteral("MOT 800/900");
    if (type == QLatin1String("LTR")) text = QStringLiteral("LTR");
    if (type == QLatin1String("EDACS")) {
        text = QStringLiteral("EDACS STANDARD");
        if (flavour == QLatin1String("NARROWBAND")) text = QStringLiteral("EDACS NARROW");
    }
    if (type == QLatin1String("PROJECT 25")) text = QStringLiteral("P25 AUTO");
    return text;
}

// Panel control arrays are indexed as 10 * bank + option, so option 1 of bank 2 is index 21.
void set_panel(int b, const QString& text, const QString& flavour, const FrmImportRR& window) {
    auto* kind = g_grid_host ? g_grid_host->cmb_type[b] : nullptr;
    if (text == QLatin1String("MOT 800/900") || text == QLatin1String("P25 AUTO")) select(kind, 1);
    if (text.startsWith(QLatin1String("EDACS"))) {
        select(kind, 2);
        select(panel<QComboBox>("cm_afs", b), 1);
    }
    if (text == QLatin1String("LTR")) select(kind, 3);
    const char* const blocks[8] = {"cm_b0", "cm_b1", "cm_b2", "cm_b3",
                                   "cm_b4", "cm_b5", "cm_b6", "cm_b7"};
    for (const char* block : blocks)
        select(panel<QComboBox>(block, b), 0);
    for (const char* group : {"opt_3600", "opt_9600", "opt_splint"})
        choose(group, 10 * b);
    if (flavour == QLatin1String("TYPE I") || flavour == QLatin1String("TYPE III HYBRID"))
        for (int k = 0; k < 8; ++k)
            select(panel<QComboBox>(blocks[k], b), platform::val_int(caption(window.Label24, k)));
}

void set_band_plan(int b, const FrmImportRR& window) {
    const TrsDetails& d = g_trs_details;
    // The declared count is capped by the entries actually present; with none, the bank's band
    // plan and options are left as they were.
    const int count = std::min<int>(d.bandplan_count, static_cast<int>(d.bandplan.size()));
    if (count < 1) return;
    // Only this bank's plan is replaced: the other banks' plans are the user's.
    trunk_band_plan::clear_bank(b);
    choose("opt_3600", 10 * b);
    choose("opt_9600", 10 * b);
    const auto entries = trunk_band_plan::shown_entries(window);
    trunk_band_plan::write_directory_rows(b, entries, count > 1, count > 2);
    // Example: with a count of 2, opt_3600 ends on 10 * b + 3 and opt_9600 on 10 * b + 2.
    choose("opt_3600", 10 * b + 2);
    choose("opt_9600", 10 * b + 1);
    if (count > 1) {
        choose("opt_3600", 10 * b + 3);
        choose("opt_9600", 10 * b + 2);
    }
    for (int j = 0; j < std::min(count, 3); ++j) {
        const BandPlanEntry& entry = d.bandplan[static_cast<size_t>(j)];
        set_text("txt_fr", 10 * b + j, entry.base);
        set_text("txt_off", 10 * b + j, entry.offset);
        // A spacing with no known code ends up as a non-numeric text; toInt then gives 0 and the
        // first step entry is chosen.
        select(panel<QComboBox>("cm_step", 10 * b + j), trunk::step_to_code(entry.spacing).toInt());
    }
}

void add_talkgroups(FrmImportRR& window, int b, const QString& type, int row_offset) {
    FlexGrid* grid = bank_grid(&GridHost::trunkgrid, b);
    const bool edacs = type == QLatin1String("EDACS");
    int n = 0;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView1->topLevelItem(i);
        if (!ticked(item)) continue;
        // n counts every ticked item, including ones dropped for lack of room, so a row left empty
        // still uses up a talkgroup number.
        if (++n > kTalkgroupLimit) {
            platform::msgbox(QStringLiteral("TG Limit reached"));
            break;
        }
        const QString id = talkgroup_text::id(item, type == QLatin1String("LTR"));
        const QString tag = talkgroup_text::tag(window, item, g_tag_len);
        // The first talkgroup goes to row_offset + 1 because row 0 is the caption row.
        const int row = row_offset + n;
        if (!grid || row >= grid->Rows() || grid->Cols() < 3) {
            ++trunk_import::state().dropped;
            continue;
        }
        QString text = id;
        if (edacs) {
            const bool afs = on(window.Check9);
            select(panel<QComboBox>("cm_afs", b), afs ? 1 : 0);
            // With AFS ticked the decimal ID is written in AFS form; otherwise it is rewritten as
            // a plain number.
            text = afs ? trunk::decimal_to_afs(platform::val_int(id))
                       : platform::num_text(platform::val(id));
        }
        grid->setTextMatrix(row, 1, text);
        grid->setTextMatrix(row, 2, tag);
        // Only the last tag written is kept.
        trunk_import::state().tg_tag = tag;
    }
}

} // namespace

void create_site96(FrmImportRR& window) {
    trunk_import::State& s = trunk_import::state();
    // The count is not reported here; create_data96 reports it and resets it later, so drops from
    // this step are added to its message.
    s.dropped = 0;
    const int b = window.Combo7->currentIndex();
    FlexGrid* grid = bank_grid(&GridHost::convgrid, b);
    if (!grid) return;
    const QString type = caption(window.Label2, 0).toUpper();
    const bool ltr_edacs = type == QLatin1String("LTR") || type == QLatin1String("EDACS");
    const bool primary = on(window.check8[0]);
    const bool alternate = on(window.check8[1]);
    const bool all = on(window.check8[3]);
    // No-search skips the duplicate-frequency check, and only model 96 offers it.
    const bool no_search = g_model_code == 96 && on(window.check8[2]);
    const QString name = window.CboSystem->currentText().left(g_tag_len);
    int control = 0;
    // Counts the ticked sites marked "d" or "a" in column 4; alternate-only mode needs at least
    // one of them.
    for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
        if (ticked(item) &&
            (item->text(4) == QLatin1String("d") || item->text(4) == QLatin1String("a")))
            ++control;
    }
    // LTR and EDACS never use control-channel mode.
    const bool mode = (primary || (alternate && control > 0)) && !ltr_edacs;
    // This is a reference into the window's counter, so a second import continues numbering after
    // the rows the first one wrote.
    int& position = window.site_channel_count;
    bool control_on = false;
    for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
        if (!ticked(item)) continue;
        s.cur_freq = item->text(2);
        if (!mode) {
            if (position >= 100) {
                ++s.dropped;
                continue;
            }
            if (!no_search && frequency_listed(grid, s.cur_freq)) {
                ++position; // the row is used up, not written
                continue;
            }
            ++position;
            if (position >= 50) {
                ++s.dropped;
                continue;
            }
            if (ltr_edacs) {
                const double channel = platform::val(item->text(3));
                // The channel number in column 3 picks the row: channel 0 goes to row 1 and
                // channel 49 to row 50; anything else becomes -1, which write_site_row counts as
                // dropped.
                const int row =
                    channel >= 0 && channel < kLastSiteRow ? static_cast<int>(channel) + 1 : -1;
                write_site_row(grid, row, s.cur_freq, name,
                               type == QLatin1String("LTR") ? QStringLiteral("LTR")
                                                            : QStringLiteral("EDACS"));
            } else {
                write_site_row(grid, position, s.cur_freq, name, QStringLiteral("MOT"));
            }
            continue;
        }
        const QString use = item->text(4);
        // With "all" ticked, every ticked site is written, with no role filter and no duplicate
        // check.
        const bool chosen = (primary || alternate) && !all;
        if (chosen) {
            const bool wanted =
                (use == QLatin1String("d") && primary) || (use == QLatin1String("a") && alternate);
            if (!wanted) continue;
            if (!no_search && frequency_listed(grid, s.cur_freq)) continue;
        }
        // Rows 1..50: the counter below 50 takes one more.
        if (position >= 50) {
            ++s.dropped;
            continue;
        }
        ++position;
        write_site_row(grid, position, s.cur_freq, name, QStringLiteral("MOT"));
        // Set even when write_site_row drops the row, so the bank's control-channel box is ticked
        // whenever at least one site reached this point.
        control_on = true;
    }
    if (control_on)
        if (auto* box = panel<QCheckBox>("chk_cc", b)) box->setChecked(true);
    if (g_main_form) g_main_form->leeg_status();
}

void create_data96(FrmImportRR& window) {
    const int b = window.Combo7->currentIndex();
    const QString type = caption(window.Label2, 0).toUpper();
    const QString flavour = caption(window.Label2, 1).toUpper();
    const QString text = type_text(type, flavour);
    // LTR is refused only on model 96; nothing is written and no drop count is reported.
    if (text == QLatin1String("LTR") && g_model_code == 96) {
        platform::msgbox(QStringLiteral("Scanner does not support this system type"));
        return;
    }
    // A negative bank skips all writing, but bank names are still refreshed and the drop count is
    // still reported.
    if (b >= 0) {
        set_panel(b, text, flavour, window);
        set_band_plan(b, window);
        if (type == QLatin1String("MOTOROLA") && window.rebanded_seen) {
            choose("opt_3600", 10 * b + 3);
            choose("opt_splint", 10 * b + 2);
            // Runs after set_band_plan, so rows 1..3 from the directory are overwritten by the
            // rebanded plan.
            trunk_band_plan::load_reband(b);
        }
        if (g_model_code != 96) window.list_offset = 0;
        // Only model 96 continues after the window's list_offset; the other models always start at
        // row 1.
        add_talkgroups(window, b, type, g_model_code == 96 ? window.list_offset : 0);
        if (FlexGrid* grid = bank_grid(&GridHost::trunkgrid, b)) grid->Refresh();
        if (FlexGrid* grid = bank_grid(&GridHost::convgrid, b)) grid->Refresh();
    }
    window.banknames96();
    trunk_import::report_dropped(trunk_import::state().dropped);
    // Reset so the next import starts counting from zero.
    trunk_import::state().dropped = 0;
}

} // namespace trunk96_import
