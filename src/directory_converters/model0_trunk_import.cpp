// Model 0's trunked-system import: the control channels counted, then per
// copy one trunk system with its talkgroups and one site step that fills the
// system's T-table.

#include "directory_converters/model0_import.h"

#include "core/trunking_ids.h"
#include "directory_converters/talkgroup_text.h"
#include "directory_converters/trunk_band_plan.h"
#include "directory_converters/trunk_import_state.h"
#include "directory_import/frm_import_rr.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/line_commands.h"
#include "grid/new_line_defaults.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace model0_import {

using trunk_import::four_four;
using trunk_import::g_system_site_freqs;
using trunk_import::kModel0Systems;
using trunk_import::kSiteSlots;
using trunk_import::slot_free;

namespace {

bool ticked(const QTreeWidgetItem* item) {
    return item->checkState(0) == Qt::Checked;
}

// A null button counts as unticked.
bool on(const QAbstractButton* box) {
    return box && box->isChecked();
}

QString type_caption(const FrmImportRR& window) {
    // A missing label gives an empty type, which the type tests below treat as neither LTR, EDACS
    // nor Project 25.
    return window.Label2[0] ? window.Label2[0]->text().toUpper() : QString();
}

bool ltr_or_edacs(const QString& type) {
    return type == QLatin1String("LTR") || type == QLatin1String("EDACS");
}

bool system_in_table(int system) {
    return system >= 0 && system < kModel0Systems;
}

// Slot `slot` (0..32) of a system's T-table; null outside the table.
QString* site_slot(int system, int slot) {
    // Slots run from 0 to kSiteSlots inclusive. Any system outside the table gets null for every
    // slot.
    if (!system_in_table(system) || slot < 0 || slot > kSiteSlots) return nullptr;
    return &g_system_site_freqs[1][static_cast<size_t>(slot)][static_cast<size_t>(system)];
}

bool free_slot(int system, int slot) {
    const QString* text = site_slot(system, slot);
    // A slot with no table entry counts as free. For a system outside the table, next_free
    // therefore stops after one step, and store then writes nothing.
    return !text || slot_free(*text);
}

// Raises the position until its slot is free or it passes 32.
void next_free(int system, int& position) {
    // Always advances at least once. For example, position 3 with slots 4 and 5 taken ends at 6.
    // When no slot is free it ends at kSiteSlots + 1.
    do {
        ++position;
    } while (position <= kSiteSlots && !free_slot(system, position));
}

// Slot 0 is only looked at, never written.
void store(int system, int slot, const QString& frequency) {
    if (slot < 1) return;
    if (QString* text = site_slot(system, slot)) *text = frequency;
}

// The trunk system's type text; LTR and EDACS systems take no tag filters.
QString system_type(FrmImportRR& window) {
    // The band test comes last, so any VHF or UHF system becomes "MOT VHF/UHF", even an LTR one.
    const QString type = type_caption(window);
    QString text = QStringLiteral("MOT 800/900");
    if (type == QLatin1String("LTR")) text = QStringLiteral("LTR");
    if (type == QLatin1String("EDACS")) {
        text = QStringLiteral("EDACS STANDARD");
        if (window.Label2[1] && window.Label2[1]->text().toUpper() == QLatin1String("NARROWBAND"))
            text = QStringLiteral("EDACS NARROW");
    }
    if (type == QLatin1String("PROJECT 25")) text = QStringLiteral("P25 AUTO");
    const QString band = window.Label20 ? window.Label20->text() : QString();
    if (band == QLatin1String("VHF") || band == QLatin1String("UHF"))
        text = QStringLiteral("MOT VHF/UHF");
    if (ltr_or_edacs(type) && window.Check2) window.Check2->setChecked(false);
    return text;
}

void set_by_caption(FlexGrid* grid, int row, const QString& caption, const QString& value) {
    // Matches the header text in row 0 and writes every column that carries the caption. Column 0
    // is never written, and a missing caption writes nothing.
    for (int c = 1; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == caption) grid->setTextMatrix(row, c, value);
}

void model0_trunk_import_set_cell(FlexGrid* grid, int row, int col, const QString& value) {
    if (col < grid->Cols()) grid->setTextMatrix(row, col, value);
}

// One row of tsgrid(0) for the new system.
void add_system_row(FrmImportRR& window, FlexGrid* grid, const QString& type, bool rebanded) {
    trunk_import::State& s = trunk_import::state();
    // Cells are placed by caption, so this row fills correctly whatever the column order of
    // tsgrid.
    const int row = grid->Rows();
    grid->setRows(row + 1);
    const QString index = QString::number(s.ts_index);
    const std::pair<const char*, QString> cells[] = {
        {"System Type", type},
        {"Alpha Tag", window.system_text},
        {"Frequencies", QStringLiteral("double click")},
        {"Digital AGC", QStringLiteral("On")},
        {"SuperTrack", QStringLiteral("On")},
        {"Dwell", QStringLiteral("0")},
        {"Multi-Site", QStringLiteral("Roam")},
        {"T-Tables", rebanded ? QStringLiteral("Custom") : QStringLiteral("Default")},
        {"Edit TTables", QStringLiteral("double click")},
        {"index", index},
        {"Threshold High", QStringLiteral("95")},
        {"Threshold Low", QStringLiteral("75")},
    };
    for (const auto& [caption, value] : cells)
        set_by_caption(grid, row, QLatin1String(caption), value);
    if (rebanded) trunk_band_plan::write_rebanded(s.ts_index, QStringLiteral("843.400"));
    gridedit::recolor_rows(grid, 0, 0);
    gridedit::g_first_gol(grid, 1, 0);
}

// Group slot 1..20 of the window's ticked categories named `category`.
int category_slot(const FrmImportRR& window, const QString& category) {
    // Returns 0 when no group name matches, which scan_list turns into an empty scan list for
    // option 2.
    for (int n = 1; n <= 20; ++n)
        if (window.group_names[static_cast<size_t>(n)] == category) return n;
    return 0;
}

void add_talkgroups(FrmImportRR& window, FlexGrid* grid, const QString& type) {
    trunk_import::State& s = trunk_import::state();
    // These flags test the directory caption passed in, not the type text returned by system_type.
    const bool ltr = type == QLatin1String("LTR");
    const bool edacs = type == QLatin1String("EDACS");
    const int limit = trunk_import::grid_row_limit();
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = window.ListView1->topLevelItem(i);
        if (!ticked(item)) continue;
        // The limit is tested before each row. Dropped talkgroups add to s.dropped, which is
        // shared by all copies and reported after the last one.
        if (grid->Rows() >= limit) {
            ++s.dropped;
            continue;
        }
        QString id = talkgroup_text::id(item, ltr);
        if (edacs) id = trunk::decimal_to_afs(platform::val_int(id));
        const QString tag = talkgroup_text::tag(window, item, 16);
        const QString category = item->text(4);
        const int n = category.isEmpty() ? 0 : category_slot(window, category);
        const QString scan = scan_list(window, n, category);
        grid->setRedraw(false);
        const int row = grid->Rows();
        grid->setRows(row + 1);
        model0_trunk_import_set_cell(grid, row, 1, id);
        model0_trunk_import_set_cell(grid, row, 2, tag);
        model0_trunk_import_set_cell(grid, row, 3, scan);
        model0_trunk_import_set_cell(grid, row, 4, window.system_text);
        model0_trunk_import_set_cell(grid, row, 5, QStringLiteral("Group"));
        model0_trunk_import_set_cell(grid, row, 15, QStringLiteral("On"));
        model0_trunk_import_set_cell(grid, row, 16, QStringLiteral("20"));
        // Columns 21 and 22 both take the new system's index, which ties each talkgroup to the
        // copy that was just made.
        model0_trunk_import_set_cell(grid, row, 21, QString::number(s.ts_index));
        model0_trunk_import_set_cell(grid, row, 22, QString::number(s.ts_index));
        gridedit::new_line_defaults(grid, gridedit::kTalkgroupLine, row);
    }
}

