// The software options window: opened from Setup > Software Options and
// driven with clicks, the model-101 lines, what Ok stores and Cancel keeps,
// the folder and file choosers, and the layouts of the other model codes.

#include "tools_fixture.h"

#include "support/model_state_guard.h"
#include "tools/frm_softset.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using testing_support::ScriptedDialogs;

namespace {

// Each test starts from the same g_options: every entry emptied, then only entries 0, 1, 2 and 10
// filled with values the window loads on open.
class SoftwareOptions : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        for (std::size_t i = 0; i < g_options.size(); ++i)
            g_options[i].clear();
        g_options[0] = QStringLiteral("test");
        g_options[1] = QStringLiteral("1");
        g_options[2] = QStringLiteral("/home/user/scanner data");
        g_options[10] = QStringLiteral("1");
    }

    // Opens the window from the Setup menu; `drive` works it as the user.
    void open(const std::function<void(frm_softset*)>& drive) {
        // The entry must exist and be enabled, or trigger would open nothing and the scripted
        // modal would go unmet.
        QAction* entry = form->menu_entry(QStringLiteral("Setup > Software Options"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        // Made anew on each open, so each open's expectations are verified and dropped before the
        // next one is set up.
        ScriptedDialogs dialogs;
        dialogs.expect_modal(QStringLiteral("Software Setup:"), [&](QWidget* w) {
            auto* window = qobject_cast<frm_softset*>(w);
            EXPECT_NE(window, nullptr);
            if (!window) return 0;
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            drive(window);
            // Returning the window's result lets the Ok or Cancel that drive clicked decide what
            // the modal returns.
            return window->result();
        });
        entry->trigger();
        dialogs.verify();
    }
};

TEST_F(SoftwareOptions, Model101ShowsItsLinesAndOkStoresThem) {
    // Values for boxes this model hides or does not load, so the test can tell which entries Ok
    // clears (6, 7) from those it keeps (8, 21, 22, 30).
    g_options[6] = QStringLiteral("1");
    g_options[7] = QStringLiteral("Police");
    g_options[8] = QStringLiteral("1");
    g_options[21] = QStringLiteral("1");
    g_options[22] = QStringLiteral("2");
    g_options[30] = QStringLiteral("kept");
    open([](frm_softset* w) {
        // Each control paired with whether model 101 should show it.
        const struct {
            QWidget* control;
            bool shown;
        } lines[] = {{w->Check2, true},     {w->Label6[0], true},   {w->Command5[0], true},
                     {w->Command3, true},   {w->Check1, true},      {w->Label6[2], true},
                     {w->Command4, true},   {w->Command2, true},    {w->Check6, true},
                     {w->Check9, true},     {w->SonicClick1, true}, {w->SonicClick2, true},
                     {w->Check4, false},    {w->Check5, false},     {w->Check7, false},
                     {w->Check8, false},    {w->Combo1, false},     {w->Combo2, false},
                     {w->Label2[0], false}, {w->Label2[1], false}};
        for (const auto& line : lines)
            EXPECT_EQ(line.control->isVisible(), line.shown) << line.control->objectName().toStdString();
        EXPECT_EQ(w->Check1->text(), "Autoload this file:");
        EXPECT_EQ(w->Check6->text(), "Round Euro Airband steps");
        EXPECT_EQ(w->Check9->text(), "DV3 RF Amp On");
        EXPECT_EQ(w->Label6[0]->text(), "/home/user/scanner data");
        EXPECT_TRUE(w->Check2->isChecked());
        EXPECT_TRUE(w->Check6->isChecked());
        EXPECT_FALSE(w->Check9->isChecked());
        // SonicClick1 lies below Frame1 and inside the window, whereas Command1 and Label1 lie
        // outside the visible area.
        EXPECT_GT(w->SonicClick1->y(), w->Frame1->geometry().bottom()) << "below the frame";
        EXPECT_LE(w->SonicClick1->geometry().bottom(), w->height());
        EXPECT_GE(w->Command1->y(), w->height()) << "below the visible area";
        EXPECT_GE(w->Label1->x(), w->width()) << "right of the visible area";

        click(w->Check9);
        click(w->Check2);
        click(w->Check1);
        // SonicClick1 acts as Ok here; what it stores is read back in the checks below.
        click(w->SonicClick1);
    });
    // Check9 was off and turns entry 24 to "1", Check2 was loaded on from entry 1 and turns it to
    // "0", and Check1 turns entry 4 to "1".
    EXPECT_EQ(g_options[24], "1");
    EXPECT_EQ(g_options[1], "0");
    EXPECT_EQ(g_options[4], "1");
    EXPECT_EQ(g_options[2], "/home/user/scanner data");
    EXPECT_EQ(g_options[7], "") << "no service type on this model";
    EXPECT_EQ(g_options[6], "") << "the start-up box is not loaded here";
    EXPECT_EQ(g_options[10], "1");
    EXPECT_EQ(g_options[8], "1") << "a hidden box keeps what it loaded";
    EXPECT_EQ(g_options[21], "1");
    EXPECT_EQ(g_options[22], "2");
    EXPECT_EQ(g_options[3], "");
    EXPECT_EQ(g_options[30], "kept");
    EXPECT_EQ(g_options[0], "test");
    EXPECT_TRUE(form->mnu_int->isVisible());

    // Cleared boxes: "0" for the data-folder and attenuator entries, empty
    // for the others.
    open([](frm_softset* w) {
        click(w->Check9);
        click(w->Check1);
        click(w->Check6);
        click(w->SonicClick1);
    });
    // Check9 was on after the first Ok, so this click makes entry 24 "0", while unticking Check1
    // and Check6 empties entries 4 and 10; entry 1 keeps the "0" of the first open.
    EXPECT_EQ(g_options[24], "0");
    EXPECT_EQ(g_options[4], "");
    EXPECT_EQ(g_options[10], "");
    EXPECT_EQ(g_options[1], "0");
}

TEST_F(SoftwareOptions, CancelKeepsEverythingAfterClearAndDefault) {
    g_options[4] = QStringLiteral("1");
    g_options[5] = QStringLiteral("/home/user/auto.hmf");
    g_options[7] = QStringLiteral("Police");
    // A copy of every entry, compared after Cancel to show that clearing the file and defaulting
    // the folder inside the window change nothing stored.
    const auto before = g_options;
    open([](frm_softset* w) {
        click(w->Command2);
        // Command2 empties the autoload file label, and Command3 resets the folder label to
        // g_data_folder.
        EXPECT_EQ(w->Label6[2]->text(), "");
        click(w->Command3);
        EXPECT_EQ(w->Label6[0]->text(), g_data_folder);
        click(w->Check9);
        // SonicClick2 is the Cancel that discards the changes made above.
        click(w->SonicClick2);
    });
    EXPECT_EQ(g_options, before);
    // QTest sends the click straight to Command1, so its position outside the window does not stop
    // it; this checks that the click itself changes no entry.
    open([](frm_softset* w) { click(w->Command1); });
    EXPECT_EQ(g_options, before) << "the Ok below the visible area stores nothing";
}

TEST_F(SoftwareOptions, FolderAndFileChoosers) {
    const QString chosen = path(QStringLiteral("chosen"));
    const QString file = path(QStringLiteral("auto.hmf"));
    // The file is written first, so Command4's scripted open dialog hands back a file that exists.
    write_bytes(file, "[SETTINGS],0\r\n");
    open([&](frm_softset* w) {
        // Scripted inside the callback, because the folder and file dialogs open from the window
        // while it is modal.
        ScriptedDialogs dialogs;
        dialogs.expect_folder(chosen);
        click(w->Command5[0]);
        EXPECT_EQ(w->Label6[0]->text(), chosen);
        EXPECT_EQ(w->Label6[0]->toolTip(), chosen);
        dialogs.expect_folder_cancel();
        click(w->Command5[0]);
        EXPECT_EQ(w->Label6[0]->text(), g_data_folder) << "a cancelled browser gives the default";
        dialogs.expect_open_file(file);
        click(w->Command4);
        EXPECT_EQ(w->Label6[2]->text(), file);
        dialogs.expect_file_cancel(ScriptedDialogs::Kind::OpenFile);
        click(w->Command4);
        EXPECT_EQ(w->Label6[2]->text(), file) << "a cancelled dialog keeps the file";
        // Verified before Ok, so all four choosers must have been asked for.
        dialogs.verify();
        click(w->SonicClick1);
    });
    // The folder stored is the default from the cancelled browser, not the one chosen before it,
    // since the label's last value is what Ok stores.
    EXPECT_EQ(g_options[2], g_data_folder);
    EXPECT_EQ(g_options[5], file);
}

TEST_F(SoftwareOptions, TheInternetMenuFollowsTheHideEntryAfterwards) {
    // The menu is hidden first, so the check below shows the window makes it visible again even
    // after Cancel.
    form->mnu_int->setVisible(false);
    open([](frm_softset* w) { click(w->SonicClick2); });
    EXPECT_TRUE(form->mnu_int->isVisible()) << "shown again after the window";
    // Entry 23 has a box that model 101 hides; the value stays "1" and Ok hides the menu by it.
    g_options[23] = QStringLiteral("1");
    open([](frm_softset* w) { click(w->SonicClick1); });
    EXPECT_EQ(g_options[23], "1") << "kept by its hidden box";
    EXPECT_FALSE(form->mnu_int->isVisible());
}

TEST(SoftwareOptionsFileTypes, ByModelCode) {
    // Each pair is a model code and the value autoload_file_type returns for it; 96 gives -1 among
    // these codes.
    const std::pair<int, int> cases[] = {{101, 0},   {75, 0},    {5001, 0},  {100, 2},
                                         {245, 19},  {396, 5},   {1005, 9},  {1006, 10},
                                         {1020, 12}, {1030, 20}, {1031, 20}, {96, -1}};
    for (const auto& [model, type] : cases)
        EXPECT_EQ(frm_softset::autoload_file_type(model), type) << model;
}

// The window of the other model codes, as a table of what it shows.
TEST(SoftwareOptionsLayout, ByModelCode) {
    testing_support::ModelStateGuard guard;
    struct Case {
        int model;
        bool systems;
        const char* autoload;
        const char* airband; // "" when the box is hidden
        bool ant2, gps, hide_menu, rf_amp, start_box, service_type;
    };
    // Model 396 appears twice and differs only in systems mode; with systems on, the start-up box
    // shows and entry 6 survives Ok.
    const Case cases[] = {
        {101, false, "Autoload this file:", "Round Euro Airband steps", false, false, false, true,
         false, false},
        {5001, false, "Autoload this file:", "Round Euro Airband steps", true, false, true, false,
         false, false},
        {125, false, "Autoload this file:", "Round Euro Airband steps (UBC125XLT only)", false,
         false, true, false, false, false},
        {1031, false, "Autoload this file:", "Round VHF Airband to 8.33 / 12.5 / 25 kHz steps.",
         false, false, true, false, false, false},
        {245, false, "Autoload this file:", "", false, true, false, false, true, true},
        {396, false, "Autoload this profile:", "", false, false, false, false, false, false},
        {396, true, "Autoload this profile:", "", false, false, false, false, true, false},
    };
    const bool systems = g_systems_mode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        g_model_code = c.model;
        g_systems_mode = c.systems;
        // Emptied per case, then entries 6 and 10 are set to "1", so the Ok below shows which of
        // them the layout clears.
        g_options = {};
        g_options[6] = QStringLiteral("1");
        g_options[10] = QStringLiteral("1");
        frm_softset w;
        // Form_Load is called directly, with no menu or modal, so each case loads the window for
        // the model code set above.
        w.Form_Load();
        w.show();
        EXPECT_EQ(w.Check1->text(), QLatin1String(c.autoload));
        EXPECT_EQ(w.Check6->isVisible(), *c.airband != 0);
        if (*c.airband) {
            EXPECT_EQ(w.Check6->text(), QLatin1String(c.airband));
        }
        EXPECT_EQ(w.Check5->isVisible(), c.ant2);
        EXPECT_EQ(w.Check7->isVisible(), c.gps);
        EXPECT_EQ(w.Check8->isVisible(), c.hide_menu);
        EXPECT_EQ(w.Check9->isVisible(), c.rf_amp);
        EXPECT_EQ(w.Check4->isVisible(), c.start_box);
        EXPECT_EQ(w.Combo1->isVisible(), c.service_type);
        EXPECT_EQ(w.Label2[1]->isVisible(), c.service_type);
        EXPECT_FALSE(w.Combo2->isVisible());
        if (c.service_type) {
            EXPECT_GT(w.Combo1->count(), 0);
        }
        // Ok stays inside the window in every layout.
        EXPECT_LE(w.SonicClick1->geometry().bottom(), w.height());

        // Ok: the entries of boxes not loaded on this model are cleared.
        w.SonicClick1_Click();
        // Entry 10 survives only where the airband box shows, and entry 6 only in systems mode.
        EXPECT_EQ(g_options[10], *c.airband ? "1" : "");
        EXPECT_EQ(g_options[6], c.systems ? "1" : "");
    }
    // Restores the systems mode saved before the loop, and empties the options the last case left
    // behind.
    g_systems_mode = systems;
    g_options = {};
}

} // namespace
