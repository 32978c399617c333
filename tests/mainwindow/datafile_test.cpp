// The hmf data file through the main window: the bank grids saved through the
// staging grids, read back, the reader's tolerance and its refusals, a save
// that cannot be written, and the validation before a save.

#include "mainwindow/frm_editor.h"

#include "bank_grids_setup.h"
#include "support/file_bytes.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/clipboard.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/hmf_codec.h"
#include "mainwindow/main_state.h"
#include "platform/clipboard.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "support/full_disk.h"
#include "support/model101.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using testing_support::file_bytes;
using testing_support::ScriptedDialogs;

const QString kGolden = QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf");

// Writes the bytes and truncates any earlier content. The ASSERT returns only from this helper
// when the open fails. The QFile closes when it goes out of scope, so the bytes are on disk before
// a later open_file reads them.
void put_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Model 101 and a main window laid out as the start-up lays it out: 41 bank
// grids, the search-range grid, the FIPS grid and the staging grids, with the
// role captions, flags, names and search settings the start-up sets.
class DataFile : public ::testing::Test {
protected:
    // The globals are set before the form is created and laid out, and the grids are laid out for
    // bound 40. Banks therefore run 0..40, which is 41 grids. Every bank starts named "Bank N" and
    // enabled "1", so a value read back that differs from these must have come from a file.
    void SetUp() override {
        testing_support::Model101::set_up();
        g_col_lockout = QStringLiteral("Pass");
        g_col_delay = QStringLiteral("Delay");
        g_col_comments = QStringLiteral("Comments");
        g_bank_grid_bound = 40;
        g_has_trunking = false;
        g_has_view_tabs = false;
        g_has_browser_tree = true;
        g_has_extra_bank = false;
        g_has_ctcss = g_has_dcs = false;
        g_has_edit_bar = true;
        g_has_bank_settings_panel = false;
        g_channel_number_base = g_bank_number_base = 0;
        g_global_bank_names = false;
        scanners::set_search_defaults();
        scanners::clear_fips_table();
        g_lo_freq_flags.fill(0);
        g_web_addresses.fill(QString());
        for (int i = 0; i <= 40; ++i) {
            g_bank_names[i] = QStringLiteral("Bank %1").arg(i);
            g_bank_enabled[i] = QStringLiteral("1");
        }

        // The form is created first and its grids are built afterwards, in start-up order: the
        // bank grids, the search-range grid, the FIPS grid, then the two staging grids sized by
        // g_channels_per_bank.
        form.reset(create_main_form());
        lay_out_bank_grids(form.get(), 40);
        scanners::setup_search_range_grid(form->limgrid[0]);
        form->setup_samegrid();
        scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
        // Only boxes that exist receive a default text; a null entry in form->oms is skipped.
        const QStringList oms = hmf::default_oms_texts();
        for (int i = 0; i < 4; ++i)
            if (QLineEdit* box = form->oms[i]) box->setText(oms[i]);
        // Each test starts with no file name and an unmodified document, so the flag values the
        // tests check come from the call under test alone.
        g_file_name.clear();
        g_doc_modified = 0;
        ASSERT_TRUE(dir.isValid());
    }
    // The form goes first. The globals some tests change (trunking, grid bound, global names,
    // search settings) outlive the fixture and are put back, so they cannot leak into the next
    // test.
    void TearDown() override {
        form.reset();
        g_has_trunking = false;
        g_bank_grid_bound = 40;
        g_global_bank_names = false;
        scanners::set_search_defaults();
        g_file_name.clear();
        g_doc_modified = 0;
    }

    // A name inside the temporary directory, which is removed with the fixture.
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    FlexGrid* bank(int b) const { return form->convgrid[b]; }
    FlexGrid* search() const { return form->limgrid[0]; }

    static QString cell(FlexGrid* grid, int row, const char* caption) {
        return grid->TextMatrix(row, gridedit::g_get_colnum(grid, QLatin1String(caption)));
    }
    // Every filled data cell of every bank grid and of the search grid.
    QStringList snapshot() const {
        // Each entry reads "bank/row/col=text", for example "7/10/1=156.80000". Rows and columns
        // start at 1, which skips the caption row and the fixed column. Empty cells are left out,
        // so a blank document gives an empty list and two snapshots compare in a fixed order.
        QStringList out;
        for (int b = 0; b <= 40; ++b)
            for (int r = 1; r < bank(b)->Rows(); ++r)
                for (int c = 1; c < bank(b)->Cols(); ++c)
                    if (!bank(b)->TextMatrix(r, c).isEmpty())
                        out << QStringLiteral("%1/%2/%3=%4")
                                   .arg(b)
                                   .arg(r)
                                   .arg(c)
                                   .arg(bank(b)->TextMatrix(r, c));
        // Search-grid entries carry an "S/" prefix so they can never equal a bank entry.
        for (int r = 1; r < search()->Rows(); ++r)
            for (int c = 1; c < search()->Cols(); ++c)
                if (!search()->TextMatrix(r, c).isEmpty())
                    out << QStringLiteral("S/%1/%2=%3")
                               .arg(r)
                               .arg(c)
                               .arg(search()->TextMatrix(r, c));
        return out;
    }
    // What any load leaves in the ten search ranges of model 101: rows 0..9
    // of the search grid.
    void mirror_search_ranges() {
        // Copies columns 1..3 of search rows 0..9 into g_search_ranges[f][i], with f from 0 to 2.
        // For example, search cell (1, 3) goes to g_search_ranges[2][1].
        for (int i = 0; i <= 9; ++i)
            for (int f = 0; f < 3; ++f)
                g_search_ranges[f][i] = search()->TextMatrix(i, f + 1);
    }
    // Empties every bank grid, the search grid, the names, the enabled flags, the search settings
    // and the web addresses. A following open must then bring all of these back itself.
    void blank_everything() {
        for (int b = 0; b <= 40; ++b)
            gridedit::clear_grid(bank(b));
        gridedit::clear_grid(search());
        for (int i = 0; i <= 40; ++i)
            g_bank_names[i] = g_bank_enabled[i] = QString();
        scanners::set_search_defaults();
        g_web_addresses.fill(QString());
    }
    // The text of status-bar panel 1, where save and open report "Finished saving.", "Load Ok." or
    // "Validate Ok".
    QString status() const { return form->StatusBar1->Panels(1).Text(); }

