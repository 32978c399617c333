// Validation before a save or an upload: every grid is brought into the form
// the receiver and the data file take, in place. It never refuses and never
// asks; what it repairs is simply what gets saved or sent.

#include "mainwindow/frm_editor.h"

#include "core/column_sets.h"
#include "core/field_cleaners.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "core/trunking_ids.h"
#include "grid/grid_state.h"
#include "grid/presave_validation.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

// Writes to panel 1 of the status bar; without a bar the message is dropped and validation carries
// on.
void editor_validate_show_status(StatusBar* bar, const QString& text) {
    if (bar) bar->Panels(1).setText(text);
}

void show_progress(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

// The trunk panels' controls are created per bank and named after their
// control array and element ("txt_idd(3)"); a control a model does not have
// is simply not found, and the step that needs it is passed over.
template <class W> W* element(const QObject* window, const char* array, int index) {
    return window->findChild<W*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

QString box_value(const QObject* window, const char* array, int index, const QString& old) {
    const auto* box = element<QCheckBox>(window, array, index);
    // A missing box returns `old`, so the stored setting is kept rather than reset to "0".
    return box ? (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) : old;
}

bool option_on(const QObject* window, const char* array, int index) {
    const auto* option = element<QRadioButton>(window, array, index);
    // A missing option counts as not selected.
    return option && option->isChecked();
}

// A list index as the upload tables keep it: hexadecimal, -1 as "FFFF".
QString hex_index(int index) {
    // The cast to quint16 wraps negatives, so -1 becomes 65535 and prints "FFFF"; index 10 prints
    // "A". There is no zero padding, so each entry is one to four characters long.
    return QString::number(static_cast<quint16>(index), 16).toUpper();
}

// Copies the trunk panel of bank `bank` into the trunk tables the data file
// and the upload lines read.
void copy_trunk_panel(const frm_editor* window, int bank) {
    // Banks outside 0 to kTrunkTableBanks - 1 are ignored, so no write goes past the trunk tables.
    if (bank < 0 || bank >= kTrunkTableBanks) return;
    auto& settings = g_bank_trunk_settings;

    if (auto* idd = element<QLineEdit>(window, "txt_idd", bank)) {
        QString text = idd->text();
        idd->setText(text.isEmpty() ? QStringLiteral("100")
                                    : algmeen::clamp_number_text(text, 0, 10000, 100));
    }
    if (QComboBox* type = window->cmb_type[bank])
        g_bank_trunk_type[bank] = QString::number(type->currentIndex());

    const char* const boxes[5] = {"chk_cc", "chk_stat", "chk_eot", "chk_ids", "chk_closed"};
    for (int f = 0; f < 5; ++f)
        settings[f][bank] = box_value(window, boxes[f], bank, settings[f][bank]);

    // Row 5 starts empty. It becomes "1" when option 1 is selected. For model 160 only, a visible,
    // selected option 2 overrides that with "2". For bank 3, option 2 is "opt_splint(32)".
    settings[5][bank].clear();
    if (option_on(window, "opt_splint", bank * 10 + 1)) settings[5][bank] = QStringLiteral("1");
    if (g_model_code == 160) {
        const auto* custom = element<QRadioButton>(window, "opt_splint", bank * 10 + 2);
        if (custom && custom->isChecked() && !custom->isHidden())
            settings[5][bank] = QStringLiteral("2");
    }
    if (auto* afs = element<QComboBox>(window, "cm_afs", bank))
        settings[6][bank] = QString::number(afs->currentIndex());
    if (auto* idd = element<QLineEdit>(window, "txt_idd", bank)) settings[7][bank] = idd->text();
    settings[8][bank] = box_value(window, "chk_enabled", bank, settings[8][bank]);

    // All eight block combos must exist. If any is missing, row 9 keeps its old value. Combo
    // indexes 0, 1, 10 and -1 would contribute "0", "1", "A" and "FFFF".
    QString fleet;
    bool fleet_ok = true;
    for (int k = 0; k < 8; ++k) {
        const QByteArray name = "cm_b" + QByteArray::number(k);
        const auto* block = element<QComboBox>(window, name.constData(), bank);
        if (!block) {
            fleet_ok = false;
            break;
        }
        fleet += hex_index(block->currentIndex());
    }
    if (fleet_ok) settings[9][bank] = fleet;

    QString sub_banks;
    // A missing sub-bank box contributes "0", but row 10 is written only when the bank's first box
    // (element bank*10) exists.
    for (int k = 0; k < 5; ++k)
        sub_banks += box_value(window, "chk_sb", bank * 10 + k, QStringLiteral("0"));
    if (element<QCheckBox>(window, "chk_sb", bank * 10)) settings[10][bank] = sub_banks;

    // The last selected option wins and "0" means none. Rows 11 and 12 are always overwritten,
    // unlike the rows taken from optional controls.
    QString plan_3600 = QStringLiteral("0");
    for (int k = 1; k <= 3; ++k)
        if (option_on(window, "opt_3600", bank * 10 + k)) plan_3600 = QString::number(k);
    settings[11][bank] = plan_3600;
    QString plan_9600 = QStringLiteral("0");
    for (int k = 1; k <= 2; ++k)
        if (option_on(window, "opt_9600", bank * 10 + k)) plan_9600 = QString::number(k);
    settings[12][bank] = plan_9600;

    // The three rows of the "VHF/UHF:" band plan.
    for (int k = 0; k < 3; ++k) {
        const int e = bank * 10 + k;
        auto* freq = element<QLineEdit>(window, "txt_fr", e);
        auto* offset = element<QLineEdit>(window, "txt_off", e);
        auto* step = element<QComboBox>(window, "cm_step", e);
        if (freq && !freq->text().isEmpty()) {
            QString text = freq->text();
            freq->setText(algmeen::normalize_frequency(text));
            g_trunk_bandplan[1][k][bank] = freq->text();
        }
        // An offset of exactly "0" is neither changed nor copied. An empty offset becomes "380".
        // Other text is clamped to 380–756.
        if (offset && offset->text() != QLatin1String("0")) {
            QString text = offset->text();
            offset->setText(text.isEmpty() ? QStringLiteral("380")
                                           : algmeen::clamp_number_text(text, 380, 756, 380));
            g_trunk_bandplan[2][k][bank] = offset->text();
        }
        if (step) {
            // A combo with no selection gets index 2 on model 160, otherwise index 7. The step's
            // text, not its index, goes into the table.
            if (step->currentIndex() < 0) step->setCurrentIndex(g_model_code == 160 ? 2 : 7);
            g_trunk_bandplan[3][k][bank] = step->currentText();
        }
        g_trunk_bandplan[4][k][bank].clear();
        g_trunk_bandplan[5][k][bank].clear();
        if (g_trunk_bandplan[1][k][bank].isEmpty() && offset) offset->clear();
    }
}

} // namespace

// Returns the sum of the validate_grid results for the bank, trunk and search grids. The FIPS
// grid's result and the trunk-panel copies are not counted.
int frm_editor::valideer() {
    setCursor(Qt::WaitCursor);
    show_progress(Label5, QStringLiteral("Validating Data"));
    g_grid_redraw = false;

    int changed = 0;
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        if (FlexGrid* grid = convgrid[i]) changed += gridedit::validate_grid(grid, 0);
        if (g_has_trunking)
            if (FlexGrid* grid = trunkgrid[i]) changed += gridedit::validate_grid(grid, 0);
        editor_validate_show_status(StatusBar1, QStringLiteral("Validate") + QString::number(i));
        // Lets the status bar and Label5 repaint between banks.
        platform::do_events();
        show_progress(Label5, QStringLiteral("Validating Data ") + QString::number(i));
    }

    if (g_has_search_banks)
        if (FlexGrid* grid = limgrid[0])
            changed += gridedit::validate_grid(grid, g_model_code == 1030 ? -1 : 0);

    QString low = g_search_limit_low;
    g_search_limit_low = algmeen::normalize_frequency(low);
    QString high = g_search_limit_high;
    g_search_limit_high = algmeen::normalize_frequency(high);
    g_search_limit_tag = algmeen::clean_tag_text(g_search_limit_tag);

    setCursor(Qt::WaitCursor);

    FlexGrid* fips = samegrid[0];
    // The FIPS table is cleared even without a grid. Grid row 0 is the header, so grid row r fills
    // table index r-1 in columns 1–3. A grid with 11 rows and a table of 8 entries copies grid
    // rows 1–8.
    if (fips) gridedit::validate_grid(fips, 0);
    scanners::clear_fips_table();
    if (fips) {
        const int rows = std::min(fips->Rows() - 1, static_cast<int>(g_fips_codes[0].size()));
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 3; ++c)
                g_fips_codes[c][r - 1] = fips->TextMatrix(r, c);
    }

    if (g_has_trunking) {
        // EDACS talkgroups in agency-fleet form, on every bank of that type.
        for (int i = 0; i <= g_bank_grid_bound; ++i) {
            QComboBox* type = cmb_type[i];
            FlexGrid* grid = trunkgrid[i];
            // Only column 1 is rewritten, from row 1 down; empty cells are left alone.
            if (!type || !grid || type->currentIndex() != 2) continue;
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString cell = grid->TextMatrix(r, 1);
                if (!cell.isEmpty()) grid->setTextMatrix(r, 1, trunk::normalize_afs_text(cell));
            }
        }
        for (int i = 0; i < g_bank_grid_bound; ++i) {
            editor_validate_show_status(StatusBar1,
                                        QStringLiteral("Validate Tsets ") + QString::number(i));
            // Copies each bank's trunk panel into the shared trunk tables after the grids are
            // done.
            copy_trunk_panel(this, i);
        }
    }

    g_grid_redraw = true;
    editor_validate_show_status(StatusBar1, QStringLiteral("Validate Ok"));
    show_progress(Label5, QStringLiteral("Done"));
    unsetCursor();
    return changed;
}
