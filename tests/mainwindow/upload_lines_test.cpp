// The memory lines of models 135, 137 and 160, built from grids laid out for
// those models.

#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "mainwindow/upload_lines.h"
#include "platform/flex_grid.h"
#include "support/model_state_guard.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A fresh main form is made for each test. TearDown drops the form before the members are
// destroyed, and it blanks the trunk types that a test may set.
class UploadLinesTest : public ::testing::Test {
protected:
    void SetUp() override { form.reset(create_main_form()); }
    // The model's column set on the grids of its first banks; the builders
    // read a bank without a grid as empty rows.
    void lay_out(int model) {
        // Sets the globals of the given model. Only banks 0..3 then get grids with that model's
        // columns. The line builders read any other bank as empty rows.
        testing_support::set_up_window_free_model(model);
        for (int b = 0; b < kLaidOutBanks; ++b) {
            if (!form->convgrid[b]) form->convgrid.set(b, new FlexGrid(form.get()));
            scanners::setup_channel_grid(form->convgrid[b], b);
        }
        // Talkgroup grids are laid out only for models that have trunk banks.
        if (g_trunk_bank_count > 0) {
            for (int b = 0; b < kLaidOutBanks; ++b) {
                if (!form->trunkgrid[b]) form->trunkgrid.set(b, new FlexGrid(form.get()));
                scanners::setup_talkgroup_grid(form->trunkgrid[b]);
            }
        }
    }
    static constexpr int kLaidOutBanks = 4;
    void TearDown() override {
        form.reset();
        g_bank_trunk_type.fill(QString());
    }
    void set(int bank, int row, const char* caption, const char* value) {
        FlexGrid* grid = form->convgrid[bank];
        grid->setTextMatrix(row, column(grid, caption), QString::fromLatin1(value));
    }
    void set_tg(int bank, int row, const char* caption, const char* value) {
        FlexGrid* grid = form->trunkgrid[bank];
        grid->setTextMatrix(row, column(grid, caption), QString::fromLatin1(value));
    }
    // Finds a column by its header text in row 0, starting past column 0. On a miss it records a
    // failure and returns 1, so the write still lands in a real column.
    static int column(FlexGrid* grid, const char* caption) {
        const QString wanted = QString::fromLatin1(caption);
        for (int c = 1; c < grid->Cols(); ++c)
            if (grid->TextMatrix(0, c) == wanted) return c;
        ADD_FAILURE() << "no column " << caption;
        return 1;
    }

    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
};

struct ChannelCase {
    int model;
    int bank;
    int row;
    std::vector<std::pair<const char*, const char*>> cells;
    const char* line;
};