    testing_support::Model101 model101;
    // TearDown resets this before the members are destroyed, so the form never outlives the test.
    std::unique_ptr<frm_editor> form;
    QTemporaryDir dir;
};

// A channel with every one of the 22 model-101 columns filled.
void fill_channel(FlexGrid* grid, int row, const QString& freq, const QString& tag) {
    // The map is keyed by pointer, so its order is not caption order. That does not matter,
    // because each entry writes its own column.
    const std::map<const char*, QString> cells = {
        {"Frequency", freq},      {"Alpha Tag", tag}, {"Mode", "FM"},
        {"Step", "12.50"},        {"Pass", "On"},     {"IF Bandwidth", "15 kHz"},
        {"SQ Mode", "CTCSS"},     {"CTCSS", "88.5"},  {"DCS", "023"},
        {"P25NAC", "293"},        {"DMR Color", "1"}, {"DMR Slot", "2"},
        {"Tetra Slot", "Auto"},   {"NXDN", "12"},     {"Squelch", "3"},
        {"Voice Sql", "4"},       {"AGC", "FAST"},    {"Attenuator", "10dB"},
        {"RF Gain", "7"},         {"Notch", "Off"},   {"NR", "LOW"},
        {"Offset", "+01: 5.000"},
    };
    for (const auto& [caption, value] : cells) {
        // A column of 0 or below would be the fixed column or a caption that was not found. The
        // ASSERT then returns from this helper only, and the calling test goes on marked as
        // failed.
        const int col = gridedit::g_get_colnum(grid, QLatin1String(caption));
        ASSERT_GT(col, 0) << caption;
        grid->setTextMatrix(row, col, value);
    }
}

// Rows 1, 2 and the last row 50 of bank 0 are used, along with bank 7 and bank 39, so both ends of
// the row and bank ranges pass through the file.
TEST_F(DataFile, SaveOpenSaveGivesTheSameFileAndTheSameGrids) {
    fill_channel(bank(0), 1, "145.50000", "TOWER, NORTH"); // a comma inside a cell
    fill_channel(bank(0), 2, "118.10000", "A;B");
    fill_channel(bank(0), 50, "446.00625", "LAST ROW");
    fill_channel(bank(7), 10, "156.80000", "CH16");
    fill_channel(bank(39), 1, "1296.00000", "TOP");
    // The check below shows this name reading back as "Air;0" with the bank still enabled.
    g_bank_names[0] = QStringLiteral("Air,0"); // would cut the name and switch the bank off
    g_bank_names[7] = QStringLiteral("Marine");
    g_bank_enabled[7] = QStringLiteral("0");
    // Rows 1 and 40 are filled across columns 1..7, so both the first and the last search rows are
    // saved.
    for (int c = 1; c <= 7; ++c) {
        search()->setTextMatrix(1, c, QStringLiteral("s1c%1").arg(c));
        search()->setTextMatrix(40, c, QStringLiteral("s40c%1").arg(c));
    }
    search()->setTextMatrix(1, 3, QStringLiteral("AIR, BAND"));
    // g_search_ranges must agree with the grid before the save.
    mirror_search_ranges();
    g_lo_freq_flags[2] = 1;
    g_lockout_lists[3][2] = QStringLiteral("145.00000");
    g_web_addresses[4] = QStringLiteral("www.example.com");
    g_search_limit_tag = QStringLiteral("Limit");

    QString first = path("first.hmf");
    // Set to 1 so the check after it shows that a successful save clears the mark.
    g_doc_modified = 1;
    ASSERT_TRUE(form->save_data_file(first));
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(status(), QStringLiteral("Finished saving."));

    QStringList before = snapshot();
    // The reader turns ";" inside a cell into ",", so the expected snapshot is adjusted the same
    // way.
    before.replaceInStrings(QStringLiteral("A;B"), QStringLiteral("A,B")); // read back as ","
    // The empty snapshot proves that whatever the open puts in the grids came from the file, not
    // from what was there before.
    blank_everything();
    ASSERT_TRUE(snapshot().isEmpty());
    g_doc_modified = 1;
    ASSERT_TRUE(form->open_file(first));
    EXPECT_EQ(form->m_open_failed, 0);
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(status(), QStringLiteral("Load Ok."));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(g_bank_names[0], QStringLiteral("Air;0"));
    EXPECT_EQ(g_bank_enabled[0], QStringLiteral("1"));
    EXPECT_EQ(g_bank_names[7], QStringLiteral("Marine"));
    EXPECT_EQ(g_bank_enabled[7], QStringLiteral("0"));
    // The names were emptied by blank_everything, so "Bank 8" must come from the file. This shows
    // that the file carries the names of banks that hold no channels.
    EXPECT_EQ(g_bank_names[8], QStringLiteral("Bank 8"));
    EXPECT_EQ(g_lockout_lists[3][2], QStringLiteral("145.00000"));
    EXPECT_EQ(g_web_addresses[4], QStringLiteral("www.example.com"));
    EXPECT_EQ(g_search_limit_tag, QStringLiteral("Limit"));

    QString second = path("second.hmf");
    // Saving again after the open must give the same bytes, so save followed by open followed by
    // save is a fixed point.
    ASSERT_TRUE(form->save_data_file(second));
    EXPECT_EQ(file_bytes(second), file_bytes(first));
}

