/*
 * Tests how channel and talkgroup grids are copied into record staging grids and read back. The
 * fixture builds a main window for model 101. It lays out savegrid and opengrid with record keys
 * in row 0 and adds a bank grid with the start-up captions. TearDown restores the captions, column
 * sets and column count copied when the fixture was built. A typical test fills bank rows and
 * calls save_conv_grid, moves filled records from savegrid to opengrid with carry_records, then
 * calls load_conv_grid on a fresh bank and compares cells. Other tests cover models 5001 and 260,
 * talkgroups, unknown captions and calls with no grid.
 */
#include "grid/record_slots.h"

#include "captioned_grid.h"
#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace gridedit;

namespace {

// A main window with model 101's bank grid and staging grids laid out as the
// start-up lays them out, and the role captions the start-up sets.
class RecordSlots : public ::testing::Test {
protected:
    void SetUp() override {
        // The model globals are set first so that setup_dv1 and the grid setups below run with
        // model 101 in place.
        g_model_code = 101;
        g_sub_model = 0;
        mod_scanner_specific::setup_dv1();
        // These are the role captions the start-up sets; "Pass" is the lockout caption the layout
        // test expects in slots 8 and 11.
        g_col_delay = QStringLiteral("Delay");
        g_col_lockout = QStringLiteral("Pass");
        g_col_comments = QStringLiteral("Comments");
        // create_main_form hands back a raw pointer; the unique_ptr owns the form for the length
        // of the test.
        form.reset(create_main_form());
        // Both staging grids get the same layout, so row 0 of opengrid holds the record keys the
        // layout test checks.
        scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
        // The bank has the form as parent; setup_channel_grid with 0 gives it the 23 columns (22
        // captioned data columns after column 0) that the first test asserts.
        bank = new FlexGrid(form.get());
        scanners::setup_channel_grid(bank, 0);
        // Cleared so a test can check that loading leaves the modified flag at 0.
        g_doc_modified = 0;
    }
    // The private member initializers run when the fixture is built, before SetUp overwrites the
    // captions, so their copies are what is restored here. The column sets are cleared and
    // redefined for DV1, and the model code goes back to 101 after tests that switch models.
    void TearDown() override {
        g_model_code = 101;
        g_col_delay = delay_;
        g_col_lockout = lockout_;
        g_col_comments = comments_;
        scanners::clear_column_sets();
        mod_scanner_specific::define_columns_dv1();
        g_grid_column_count = column_count_;
    }

    // A grid with these captions and `rows` data rows.
    FlexGrid* grid_with(const QStringList& captions, int rows) {
        return captioned_grid(form.get(), captions, rows);
    }
    // cells[0] goes to column 1 and so on; column 0 is never written.
    static void fill_row(FlexGrid* g, int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(row, c + 1, cells[c]);
    }
    // What the data file carries from one staging grid to the other: the
    // record rows whose slot 1 is filled, every slot.
    static void carry_records(const FlexGrid* from, FlexGrid* to) {
        // Row 0, the record keys, is skipped so the target keeps its own keys. A row whose slot 1
        // is empty is skipped whole, leaving the target row as it was.
        for (int r = 1; r < from->Rows(); ++r) {
            if (from->TextMatrix(r, 1).isEmpty()) continue;
            // Copies slots 1 to from->Cols()-1 into the same row and slots of the target.
            for (int s = 1; s < from->Cols(); ++s)
                to->setTextMatrix(r, s, from->TextMatrix(r, s));
        }
    }
    // Lists each non-empty cell outside column 0, caption row included, as "row,col=text", e.g.
    // "3,1=145.50000". Two grids with equal lists match everywhere but column 0.
    static QStringList cells(const FlexGrid* g) {
        QStringList out;
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 1; c < g->Cols(); ++c)
                if (!g->TextMatrix(r, c).isEmpty())
                    out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g->TextMatrix(r, c));
        return out;
    }
    QString last_guard() const {
        const int n = form->List5->count();
        // Returns the last List5 entry from its ninth character on, or an empty string when the
        // list is empty.
        return n ? form->List5->item(n - 1)->text().mid(8) : QString();
    }

    std::unique_ptr<frm_editor> form;
    FlexGrid* bank = nullptr;

private:
    // Copied at construction, before SetUp sets the model-101 captions.
    QString delay_ = g_col_delay, lockout_ = g_col_lockout, comments_ = g_col_comments;
    int column_count_ = g_grid_column_count;
};