// Worked cases. Model 160 has 50 channels per bank, so bank 1 row 1 is "C050". 145.5 is padded to
// "F0145.5000". Modes map to HN, HM, HE and HL, and an unknown "mot" falls back to HN. Tones map
// to Q codes, with "999" giving Q0. "On" gives S and anything else R. An empty tag is sent as "T
// ". Model 137 writes "C00204". Model 135 sends no mode, tone or tag.
TEST_F(UploadLinesTest, ChannelLinesOfTheThreeModels) {
    const ChannelCase cases[] = {
        {160,
         0,
         1,
         {{"Frequency", "145.5"}, {"Mode", "FM"}, {"PL/DPL", "67.0"}, {"Alpha Tag", "FIRE"}},
         "C000;F0145.5000;HN;Q1;DR;LR;PR;TFIRE"},
        {160,
         0,
         2,
         {{"Frequency", "460.1"}, {"PL/DPL", "023"}},
         "C001;F0460.1000;HN;Q51;DR;LR;PR;T "},
        {160,
         1,
         1,
         {{"Frequency", "851.0125"},
          {"Mode", "Motorola"},
          {"PL/DPL", "Search"},
          {"Delay", "On"},
          {"LockOut", "On"},
          {"Priority", "On"}},
         "C050;F0851.0125;HM;Q238;DS;LS;PS;T "},
        {160, 1, 2, {{"Mode", "mot"}, {"PL/DPL", "999"}}, "C051;F0000.0000;HN;Q0;DR;LR;PR;T "},
        {160, 1, 3, {{"Mode", "Edacs"}}, "C052;F0000.0000;HE;Q0;DR;LR;PR;T "},
        {160, 1, 4, {{"Mode", "LTR"}}, "C053;F0000.0000;HL;Q0;DR;LR;PR;T "},
        {137,
         2,
         5,
         {{"Frequency", "154.43"}, {"Car#", "07"}, {"Primary", "Yes"}},
         "C00204;F0154.4300;c07;DR;LR;pS;PR;T "},
        {135,
         0,
         1,
         {{"Frequency", "30.5"}, {"Tag (file only)", "SHOP"}, {"Delay", "On"}},
         "C000;F0030.5000;DS;LR;PR"},
    };
    for (const ChannelCase& c : cases) {
        lay_out(c.model);
        for (const auto& [caption, value] : c.cells)
            set(c.bank, c.row, caption, value);
        uni_models::build_channel_upload_lines();
        // The list has 1001 entries. The entry for a row sits at bank*channels-per-bank + row-1.
        ASSERT_EQ(g_upload_lines.size(), 1001u);
        EXPECT_EQ(g_upload_lines[c.bank * g_channels_per_bank + c.row - 1],
                  QString::fromLatin1(c.line))
            << c.model << " " << c.line;
    }
}

// On model 135, blank rows still give a full line up to index 199. Entries from 200 onward stay
// empty.
TEST_F(UploadLinesTest, EveryRowGivesALineAndTheRestStayEmpty) {
    lay_out(135);
    uni_models::build_channel_upload_lines();
    EXPECT_EQ(g_upload_lines[199], QStringLiteral("C199;F0000.0000;DR;LR;PR"));
    EXPECT_TRUE(g_upload_lines[200].isEmpty());
}

// Worked talkgroup entries. Bank 0 row 1 fills index 0 with every field. An empty talkgroup gives
// only the short "I..;R.." form, as index 123 gives "I012;R03". Bank 2's type "3" drops the "-"
// from "01-123". Bank 3 keeps the "-".
TEST_F(UploadLinesTest, TalkgroupLinesOfModel160) {
    lay_out(160);
    set_tg(0, 1, "Talkgroup", "1234");
    set_tg(0, 1, "Alpha Tag", "DISPATCH");
    set_tg(0, 1, "Priority", "On");
    set_tg(1, 24, "Talkgroup", "");
    set_tg(2, 1, "Talkgroup", "01-123");
    g_bank_trunk_type[2] = QStringLiteral("3");
    set_tg(3, 1, "Talkgroup", "01-123");

    uni_models::build_talkgroup_upload_lines();
    ASSERT_EQ(g_talkgroup_upload_lines.size(), 2001u);
    EXPECT_EQ(g_talkgroup_upload_lines[0], QStringLiteral("I000;R00;E1234;LR;PS;TDISPATCH"));
    EXPECT_EQ(g_talkgroup_upload_lines[123], QStringLiteral("I012;R03"));
    // LTR talkgroups go without their "-"; other banks keep the text.
    EXPECT_EQ(g_talkgroup_upload_lines[200], QStringLiteral("I020;R00;E01123;LR;PR;T "));
    EXPECT_EQ(g_talkgroup_upload_lines[300], QStringLiteral("I030;R00;E01-123;LR;PR;T "));
    // Index 1999 still gets its short line although its bank has no grid. The extra 2001st entry
    // stays empty.
    EXPECT_EQ(g_talkgroup_upload_lines[1999], QStringLiteral("I199;R09"));
    EXPECT_TRUE(g_talkgroup_upload_lines[2000].isEmpty());
}

} // namespace