TEST_F(DataFile, HandWrittenFileOpensIntoTheRightCellsAndSavesBackByteForByte) {
    ASSERT_TRUE(form->open_file(kGolden));

    struct Expect {
        int bank, row;
        const char* caption;
        const char* value;
    };
    // The empty Frequency in row 3 shows that a row the file leaves out stays blank. "APP, EAST"
    // shows a comma kept inside a quoted tag.
    const Expect cells[] = {
        {0, 1, "Frequency", "118.10000"},
        {0, 1, "Alpha Tag", "TOWER"},
        {0, 1, "Attenuator", "0dB"},
        {0, 1, "AGC", "FAST"},
        {0, 1, "RF Gain", "7"},
        {0, 1, "Offset", "None"},
        {0, 2, "Pass", "On"},
        {0, 2, "Notch", "On"},
        {0, 7, "Alpha Tag", "APP, EAST"},
        {0, 7, "IF Bandwidth", "6 kHz"},
        {0, 3, "Frequency", ""},
        {1, 1, "SQ Mode", "CTCSS"},
        {1, 1, "CTCSS", "88.5"},
        {1, 1, "Voice Sql", "5"},
        {1, 1, "Offset", "+01: 0.600"},
        {2, 1, "DMR Color", "1"},
        {2, 1, "DMR Slot", "1"},
        {2, 1, "Tetra Slot", "Auto"},
        {2, 50, "Alpha Tag", "PMR16"},
        {2, 50, "NXDN", "12"},
        {39, 3, "SQ Mode", "DCS"},
        {39, 3, "DCS", "023"},
        {39, 3, "P25NAC", "293"},
        {39, 3, "Step", "12.50"},
    };
    // The streamed bank, row and caption identify which expected cell failed.
    for (const Expect& e : cells)
        EXPECT_EQ(cell(bank(e.bank), e.row, e.caption), QLatin1String(e.value))
            << e.bank << "/" << e.row << " " << e.caption;
    EXPECT_EQ(g_bank_names[0], QStringLiteral("Airband"));
    EXPECT_EQ(g_bank_names[4], QStringLiteral("Police; Fire"));
    EXPECT_EQ(g_bank_enabled[3], QStringLiteral("0"));
    EXPECT_EQ(g_bank_enabled[4], QStringLiteral("1"));
    EXPECT_EQ(search()->TextMatrix(1, 3), QStringLiteral("AIRBAND"));
    EXPECT_EQ(search()->TextMatrix(2, 2), QStringLiteral("162.00000"));
    EXPECT_EQ(g_search_ranges[2][1], QStringLiteral("AIRBAND"));
    EXPECT_EQ(g_lo_freq_flags[0], 1);
    EXPECT_EQ(g_lockout_lists[1][0], QStringLiteral("146.52000"));
    EXPECT_EQ(g_web_addresses[0], QStringLiteral("www.example.com"));

    QString again = path("again.hmf");
    ASSERT_TRUE(form->save_data_file(again));
    // The hand-written file must come back byte for byte when it is saved again.
    EXPECT_EQ(file_bytes(again), file_bytes(kGolden));
}

// What the reader takes in its stride and what it refuses.
struct OpenCase {
    const char* name;
    // Only cases that load run `check`; refused cases leave it empty and it is never called.
    std::function<QByteArray()> content; // null: no file at all
    const char* message;                 // null: the file loads
    std::function<void(DataFile*, frm_editor*)> check;
};

// Every line, the last one included, ends in CR LF.
QByteArray lines(std::initializer_list<const char*> l) {
    QByteArray out;
    for (const char* line : l)
        out += QByteArray(line) + "\r\n";
    return out;
}