// Copies the import makes, as the Import command works them out.
int copies_for(int control_channels) {
    // More than 31 channels need one copy per 32: 32 channels give 1 copy, 33 give 2, and 65 give
    // 3.
    return control_channels > 31 ? (control_channels - 1) / 32 + 1 : 1;
}

} // namespace

QString scan_list(FrmImportRR& window, int group, const QString& name) {
    // With the first option, every row gets Label5's text. With the third, every row gets "-" plus
    // the bank box index plus 1, for example "-3" for index 2.
    if (on(window.option2[0])) return window.Label5 ? window.Label5->text() : QString();
    if (on(window.option2[1])) {
        // Group numbers outside 1..20 give an empty scan list.
        if (group < 1 || group > 20) return QString();
        if (on(window.check8[4])) {
            TreeStoreHost& host = treemod::store_host();
            host.set_qtext(9 + group, name);
            host.set_Check2(group - 1, 1);
            host.Command11_Click(4);
        }
        return QStringLiteral("-") + QString::number(group);
    }
    if (on(window.option2[2]))
        return QStringLiteral("-") + QString::number(window.Combo7->currentIndex() + 1);
    return QString();
}

void count_cc_500(FrmImportRR& window) {
    trunk_import::State& s = trunk_import::state();
    // The list is cleared on every count, so entries from an earlier import never remain.
    s.cc_list.fill(QString());
    int last = -1;
    for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
        if (!ticked(item)) continue;
        const QString use = item->text(4);
        if (use != QLatin1String("d") && use != QLatin1String("a")) continue;
        s.cur_freq = four_four(item->text(2));
        bool listed = false;
        // A duplicate is skipped, but "0000.0000" never counts as already listed.
        for (const QString& entry : s.cc_list)
            if (!entry.isEmpty() && entry == s.cur_freq && entry != QLatin1String("0000.0000"))
                listed = true;
        // The list holds 201 channels; more would need copies nothing can fill.
        if (listed || last + 1 >= trunk_import::kControlChannels) continue;
        s.cc_list[static_cast<size_t>(++last)] = s.cur_freq;
    }
    // Zero when no ticked row is marked "d" or "a".
    window.control_channel_count = last + 1;
}

