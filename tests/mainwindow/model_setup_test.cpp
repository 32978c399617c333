// The model catalogue, the sub-model choice of Setup > Scanner Model, the FIPS
// grid layout and the menu command registry.

#include "fresh_home_fixture.h"

#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/frm_editor_menus.h"
#include "mainwindow/main_state.h"
#include "mainwindow/model_catalogue.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "receiver/mod_scanner_specific.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

// Product names are matched exactly. A case change ("velk dv1") or a trailing space ("Velk DV1 ")
// gives the fallback code 300, the same as an empty or unknown name. Different names can share a
// code: "Velk5700" and "Velk2300" both give 5001.
TEST(ModelCatalogueTest, ProductNamesGiveModelCodes) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"Velk DV1", 101},  {"Velk135", 135},           {"Velk90", 1090},   {"Velk404", 100},
        {"Velk20", 1020},   {"Velk2000", 200},          {"Velk5700", 5001}, {"Velk2300", 5001},
        {"Velk8200", 8200}, {"Velk ICOM SERIES", 1006}, {"velk dv1", 300},  {"Velk DV1 ", 300},
        {"", 300},          {"Something else", 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model_catalogue::model_code_for(QString::fromLatin1(c.name)), c.code) << c.name;

    // choose_model sets more than the code: it also sets the column captions. "Velk96" gives code
    // 96 with the lockout column named "LockOut", while "Velk DV1" gives 101 with "Pass". Calling
    // it again overwrites what the previous call set.
    model_catalogue::choose_model(QStringLiteral("Velk96"));
    EXPECT_EQ(g_model_code, 96);
    EXPECT_EQ(g_col_lockout, QStringLiteral("LockOut"));
    model_catalogue::choose_model(QStringLiteral("Velk DV1"));
    EXPECT_EQ(g_model_code, 101);
    EXPECT_EQ(g_col_lockout, QStringLiteral("Pass"));
    EXPECT_EQ(g_col_alpha, QStringLiteral("Alpha Tag"));
}

// A DV1 main window with three bank grids and the search-range grid laid out.
class SubModelTest : public FreshHomeTest {
protected:
    // The model code, the sub-model and the DV1 set-up are applied before the form is made. The
    // grid bound is then set to 2, so only bank grids 0 to 2 are laid out.
    void SetUp() override {
        FreshHomeTest::SetUp();
        g_model_code = 101;
        g_sub_model = 0;
        mod_scanner_specific::setup_dv1();
        form.reset(create_main_form());
        // The global bound is saved here so TearDown can give it back, since it is shared by every
        // later test.
        saved_bound_ = g_bank_grid_bound;
        g_bank_grid_bound = 2;
        for (int i = 0; i <= 2; ++i) {
            // A slot that create_main_form left empty gets a new grid. Its parent is the form, so
            // Qt deletes it along with the form in TearDown.
            if (!form->convgrid[i]) form->convgrid.set(i, new FlexGrid(form.get()));
            scanners::setup_channel_grid(form->convgrid[i], i);
        }
        scanners::setup_search_range_grid(form->limgrid[0]);
        editor_menus::apply_model_menus(*form);
    }
    void TearDown() override {
        form.reset();
        g_bank_grid_bound = saved_bound_;
        g_sub_model = 0;
        g_doc_modified = 0;
        FreshHomeTest::TearDown();
    }

    std::unique_ptr<frm_editor> form;
    int saved_bound_ = 40;
};

// The cases run in order and each one depends on the one before it. DV3 (sub-model 1) sets column
// 18 of each bank grid and column 7 of the search grid to width 1000, and DV1 (0) sets them to 0.
// Sub-model 5, reached through the handler with index 5 rather than a caption, leaves the 1000
// that the earlier DV3 case set.
TEST_F(SubModelTest, ChoosingASubModelSetsTheAttenuatorColumnsAndKeepsTheData) {
    const struct {
        const char* entry; // "" clicks entry 5 directly
        int sub_model;
        int width;
    } cases[] = {
        {"AR DV3", 1, 1000},
        {"AR DV1", 0, 0},
        {"AR DV3", 1, 1000},
        {"", 5, 1000}, // no DV1 sub-model: the widths stay
    };
    // This frequency is written once, before the loop. Checking it after every switch shows that
    // changing the sub-model leaves channel data alone.
    form->convgrid[1]->setTextMatrix(3, 1, QStringLiteral("145.5000"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub_model);
        // The modified flag and a status hint are set again on each pass. The checks then show
        // that the switch keeps the flag at 1 and empties panel 5.
        g_doc_modified = 1;
        form->StatusBar1->Panels(5).setText(QStringLiteral("hint"));
        if (*c.entry)
            ASSERT_TRUE(form->click_menu(form->menu_entry(
                QStringLiteral("Setup > Scanner Model > ") + QLatin1String(c.entry))));
        else
            form->mnu_setup_mod_Click(5);

        EXPECT_EQ(g_sub_model, c.sub_model);
        // Exactly one of entries 0 to 8 must be ticked, and it must be the chosen sub-model, so
        // the ticks work like a radio group.
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(form->mnu_setup_mod[i]->isChecked(), i == c.sub_model) << i;
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(form->convgrid[i]->ColWidth(18), c.width) << i;
        EXPECT_EQ(form->limgrid[0]->ColWidth(7), c.width);
        // The data did not change: still unsaved, still there.
        EXPECT_EQ(g_doc_modified, 1);
        EXPECT_EQ(form->convgrid[1]->TextMatrix(3, 1), QStringLiteral("145.5000"));
        EXPECT_TRUE(form->StatusBar1->Panels(5).Text().isEmpty());
    }
}