TEST_F(DataFile, ReaderToleranceAndRefusals) {
    // Returns a reader of one bank cell, looked up by caption. Its first argument is unused, so
    // the checks pass nullptr.
    const auto bank_cell = [](int b, int row, const char* caption) {
        return [=](DataFile*, frm_editor* f) {
            FlexGrid* g = f->convgrid[b];
            return g->TextMatrix(row, gridedit::g_get_colnum(g, QLatin1String(caption)));
        };
    };
    const OpenCase cases[] = {
        {"unknown lines are ignored",
         [] {
             // Only the bracketed tags the reader knows are taken. The first line, the unknown
             // tag, the plain text and the comment are all passed over.
             return lines({"whatever the first line says", "[XYZ],1,2", "plain text",
                           "[C-BANK],0,A,1", "# comment", "[C-CHAN],1,\"145.00000\",\"X\""});
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             EXPECT_EQ(bank_cell(0, 1, "Alpha Tag")(nullptr, f), QStringLiteral("X"));
             EXPECT_EQ(g_bank_names[0], QStringLiteral("A"));
         }},
        {"records in another order",
         [] {
             // A [LIMIT] record comes before any bank, and bank 1 comes before bank 0. Both are
             // accepted and placed by number.
             return lines({"[LIMIT],0,150.000,151.000,\"L\"", "[C-BANK],1,Second,0",
                           "[C-CHAN],2,\"160.00000\"", "[C-BANK],0,First,1",
                           "[C-CHAN],1,\"170.00000\""});
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             // Channels stay with the bank their section names, as names and
             // flags do.
             EXPECT_EQ(bank_cell(1, 2, "Frequency")(nullptr, f), QStringLiteral("160.00000"));
             EXPECT_EQ(bank_cell(0, 1, "Frequency")(nullptr, f), QStringLiteral("170.00000"));
             EXPECT_EQ(g_bank_names[1], QStringLiteral("Second"));
             EXPECT_EQ(g_bank_enabled[1], QStringLiteral("0"));
             EXPECT_EQ(g_bank_names[0], QStringLiteral("First"));
             EXPECT_EQ(g_search_limit_low, QStringLiteral("150.000"));
         }},
        {"two sections that name one bank",
         [] {
             // Both sections say bank 0. The second section's name and channels go to bank 1, by
             // section order.
             return lines({"[C-BANK],0,First,1", "[C-CHAN],1,\"160.00000\"", "[C-BANK],0,Again,1",
                           "[C-CHAN],1,\"170.00000\""});
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             // Numbers that do not name one bank each cannot place the
             // channels: they go by the order of the sections, none lost.
             EXPECT_EQ(bank_cell(0, 1, "Frequency")(nullptr, f), QStringLiteral("160.00000"));
             EXPECT_EQ(bank_cell(1, 1, "Frequency")(nullptr, f), QStringLiteral("170.00000"));
             // Each name goes with its channels.
             EXPECT_EQ(g_bank_names[0], QStringLiteral("First"));
             EXPECT_EQ(g_bank_names[1], QStringLiteral("Again"));
         }},
        {"semicolons and commas in cells",
         [] {
             // The first tag holds a semicolon, which reads back as a comma. The second holds a
             // real comma inside quotes.
             return lines({"[C-BANK],0,A,1", "[C-CHAN],1,\"145.00000\",\"A;B\",\"FM\"",
                           "[C-CHAN],2,\"146.00000\",\"C,D\",\"FM\""});
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             EXPECT_EQ(bank_cell(0, 1, "Alpha Tag")(nullptr, f), QStringLiteral("A,B"));
             // A comma between a cell's quotes is the cell's own: the cells
             // after it stay in their columns.
             EXPECT_EQ(bank_cell(0, 2, "Alpha Tag")(nullptr, f), QStringLiteral("C,D"));
             EXPECT_EQ(bank_cell(0, 2, "Mode")(nullptr, f), QStringLiteral("FM"));
         }},
        {"2.4 kHz reads as 2.6 kHz",
         [] {
             // Only the last quoted cell fills IF Bandwidth, and the check shows "2.4 kHz" being
             // read as "2.6 kHz".
             return lines({"[C-BANK],0,A,1",
                           "[C-CHAN],1,\"7.10000\",\"HF 2.4 kHz\",\"USB\",\"\",\"\",\"\",\"\","
                           "\"\",\"\",\"\",\"\",\"\",\"2.4 kHz\""});
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             EXPECT_EQ(bank_cell(0, 1, "IF Bandwidth")(nullptr, f), QStringLiteral("2.6 kHz"));
         }},
        {"rows beyond 50 and banks beyond 40 are ignored",
         [] {
             // Row 51 of bank 0 and sections for banks up to 42 are offered. The checks assert
             // that row 50 and bank 39 are filled and that bank 40 stays empty.
             QByteArray out = lines(
                 {"[C-BANK],0,A,1", "[C-CHAN],50,\"145.00000\"", "[C-CHAN],51,\"146.00000\""});
             for (int b = 1; b <= 42; ++b)
                 out +=
                     "[C-BANK]," + QByteArray::number(b) + ",N,1\r\n[C-CHAN],1,\"150.00000\"\r\n";
             return out;
         },
         nullptr,
         [&](DataFile*, frm_editor* f) {
             EXPECT_EQ(bank_cell(0, 50, "Frequency")(nullptr, f), QStringLiteral("145.00000"));
             // Row 0 for captions plus rows 1..50: the reader added no row for record 51.
             EXPECT_EQ(f->convgrid[0]->Rows(), 51);
             EXPECT_EQ(bank_cell(39, 1, "Frequency")(nullptr, f), QStringLiteral("150.00000"));
             EXPECT_EQ(bank_cell(40, 1, "Frequency")(nullptr, f), QString());
         }},
        {"a missing file", nullptr, "Data:  Error: 53", {}},
        {"an empty file", [] { return QByteArray(); }, "Data:  Error: 62", {}},
        {"a channel before any bank",
         [] {
             // A channel record before any [C-BANK] has no bank to go to. The refusal quotes the
             // offending line.
             return lines({"[C-CHAN],1,\"145.00000\"", "[C-BANK],0,A,1"});
         },
         "Data: [C-CHAN],1,\"145.00000\" Error: 9",
         {}},
        {"a bank number outside the name table",
         [] { return lines({"[C-BANK],101,A,1"}); },
         "Error: 9",
         {}},
        {"a binary file",
         [] {
             // Because 37 is odd, (i*37)&0xFF runs through all 256 byte values in each 256 steps
             // (for example i=7 gives 259&255=3), so the content includes NUL and control bytes.
             QByteArray b;
             for (int i = 0; i < 4096; ++i)
                 b += char((i * 37) & 0xFF);
             return b;
         },
         "binary data",
         {}},
        {"a text file with no records",
         [] {
             return lines({"hello", "world"});
         },
         "none of the records",
         {}},
        {"a line of one megabyte",
         [] {
             return lines({"[C-BANK],0,A,1"}) + "[C-CHAN],1,\"" + QByteArray(1 << 20, 'x') +
                    "\"\r\n";
         },
         "line 2 is longer than 65536 characters",
         {}},
    };

    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A document already open: a refused file must leave it as it is.
        gridedit::clear_grid(bank(0));
        // A sentinel document: a refused file must leave this cell and the name "Kept" untouched.
        bank(0)->setTextMatrix(5, 1, QStringLiteral("999.00000"));
        g_bank_names[0] = QStringLiteral("Kept");
        const QString file = path("case.hmf");
        // Removes the previous case's file, so the missing-file case really finds none.
        QFile::remove(file);
        if (c.content) put_bytes(file, c.content());
        // A refused open must clear the file name yet keep the modified mark. A successful open
        // clears the mark.
        g_file_name = file;
        g_doc_modified = 1;
        ScriptedDialogs dialogs;
        if (c.message) dialogs.expect_message(QLatin1String(c.message));

        const bool loaded = form->open_file(file);
        // Checks that the scripted message was shown before the results are inspected.
        dialogs.verify();
        EXPECT_EQ(loaded, c.message == nullptr);
        if (c.message) {
            // m_open_failed is -1 after a refusal and 0 after a load.
            EXPECT_EQ(form->m_open_failed, -1);
            EXPECT_TRUE(g_file_name.isEmpty());
            EXPECT_EQ(g_doc_modified, 1);
            EXPECT_EQ(bank(0)->TextMatrix(5, 1), QStringLiteral("999.00000"));
            EXPECT_EQ(g_bank_names[0], QStringLiteral("Kept"));
        } else {
            EXPECT_EQ(form->m_open_failed, 0);
            EXPECT_EQ(g_doc_modified, 0);
            c.check(this, form.get());
        }
    }
    // The program goes on: the next file loads.
    EXPECT_TRUE(form->open_file(kGolden));
    // After a run of refusals, the golden file still loads with no failure recorded.
    EXPECT_EQ(form->m_open_failed, 0);
}