void create_data500(FrmImportRR& window, bool rebanded) {
    trunk_import::State& s = trunk_import::state();
    // The Import command starts the copies with the position at -1.
    if (window.site_channel_count == -1) {
        s.copy = 0;
        s.dropped = 0;
    }
    ++s.copy;
    TreeStoreHost& host = treemod::store_host();
    s.ts_index = host.new_trunk_system();
    // Both -1 and 0 count as failure, and the step returns before any row is added.
    if (s.ts_index == -1 || s.ts_index == 0) {
        platform::msgbox(QStringLiteral("Failed to create new trunk system"));
        return;
    }
    if (system_in_table(s.ts_index))
        trunk_import::g_trunk_system_flags[2][static_cast<size_t>(s.ts_index)] =
            QStringLiteral("1");
    const QString type = system_type(window);
    if (FlexGrid* grid = host.tsgrid()) add_system_row(window, grid, type, rebanded);
    window.activateWindow();
    // Each copy adds the ticked talkgroups again, under its own system index.
    FlexGrid* talkgroups = host.tgrid1();
    if (talkgroups) {
        gridedit::g_r_elines(talkgroups, g_grid_host, 1);
        add_talkgroups(window, talkgroups, type_caption(window));
    }
    host.maak_tscombo();
    if (talkgroups) {
        gridedit::recolor_rows(talkgroups, 0, 0);
        gridedit::g_first_gol(talkgroups, 1, 0);
        talkgroups->setRedraw(true);
    }
    const QString band = window.Label20 ? window.Label20->text() : QString();
    if (band == QLatin1String("UHF") || band == QLatin1String("VHF")) {
        const auto entries = trunk_band_plan::shown_entries(window);
        // The offsets of entries 1 and 2 decide whether those rows are written as present.
        trunk_band_plan::write_directory_rows(s.ts_index, entries, !entries[1].offset.isEmpty(),
                                              !entries[2].offset.isEmpty());
        // Rows() greater than 1 keeps the header row from being marked. The last row is the one
        // add_system_row just appended.
        if (FlexGrid* grid = host.tsgrid(); grid && grid->Rows() > 1)
            set_by_caption(grid, grid->Rows() - 1, QStringLiteral("T-Tables"),
                           QStringLiteral("Custom"));
    }
}