// grids_101 reads g_sub_model, which is set here directly, as a receiver transfer would leave it.
// It ticks entry 1 and clears entry 0. It also widens the attenuator columns, including column 18
// of bank grid 2, the last grid within the bound.
TEST_F(SubModelTest, AfterATransferTheReceiversSubModelIsShown) {
    g_sub_model = 1;
    form->grids_101();
    EXPECT_TRUE(form->mnu_setup_mod[1]->isChecked());
    EXPECT_FALSE(form->mnu_setup_mod[0]->isChecked());
    EXPECT_EQ(form->convgrid[2]->ColWidth(18), 1000);
    EXPECT_EQ(form->limgrid[0]->ColWidth(7), 1000);
}

// Eleven rows are the caption row plus ten data rows. Column 0 numbers the data rows from 0, so
// row 1 shows "0" and row 10 shows "9".
TEST_F(SubModelTest, FipsGridHasTenNumberedRows) {
    form->setup_samegrid();
    FlexGrid* grid = form->samegrid[0];
    ASSERT_EQ(grid->Rows(), 11);
    ASSERT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("FIPS Code"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("LockOut"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("0"));
    EXPECT_EQ(grid->TextMatrix(10, 0), QStringLiteral("9"));
    EXPECT_EQ(grid->ColWidth(2), 1500);
}

TEST_F(SubModelTest, MenuCommandsAreBoundByCaptionPath) {
    // The receiver-table windows bind these entries: start from unbound ones.
    form->set_menu_command(QStringLiteral("Scanner > Pass Frequencies"), nullptr);
    form->set_menu_command(QStringLiteral("Scanner > Priority Settings"), nullptr);
    QAction* pass = form->menu_entry(QStringLiteral("Scanner > Pass Frequencies"));
    ASSERT_NE(pass, nullptr);
    // The object name carries the array index, 3 here. That index is what an array-wide handler
    // receives when this entry is dispatched by array.
    EXPECT_EQ(pass->objectName(), QStringLiteral("mnu_scanner_misc(3)"));
    EXPECT_FALSE(pass->isEnabled()); // no command yet
    // With no command bound, the entry stays disabled, and click_menu reports false.
    EXPECT_FALSE(form->click_menu(pass));
    // Enabled elsewhere, it is disabled again when its menu opens.
    pass->setEnabled(true);
    emit form->mnu_scanner->menu()->aboutToShow();
    EXPECT_FALSE(pass->isEnabled());

    int runs = 0;
    // Binding a command enables the entry at once, without waiting for its menu to open.
    form->set_menu_command(QStringLiteral("Scanner > Pass Frequencies"), [&] { ++runs; });
    EXPECT_TRUE(pass->isEnabled());
    pass->trigger();
    EXPECT_EQ(runs, 1);

    // A whole array's handler gets the index; an entry's own command wins.
    int last_index = -1;
    // The handler for the whole array receives the clicked entry's index: clicking
    // mnu_scanner_misc[6] passes 6.
    form->set_menu_handler(QStringLiteral("mnu_scanner_misc"), [&](int i) { last_index = i; });
    EXPECT_TRUE(form->click_menu(form->mnu_scanner_misc[6]));
    EXPECT_EQ(last_index, 6);
    // The entry's own command runs (runs goes to 2) and the array handler does not, because
    // last_index keeps its 6.
    EXPECT_TRUE(form->click_menu(pass));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(last_index, 6);

    // Dispatch follows the caption the entry shows.
    pass->setText(QStringLiteral("Something Else"));
    // Commands are looked up by the caption path the entry shows. After the caption changes,
    // "Scanner > Pass Frequencies" no longer matches, so the bound command is skipped, and the
    // array handler runs with this entry's index, 3.
    EXPECT_TRUE(form->click_menu(pass));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(last_index, 3);

    // Pop-up entries and sub-menus have paths too.
    EXPECT_EQ(form->menu_entry(QStringLiteral("popup > Copy To")), form->mnu_pop[23]);
    EXPECT_EQ(form->menu_path(form->mnu_align_center2[1]),
              QStringLiteral("Options > Justify Alpha Tags > All Grids > Left"));
}

} // namespace