TEST_F(DataFile, HundredMegabyteFileIsRefusedUnread) {
    const QString file = path("huge.hmf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[C-BANK],0,A,1\r\n");
        // Extending the file after its first record makes it 104857600 bytes. The refusal must
        // come from the size alone, before the content is read.
        ASSERT_TRUE(f.resize(100LL * 1024 * 1024)); // sparse: nothing is written
    }
    g_file_name = file;
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("more than 8 MB"));
    EXPECT_FALSE(form->open_file(file));
    EXPECT_EQ(form->m_open_failed, -1);
    // A refused open clears the document's file name here too.
    EXPECT_TRUE(g_file_name.isEmpty());
}

TEST_F(DataFile, FailedSaveSaysSoAndKeepsTheModifiedMark) {
    fill_channel(bank(0), 1, "145.50000", "TOWER");
    // A regular file takes the folder's name, so a path beneath it cannot be created and the save
    // must fail.
    put_bytes(path("not_a_folder"), "x");
    QString into_file = path("not_a_folder/data.hmf");
    g_doc_modified = 1;
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("could not be saved"));
    EXPECT_FALSE(form->save_data_file(into_file));
    dialogs.verify();
    EXPECT_EQ(g_doc_modified, 1);
    // The status must not claim success.
    EXPECT_NE(status(), QStringLiteral("Finished saving."));
}

TEST_F(DataFile, FullDiskLeavesTheOldFileWhole) {
    QString file = path("keep.hmf");
    fill_channel(bank(0), 1, "145.50000", "OLD");
    ASSERT_TRUE(form->save_data_file(file));
    const QByteArray old = file_bytes(file);
    fill_channel(bank(1), 1, "146.50000", "NEW");

    g_doc_modified = 1;
    bool saved_ok = true;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("could not be saved"));
        testing_support::FullDisk full;
        ASSERT_TRUE(full.active());
        saved_ok = form->save_data_file(file);
    }

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(g_doc_modified, 1);
    // The earlier bytes survive the failed write unchanged.
    EXPECT_EQ(file_bytes(file), old);
    // The failed save leaves no other file behind in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.hmf")});
}