void create_site500(FrmImportRR& window) {
    trunk_import::State& s = trunk_import::state();
    const int system = s.ts_index;
    int& position = window.site_channel_count;
    // Each copy takes the next 32 entries of the control-channel list. Starting from -1, copy 1
    // reads entries 0..31 and copy 2 reads 32..63. Empty and zero entries still use up their slot.
    if (!ltr_or_edacs(type_caption(window))) {
        for (int slot = 1; slot <= kSiteSlots; ++slot) {
            ++position;
            if (position < 0 || position >= trunk_import::kControlChannels) continue;
            const QString& entry = s.cc_list[static_cast<size_t>(position)];
            if (!entry.isEmpty() && entry != QLatin1String("0000.0000")) store(system, slot, entry);
        }
    } else {
        for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
            if (!ticked(item)) continue;
            s.cur_freq = four_four(item->text(2));
            // next_free only limits how many frequencies one system takes. The frequency is stored
            // at its channel number from column 3, so channel 5 goes into slot 5 whatever the
            // position is.
            if (position < kSiteSlots) next_free(system, position);
            // The slot is the channel number; the free-slot search only
            // bounds how many are stored.
            if (position <= kSiteSlots) {
                const double channel = platform::val(item->text(3));
                if (channel >= 1 && channel <= kSiteSlots)
                    store(system, static_cast<int>(channel), s.cur_freq);
            }
        }
    }
    // The drop report waits for the last copy. With 40 control channels, for example, it appears
    // on the second call.
    if (s.copy >= copies_for(window.control_channel_count)) {
        trunk_import::report_dropped(s.dropped);
        s.dropped = 0;
    }
}

void create_site500_backup(FrmImportRR& window) {
    trunk_import::State& s = trunk_import::state();
    const int system = s.ts_index;
    int& position = window.site_channel_count;
    const QString type = type_caption(window);
    const bool primary = on(window.check8[0]);
    const bool alternate = on(window.check8[1]);
    int control = 0;
    for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
        const QString use = item->text(4);
        if (ticked(item) && (use == QLatin1String("d") || use == QLatin1String("a"))) ++control;
    }
    // Control mode needs the primary box, or the alternate box with at least one marked row, and
    // never applies to LTR or EDACS.
    const bool mode = ((alternate && control > 0) || primary) && !ltr_or_edacs(type);
    // All ticked rows are candidates when check8[3] is ticked or when neither the primary nor the
    // alternate box is ticked.
    const bool every = on(window.check8[3]) || (!primary && !alternate);
    for (int i = 0; i < window.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView2->topLevelItem(i);
        if (!ticked(item)) continue;
        s.cur_freq = four_four(item->text(2));
        // Once the position reaches kSiteSlots, the remaining rows are passed over, although
        // cur_freq is still updated.
        if (position >= kSiteSlots) continue;
        if (!mode) {
            next_free(system, position);
            if (position > kSiteSlots) continue;
            if (ltr_or_edacs(type)) {
                const double channel = platform::val(item->text(3));
                if (channel >= 1 && channel <= kSiteSlots)
                    store(system, static_cast<int>(channel), s.cur_freq);
            } else {
                store(system, position, s.cur_freq);
            }
            continue;
        }
        const QString use = item->text(4);
        const bool candidate = every || (use == QLatin1String("d") && primary) ||
                               (use == QLatin1String("a") && alternate);
        if (!candidate) continue;
        bool present = false;
        // A frequency already in any of slots 1..32 is not stored again. A "0000.0000" slot never
        // counts as a match.
        for (int slot = 1; slot <= kSiteSlots; ++slot) {
            const QString* text = site_slot(system, slot);
            if (!text) continue;
            const QString stored = four_four(*text);
            if (stored == s.cur_freq && stored != QLatin1String("0000.0000")) present = true;
        }
        if (present) continue;
        next_free(system, position);
        if (position <= kSiteSlots) store(system, position, s.cur_freq);
    }
}

} // namespace model0_import
