// The lock-out review: every locked-out or skipped channel, every locked-out
// talkgroup and, on the trunking models, every disabled bank, for the
// window's Unlock command.

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"
#include "tools/frm_find_enh.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace find {

namespace {

// Caption of the lock-out column in both the channel and the talkgroup grids.
const QString kLockOut = QStringLiteral("LockOut");

// Fills the fields that channel and talkgroup results share: data, plus subtone and alpha tag by
// caption. The caller adds the key, bank and channel.
ResultRow flagged_row(FlexGrid* grid, int row, const QString& data) {
    ResultRow result;
    result.data = data;
    result.subtone = gridedit::g_get_data(grid, row, g_col_tone);
    result.tag = gridedit::g_get_data(grid, row, g_col_alpha);
    return result;
}

// The bank's enable box on the main window, when the model has one.
const QCheckBox* enable_box(int bank) {
    QWidget* main = main_window();
    return main ? main->findChild<QCheckBox*>(QStringLiteral("chk_enabled(%1)").arg(bank))
                : nullptr;
}

} // namespace

// kind 0 lists channels only, kind 1 lists talkgroups only, and any other value lists both. Grid
// row 0 is the header, so rows start at 1.
void review_lockouts(frm_find_enh& window, int kind, int all_banks) {
    g_grid_redraw = true;
    platform::BusyPointer busy(main_window());
    QTreeWidget* list = window.ListView1;
    const BankRange banks = bank_range(all_banks);
    for (int b = banks.first; b <= banks.last; ++b) {
        FlexGrid* channels = kind != 1 ? channel_grid(b) : nullptr;
        for (int r = 1; channels && r < channels->Rows(); ++r) {
            // A channel is listed when LockOut is "On" or Skip is "Skip"; either one is enough.
            const bool locked = gridedit::g_get_data(channels, r, kLockOut) == QLatin1String("On");
            const bool skipped =
                gridedit::g_get_data(channels, r, QStringLiteral("Skip")) == QLatin1String("Skip");
            if (!locked && !skipped) continue;
            ResultRow row = flagged_row(
                channels, r, gridedit::g_get_data(channels, r, QStringLiteral("Frequency")));
            row.key = row_key(u'c', r, QStringLiteral("-*"), b);
            // bank_label is given the bank index twice, so the number shown here has no
            // g_bank_number_base added.
            row.bank = bank_label(b, b);
            row.channel = QString::number(g_channel_number_base + r - 1);
            add_result(list, row);
        }
        FlexGrid* talkgroups = kind != 0 ? talkgroup_grid(b) : nullptr;
        for (int r = 1; talkgroups && r < talkgroups->Rows(); ++r) {
            if (gridedit::g_get_data(talkgroups, r, kLockOut) != QLatin1String("On")) continue;
            ResultRow row =
                flagged_row(talkgroups, r,
                            QStringLiteral("ID:") +
                                gridedit::g_get_data(talkgroups, r, QStringLiteral("Talkgroup")));
            row.key = row_key(u't', r, QStringLiteral("-*"), b);
            row.bank = bank_label(b, b);
            row.channel = talkgroup_channel_label(r);
            add_result(list, row);
        }
    }
    if (!g_has_trunking) return;
    // Covers banks 0 to g_bank_count inclusive. Banks without a box are skipped, and only
    // unchecked boxes are listed.
    for (int b = 0; b <= g_bank_count; ++b) {
        const QCheckBox* box = enable_box(b);
        if (!box || box->isChecked()) continue;
        ResultRow row;
        // Disabled banks get keys like "b03", which decode_key rejects: they are too short and
        // neither 'c' nor 't'.
        row.key = QStringLiteral("b%1").arg(b, 2, 10, QLatin1Char('0'));
        row.data = QStringLiteral("BANK");
        row.bank = bank_label(b, b);
        add_result(list, row);
    }
}

} // namespace find