TEST_F(DataFile, BackupKeepsTheModifiedMarkAndPathRules) {
    QString backup = path("backup.hmf");
    g_doc_modified = 1;
    // The second argument marks a backup, which writes the file yet leaves the modified mark at 1.
    ASSERT_TRUE(form->save_data_file(backup, true));
    EXPECT_EQ(g_doc_modified, 1);

    QString none;
    // An empty path is refused and changes nothing.
    EXPECT_FALSE(form->save_data_file(none));
    EXPECT_EQ(g_doc_modified, 1);

    const QString cwd = QDir::currentPath();
    // The current directory is switched so that a relative name lands in the temporary directory.
    // It is restored before any check runs.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QString bare = QStringLiteral(".hmf");
    const bool saved = form->save_data_file(bare);
    QDir::setCurrent(cwd);
    EXPECT_TRUE(saved);
    // A name that is only the extension is replaced with the default name, and the argument is
    // updated to hold it.
    EXPECT_EQ(bare, QStringLiteral("hollimart.hmf"));
    EXPECT_TRUE(QFile::exists(path("hollimart.hmf")));
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(DataFile, ValidationBeforeSave) {
    // FIPS grid column 1 holds a code and column 2 a name. Validation copies them into
    // g_fips_codes[1][row-1] and g_fips_codes[2][row-1].
    FlexGrid* fips = form->samegrid[0];
    ASSERT_NE(fips, nullptr);
    fips->setTextMatrix(1, 1, QStringLiteral("012345"));
    fips->setTextMatrix(1, 2, QStringLiteral("COUNTY"));
    fips->setTextMatrix(2, 1, QStringLiteral("067890"));
    // An entry beyond the grid's filled rows, which validation must empty.
    g_fips_codes[1][7] = QStringLiteral("stale");
    g_search_limit_low = QStringLiteral("144");
    // Traced against the expected result: the brackets and the backslash are dropped, while the
    // quotes, "=" and the backticks each become "_". That gives "My _tag___x_".
    g_search_limit_tag = QStringLiteral("[My] \"tag\"=`x`\\");
    // A short frequency, which validation pads to five decimals, "145.50000", just as the low
    // limit "144" becomes "144.00000".
    fill_channel(bank(3), 1, "145.5", "TOWER");

    form->valideer();

    EXPECT_EQ(status(), QStringLiteral("Validate Ok"));
    EXPECT_EQ(form->Label5->text(), QStringLiteral("Done"));
    EXPECT_TRUE(g_grid_redraw);
    EXPECT_EQ(g_fips_codes[1][0], QStringLiteral("012345"));
    EXPECT_EQ(g_fips_codes[2][0], QStringLiteral("COUNTY"));
    EXPECT_EQ(g_fips_codes[1][1], QStringLiteral("067890"));
    EXPECT_EQ(g_fips_codes[1][7], QString());
    EXPECT_EQ(g_search_limit_low, QStringLiteral("144.00000"));
    EXPECT_EQ(g_search_limit_tag, QStringLiteral("My _tag___x_"));
    EXPECT_EQ(cell(bank(3), 1, "Frequency"), QStringLiteral("145.50000"));
}

TEST_F(DataFile, ValidationCopiesTrunkPanelsOfTrunkingModels) {
    // A bank-0 trunk panel as a trunking family member's start-up makes it.
    g_has_trunking = true;
    // Bound 1 limits validation to bank 0 and bank 1.
    g_bank_grid_bound = 1;
    // Parents the widget to the form so that findChild reaches it by object name and the form
    // deletes it.
    const auto named = [this](QWidget* w, const QString& name) {
        w->setParent(form.get());
        w->setObjectName(name);
        return w;
    };
    // Row k pairs freqs[k] with offsets[k]. Row 2 has an offset but no frequency.
    const char* offsets[3] = {"900", "0", "100"};
    const char* freqs[3] = {"406", "407", ""};
    for (int k = 0; k < 3; ++k) {
        auto* fr = new QLineEdit(QLatin1String(freqs[k]));
        named(fr, QStringLiteral("txt_fr(%1)").arg(k));
        auto* off = new QLineEdit(QLatin1String(offsets[k]));
        named(off, QStringLiteral("txt_off(%1)").arg(k));
    }
    auto* idd = new QLineEdit(QString());
    named(idd, QStringLiteral("txt_idd(0)"));
    auto* cc = new QCheckBox();
    cc->setChecked(true);
    named(cc, QStringLiteral("chk_cc(0)"));

    form->valideer();
    // Reset straight away, before the checks, so a failing check cannot leave the trunking flag
    // set for later code in this test.
    g_has_trunking = false;

    EXPECT_EQ(form->findChild<QLineEdit*>("txt_off(0)")->text(), QStringLiteral("756"));
    EXPECT_EQ(form->findChild<QLineEdit*>("txt_off(1)")->text(), QStringLiteral("0"));
    // Row 2 has no frequency: its offset is emptied.
    EXPECT_EQ(form->findChild<QLineEdit*>("txt_off(2)")->text(), QString());
    EXPECT_EQ(g_trunk_bandplan[2][0][0], QStringLiteral("756"));
    // The empty box is filled with "100", the value also stored in g_bank_trunk_settings[7][0].
    // The checked box appears as "1" in g_bank_trunk_settings[0][0].
    EXPECT_EQ(idd->text(), QStringLiteral("100"));
    EXPECT_EQ(g_bank_trunk_settings[7][0], QStringLiteral("100"));
    EXPECT_EQ(g_bank_trunk_settings[0][0], QStringLiteral("1"));
    EXPECT_EQ(status(), QStringLiteral("Validate Ok"));
}

} // namespace