// The record of a model-101 channel as the data file lays it out: every
// column's slot, its record key, and whether the reader takes it back.
TEST_F(RecordSlots, Model101ChannelGoesIntoItsSlotsAndComesBackCellForCell) {
    // Describes one record slot: its number in the staging grid, the key in that slot's row 0, the
    // bank caption whose value lands there, that value, and whether loading takes the slot back.
    struct Slot {
        int slot;
        const char* key;
        const char* column;
        const char* value;
        bool read_back;
    };
    // Two captions occupy two slots each: Pass in 8 and 11, SQ Mode in 5 and 18. Slot 11 is the
    // only one not read back.
    const Slot layout[] = {
        {1, "freq", "Frequency", "145.50000", true},
        {2, "name", "Alpha Tag", "TOWER", true},
        {3, "mode", "Mode", "FM", true},
        {4, "sub", "CTCSS", "88.5", true},
        {5, "submode", "SQ Mode", "CTCSS", true},
        {6, "att", "Attenuator", "-10 dB", true},
        {8, "lout", "Pass", "On", true},
        {11, "car", "Pass", "On", false},
        {13, "preset1", "IF Bandwidth", "15 kHz", true},
        {14, "preset2", "Step", "12.50", true},
        {17, "res3", "DCS", "023", true},
        {18, "res4", "SQ Mode", "CTCSS", true},
        {19, "res5", "P25NAC", "293", true},
        {21, "res7", "DMR Color", "7", true},
        {22, "res8", "DMR Slot", "1+2", true},
        {24, "res10", "Squelch", "3", true},
        {28, "vsc", "Voice Sql", "4", true},
        {32, "aor1", "NR", "LOW", true},
        {33, "aor1", "Offset", "+01: 5.000", true},
        {34, "aor1", "AGC", "FAST", true},
        {35, "aor1", "RF Gain", "9", true},
        {36, "aor1", "Tetra Slot", "Auto", true},
        {37, "aor1", "NXDN", "12", true},
        {38, "aor1", "Notch", "HIGH", true},
    };
    // Every column of the channel gets its value; a second channel two rows
    // down shows the rows stay apart.
    std::map<QString, QString> by_caption;
    for (const Slot& s : layout)
        by_caption[QString::fromLatin1(s.column)] = s.value;
    // The 24 entries minus the two repeated captions give 22 captions, one per data column of the
    // 23-column bank.
    ASSERT_EQ(by_caption.size(), 22u);
    ASSERT_EQ(bank->Cols(), 23);
    // at() throws if the bank has a caption the layout does not name, so this also checks that the
    // layout covers every column.
    for (int c = 1; c < bank->Cols(); ++c)
        bank->setTextMatrix(3, c, by_caption.at(bank->TextMatrix(0, c)));
    // Row 5 fills only frequency, name and mode.
    fill_row(bank, 5, {"430.00000", "REPEATER", "DMR"});

    // The record keys are those of the laid-out staging grid.
    for (const Slot& s : layout)
        EXPECT_EQ(form->opengrid->TextMatrix(0, s.slot), s.key) << s.slot;

    save_conv_grid(bank, form.get());

    FlexGrid* save = form->savegrid;
    // The staging grid keeps its 55 columns and gets one row per bank row.
    ASSERT_EQ(save->Cols(), 55);
    ASSERT_EQ(save->Rows(), bank->Rows());
    std::map<int, QString> expected;
    for (const Slot& s : layout)
        expected[s.slot] = s.value;
    // Every slot up to kWideSlots must hold its layout value or be empty; slot 7, for example, has
    // no entry and must stay blank.
    for (int slot = 1; slot <= conv_slots::kWideSlots; ++slot) {
        const auto it = expected.find(slot);
        EXPECT_EQ(save->TextMatrix(3, slot), it == expected.end() ? QString() : it->second)
            << "slot " << slot;
    }
    EXPECT_EQ(save->TextMatrix(5, 1), "430.00000");
    EXPECT_EQ(save->TextMatrix(5, 3), "DMR");

    // Through the file and back into a bank that held something else.
    carry_records(save, form->opengrid);
    // A second bank with stale data in row 9, which has no record in opengrid. Every cell must
    // then equal the original bank, so the load has to clear row 9.
    auto* loaded = new FlexGrid(form.get());
    scanners::setup_channel_grid(loaded, 0);
    fill_row(loaded, 9, {"999.00000", "OLD"});
    load_conv_grid(loaded);
    for (int r = 0; r < bank->Rows(); ++r)
        for (int c = 0; c < bank->Cols(); ++c)
            EXPECT_EQ(loaded->TextMatrix(r, c), bank->TextMatrix(r, c)) << r << "," << c;

    // What is read back comes from the first slot of its column, not the
    // second copy: a differing slot 11 leaves Pass alone.
    form->opengrid->setTextMatrix(3, 11, QStringLiteral("Off"));
    load_conv_grid(loaded);
    // Column 5 still reads "On" from slot 8 although slot 11 now says "Off".
    EXPECT_EQ(loaded->TextMatrix(3, 5), "On");
    // Loading into a grid does not mark the document modified.
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(RecordSlots, SqModeComesBackFromWhicheverCopyIsFilled) {
    struct Case {
        const char* slot5;
        const char* slot18;
        const char* sq_mode;
    } const cases[] = {
        {"", "DCS", "DCS"},
        {"CTCSS", "DCS", "DCS"},
        {"CTCSS", "", "CTCSS"},
        {"", "", ""},
    };
    // Each case rewrites slots 5 and 18 of row 1 and reloads. Slot 18 wins whenever it is filled;
    // otherwise slot 5 is used, and both empty leave SQ Mode empty. Example: "CTCSS" and "DCS"
    // give "DCS".
    for (const Case& k : cases) {
        // Slot 1 is filled so that row 1 counts as a record.
        form->opengrid->setTextMatrix(1, 1, QStringLiteral("145.00000"));
        form->opengrid->setTextMatrix(1, 5, k.slot5);
        form->opengrid->setTextMatrix(1, 18, k.slot18);
        load_conv_grid(bank);
        EXPECT_EQ(bank->TextMatrix(1, 7), k.sq_mode) << k.slot5 << "/" << k.slot18;
    }
}

TEST_F(RecordSlots, BankWithoutChannelsLeavesTheStagingGridBlank) {
    // Row 4 has only a name and no frequency, so the bank holds no channel at all.
    bank->setTextMatrix(4, 2, QStringLiteral("NO FREQUENCY"));
    save_conv_grid(bank, form.get());
    EXPECT_EQ(cells(form->savegrid), QStringList()); // the record keys went too
    // The column count stays 55 even with every cell blank.
    EXPECT_EQ(form->savegrid->Cols(), 55);
}

TEST_F(RecordSlots, LinesWithoutFrequencyNeverReachTheRecordKey) {
    fill_row(bank, 1, {"145.00000", "A", "FM"});
    // Row 2 has a name and a mode but no frequency.
    fill_row(bank, 2, {"", "NO FREQ", "AM"});
    save_conv_grid(bank, form.get());
    // The second pass copies every line, but slot 1 of the line stays empty.
    EXPECT_EQ(form->savegrid->TextMatrix(2, 1), "");
    // The name is dropped as well, while slot 3 still receives the mode.
    EXPECT_EQ(form->savegrid->TextMatrix(2, 2), "");
    EXPECT_EQ(form->savegrid->TextMatrix(2, 3), "AM");
}

TEST_F(RecordSlots, CaptionsTheFirstPassDoesNotKnowAreReportedAndTheSaveGoesOn) {
    // With the lockout caption cleared and column 3 renamed to lowercase "mode", the first pass
    // cannot place those two columns.
    g_col_lockout.clear();
    bank->setTextMatrix(0, 3, QStringLiteral("mode"));
    fill_row(bank, 1, {"145.00000", "A", "USB", "5.00", "On"});
    {
        testing_support::ScriptedDialogs dialogs;
        // The save reports the cleared lockout caption and each caption the first pass could not
        // place, and still finishes.
        dialogs.expect_message("set loutstring")
            .expect_message("grid save error:mode")
            .expect_message("grid save error:Pass");
        save_conv_grid(bank, form.get());
    }
    // The second pass looks captions up ignoring case and knows "Pass".
    EXPECT_EQ(form->savegrid->TextMatrix(1, 3), "USB");
    // Pass lands only in slot 11; slot 8 stays empty.
    EXPECT_EQ(form->savegrid->TextMatrix(1, 8), "");
    EXPECT_EQ(form->savegrid->TextMatrix(1, 11), "On");
}

TEST_F(RecordSlots, OtherModelsKeepTheirOwnColumns) {
    struct Case {
        int model;
        QStringList captions;
        QStringList row;
        std::map<int, QString> stored;
        QStringList messages;
    };
    // Model 260 writes its SQ Code value twice, in slots 4 and 18, and its Delay in slot 7.
    const Case cases[] = {
        // 5001 keeps NB, ToneEli. and Protect in the DV1 slots its reader
        // takes them from, and its AutoMode where the others keep Trunk.
        {5001,
         {"Frequency", "Alpha Tag", "Mode", "NB", "ToneEli.", "Protect", "AutoMode"},
         {"14.20000", "SW", "AM", "On", "Off", "On", "Off"},
         {{1, "14.20000"},
          {2, "SW"},
          {3, "AM"},
          {9, "Off"},
          {32, "On"},
          {35, "Off"},
          {36, "On"},
          {46, "On"}},
         {"grid save error:ToneEli.", "grid save error:Protect"}},
        // 260 stores its fourth column as the audio type and takes no second
        // pass.
        {260,
         {"Frequency", "Alpha Tag", "Mode", "SQ Code", "Delay"},
         {"460.00000", "FIRE", "FM", "67.0", "On"},
         {{1, "460.00000"}, {2, "FIRE"}, {3, "FM"}, {4, "67.0"}, {7, "On"}, {18, "67.0"}},
         {}},
    };
    for (const Case& k : cases) {
        // Each case switches the model and lays out both staging grids again, so the slots follow
        // that model's layout.
        g_model_code = k.model;
        scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
        // Builds a three-row grid with the case's captions; only row 2 is filled.
        FlexGrid* g = grid_with(k.captions, 3);
        fill_row(g, 2, k.row);
        {
            testing_support::ScriptedDialogs dialogs;
            for (const QString& m : k.messages)
                dialogs.expect_message(m);
            save_conv_grid(g, form.get());
        }
        // Every slot of row 2 is checked, so a value in any slot the case does not list fails.
        for (int slot = 1; slot < form->savegrid->Cols(); ++slot) {
            const auto it = k.stored.find(slot);
            EXPECT_EQ(form->savegrid->TextMatrix(2, slot),
                      it == k.stored.end() ? QString() : it->second)
                << k.model << " slot " << slot;
        }
        // Only 5001 is read back; the loaded grid must match the saved one cell for cell.
        if (k.model == 5001) { // and the reader finds every column again
            carry_records(form->savegrid, form->opengrid);
            FlexGrid* back = grid_with(k.captions, 3);
            load_conv_grid(back);
            EXPECT_EQ(cells(back), cells(g));
        }
    }
}

TEST_F(RecordSlots, TalkgroupsGoThroughTheirSlotsInBothDirections) {
    struct Slot {
        int slot;
        const char* column;
        const char* value;
    } const layout[] = {
        {1, "Talkgroup", "1234"}, {2, "Alpha Tag", "DISPATCH"}, {3, "LockOut", "Off"},
        {6, "Priority", "On"},    {8, "Alert Light", "Red"},    {9, "Alert Pattern", "Slow"},
        {10, "Alert Tone", "3"},  {11, "Alert Level", "5"},     {12, "AudioType", "All"},
        {13, "NumberTag", "17"},  {14, "Volume Offset", "-1"},  {15, "Record", "On"},
        {16, "DMR Tslot", "2"},   {18, "Comments", "north"},
    };
    // Captions and one row of values are built in layout order.
    QStringList captions, row;
    for (const Slot& s : layout) {
        captions << s.column;
        row << s.value;
    }
    FlexGrid* tg = grid_with(captions, 4);
    fill_row(tg, 1, row);
    tg->setTextMatrix(3, 2, QStringLiteral("NO TGID")); // copied like any other row
    // The talkgroup staging grids are laid out for four rows.
    scanners::setup_talkgroup_file_grid(4, form->tsavegrid);
    scanners::setup_talkgroup_file_grid(4, form->topengrid);

    save_talkgroup_grid(tg, form.get());
    // Slots 4, 5, 7 and 17 have no column here and must stay empty.
    for (int slot = 1; slot <= 18; ++slot) {
        QString want;
        for (const Slot& s : layout)
            if (s.slot == slot) want = s.value;
        EXPECT_EQ(form->tsavegrid->TextMatrix(1, slot), want) << "slot " << slot;
    }
    // Unlike a channel row without a frequency, a talkgroup row without an ID keeps its name.
    EXPECT_EQ(form->tsavegrid->TextMatrix(3, 2), "NO TGID");

    // Copies all four rows directly, including row 3 with an empty slot 1, which carry_records
    // would skip.
    for (int r = 1; r <= 4; ++r)
        for (int s = 1; s <= 18; ++s)
            form->topengrid->setTextMatrix(r, s, form->tsavegrid->TextMatrix(r, s));
    FlexGrid* back = grid_with(captions, 4);
    // A stale talkgroup in row 4 must be cleared by the load for back to match tg.
    back->setTextMatrix(4, 1, QStringLiteral("9999"));
    load_talkgroup_grid(back);
    EXPECT_EQ(cells(back), cells(tg));
}

TEST_F(RecordSlots, NoGridLeavesTheGuardLineAndTouchesNothing) {
    // opengrid gets one record so the test can show that no call changes it.
    fill_row(form->opengrid, 1, {"145.00000"});
    const QStringList opened = cells(form->opengrid);
    // Captureless lambdas convert to plain function pointers, which is why they reach the window
    // through g_main_form instead of the fixture.
    void (*const calls[])() = {
        [] { save_conv_grid(nullptr, g_main_form); },
        [] { load_conv_grid(nullptr); },
        [] { save_talkgroup_grid(nullptr, g_main_form); },
        [] { load_talkgroup_grid(nullptr); },
    };
    for (auto call : calls) {
        // Cleared before each call so last_guard sees the line that call adds.
        form->List5->clear();
        call();
        EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
    }
    EXPECT_EQ(cells(form->opengrid), opened);
}

} // namespace