// A cell can hold no more than the file carries: a paste of 70,000
// characters into an Offset cell is cut at the cell's bound, and the saved
// file opens back to the same cells.
TEST_F(DataFile, HugePastedCellStillSavesAReadableFile) {
    fill_channel(bank(0), 1, "145.50000", "TOWER");
    const int offset = gridedit::g_get_colnum(bank(0), QStringLiteral("Offset"));
    // Selects row 1 and the Offset column as the paste target.
    bank(0)->setRow(1);
    bank(0)->setCol(offset);
    platform::set_clipboard_text(QString(70000, u'7'));
    gridedit::paste_clipboard(bank(0));
    // The 70000 pasted characters are cut to FlexGrid::kMaxCellChars.
    EXPECT_EQ(bank(0)->TextMatrix(1, offset).size(), FlexGrid::kMaxCellChars);

    QString file = path("long.hmf");
    ASSERT_TRUE(form->save_data_file(file));
    // Taken after the save, so the long cell is part of what must come back.
    const QStringList before = snapshot();
    blank_everything();
    ASSERT_TRUE(form->open_file(file));
    EXPECT_EQ(snapshot(), before);
}

// What the reader would refuse is never written: the save names the place
// to shorten and keeps the file that was there.
TEST_F(DataFile, SaveRefusesWhatTheReaderWouldRefuseAndKeepsTheOldFile) {
    QString file = path("kept.hmf");
    fill_channel(bank(0), 1, "145.50000", "OLD");
    ASSERT_TRUE(form->save_data_file(file));
    const QByteArray old = file_bytes(file);

    struct Case {
        const char* name;
        std::function<void()> make;
        const char* where;
    };
    // The third case writes 40 banks × 50 rows × 5 cells × 1000 characters = 10,000,000
    // characters, which is more than the 8 MB of 8388608 bytes.
    const Case cases[] = {
        {"a bank name longer than a line", [] { g_bank_names[3] = QString(70000, u'N'); },
         "the name of bank 3"},
        {"a lock-out entry longer than a line",
         [] {
             g_lo_freq_flags[0] = 1;
             g_lockout_lists[2][0] = QString(70000, u'1');
         },
         "[LO-FREQ]"},
        {"more data than a file holds",
         [this] {
             for (int b = 0; b < 40; ++b)
                 for (int r = 1; r <= 50; ++r) {
                     bank(b)->setTextMatrix(r, 1, QStringLiteral("146.00000"));
                     for (const char* caption : {"Alpha Tag", "Offset", "NR", "RF Gain", "Notch"})
                         bank(b)->setTextMatrix(r, gridedit::g_get_colnum(bank(b), caption),
                                                QString(1000, u'x'));
                 }
         },
         "more than 8 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        g_doc_modified = 1;
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QLatin1String(c.where));
            // Each refusal must name the spot to shorten: a bank, the lock-out record, or the
            // size.
            EXPECT_FALSE(form->save_data_file(file));
        }
        EXPECT_EQ(g_doc_modified, 1);
        // The file saved before the loop is untouched after each refused save.
        EXPECT_EQ(file_bytes(file), old);
        EXPECT_TRUE(g_grid_redraw);
        // A timed backup of the same data fails without a word.
        QString backup = path("backup_x.hmf");
        // A backup of the same data returns false and creates no file. No message is expected for
        // it.
        EXPECT_FALSE(form->save_data_file(backup, true));
        EXPECT_FALSE(QFile::exists(backup));

        // Puts back the state the case changed, leaving bank 0 holding only its "OLD" channel
        // before the next case.
        g_bank_names[3] = QStringLiteral("Bank 3");
        g_lo_freq_flags.fill(0);
        g_lockout_lists[2][0].clear();
        for (int b = 1; b < 40; ++b)
            gridedit::clear_grid(bank(b));
        gridedit::clear_grid(bank(0));
        fill_channel(bank(0), 1, "145.50000", "OLD");
    }
}

// The cell that makes a channel line too long is named by bank, row and
// column.
TEST_F(DataFile, TooLongChannelLineNamesItsCell) {
    // Entry 2 is the third line. It falls under the "[C-BANK],1" section and names row 4, so it
    // points at bank 1, row 4. The description is taken from the grid, where the Offset cell holds
    // 900 characters.
    QStringList lines = {QStringLiteral("[C-BANK],0,A,1"), QStringLiteral("[C-BANK],1,B,1"),
                         QStringLiteral("[C-CHAN],4,\"x\"")};
    const int offset = gridedit::g_get_colnum(bank(1), QStringLiteral("Offset"));
    bank(1)->setTextMatrix(4, offset, QString(900, u'5'));
    bank(1)->setTextMatrix(4, 1, QStringLiteral("145.00000"));
    EXPECT_EQ(form->describe_file_line(lines, 2),
              QStringLiteral("bank 1, row 4, column \"Offset\" (900 characters)"));
}

// Row 0 is the caption row of the grids, never a record's row.
TEST_F(DataFile, RecordsForRowZeroAreSkipped) {
    // Channel rows 0 and -3 and search row 0 must be skipped. Only channel row 2 and search row 1
    // land.
    put_bytes(path("row0.hmf"),
              lines({"HM file", "[C-BANK],0,A,1", "[C-CHAN],0,\"145.00000\",\"X\"",
                     "[C-CHAN],-3,\"146.00000\",\"Y\"", "[C-CHAN],2,\"147.00000\",\"Z\"",
                     "[SRLIMIT],0,\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\"",
                     "[SRLIMIT],1,\"150.00000\",\"151.00000\",\"T\",\"\",\"\","
                     "\"\",\"\""}));
    // Takes a copy of the search grid's caption row before the open, to show the row-0 record left
    // it alone.
    const QStringList captions = [this] {
        QStringList c;
        for (int col = 0; col < search()->Cols(); ++col)
            c << search()->TextMatrix(0, col);
        return c;
    }();
    ASSERT_TRUE(form->open_file(path("row0.hmf")));
    for (int col = 0; col < search()->Cols(); ++col)
        EXPECT_EQ(search()->TextMatrix(0, col), captions[col]);
    EXPECT_EQ(search()->TextMatrix(1, 1), QStringLiteral("150.00000"));
    EXPECT_EQ(cell(bank(0), 2, "Frequency"), QStringLiteral("147.00000"));
    // The bank's caption row keeps "Frequency", so column look-ups by caption still find it.
    EXPECT_EQ(bank(0)->TextMatrix(0, 1), QStringLiteral("Frequency"));
    // The grids' column look-ups still work: a later save writes the
    // search banks under their captions.
    QString file = path("again.hmf");
    ASSERT_TRUE(form->save_data_file(file));
    // The save locates the search columns by caption and writes row 1's record as it was read.
    EXPECT_TRUE(file_bytes(file).contains("[SRLIMIT],1,\"150.00000\",\"151.00000\",\"T\""));
}

// A first line and nothing after it is a document with nothing in it.
TEST_F(DataFile, FirstLineAloneLoadsAnEmptyDocument) {
    // Three files that carry nothing but a first line: one ending in CR LF, one with no line break
    // at all, and one followed by blank and space-only lines.
    for (const QByteArray& content :
         {QByteArray("HM file V1.01 - anything\r\n"), QByteArray("whatever"),
          QByteArray("HM file\r\n\r\n  \r\n")}) {
        SCOPED_TRACE(content.constData());
        // Blanked first, so the empty snapshot after loading shows the load filled nothing.
        blank_everything();
        put_bytes(path("empty.hmf"), content);
        g_doc_modified = 1;
        EXPECT_TRUE(form->open_file(path("empty.hmf")));
        EXPECT_EQ(form->m_open_failed, 0);
        EXPECT_EQ(g_doc_modified, 0);
        EXPECT_EQ(status(), QStringLiteral("Load Ok."));
        EXPECT_TRUE(snapshot().isEmpty());
    }
}

// A file far larger than any data file is refused before it is read; one of
// repeated records keeps a row per grid row and a write per table entry.
TEST_F(DataFile, LargeFilesStayWithinBounds) {
    const QString file = path("big.hmf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[C-BANK],0,A,1\r\n");
        // One byte over hmf::kMaxFileBytes, which is the smallest size that must be refused.
        ASSERT_TRUE(f.resize(hmf::kMaxFileBytes + 1)); // sparse: nothing is written
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("more than 8 MB"));
        EXPECT_FALSE(form->open_file(file));
    }

    QByteArray repeated = "[C-BANK],0,A,1\r\n";
    // Row i%3+1 cycles through 1, 2 and 3 with frequency "14(i%10).00000". At i=99999 the row is 1
    // and the frequency is "149.00000", and the last web address is "w99999".
    for (int i = 0; i < 100000; ++i)
        repeated += "[C-CHAN]," + QByteArray::number(i % 3 + 1) + ",\"14" +
                    QByteArray::number(i % 10) + ".00000\"\r\n[WEBSITE],1,w" +
                    QByteArray::number(i) + "\r\n";
    // Parses directly with the current globals, with the search grid's size taken from the form.
    hmf::ReadContext context = hmf::ReadContext::current();
    context.search_rows = search()->Rows();
    context.search_cols = search()->Cols();
    hmf::Content content;
    hmf::ReadError error;
    ASSERT_TRUE(hmf::parse(repeated, context, content, error));
    // One bank section gives one channel load with three rows: the 100000 repeats overwrite rows
    // instead of piling up.
    ASSERT_EQ(content.channel_loads.size(), 1u);
    ASSERT_EQ(content.channel_loads[0].rows.size(), 3u);
    EXPECT_EQ(content.channel_loads[0].rows[0].cells, QStringList{"149.00000"}); // the last
    // The repeated [WEBSITE] records also collapse rather than adding one write each.
    EXPECT_LE(content.table_writes.size(), 3u); // reset, bank 0, address 1
    hmf::apply_tables(content);
    // Applying the tables leaves the last address written for entry 1.
    EXPECT_EQ(g_web_addresses[1], QStringLiteral("w99999"));
}
