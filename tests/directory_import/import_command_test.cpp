// The Import command and the conversions into the bank grids, end to end
// from the catalogue to the main window's grids.

#include "directory_import/import_fixture.h"
#include "support/event_wait.h"

#include "core/model_state.h"
#include "directory_import/import_converters.h"
#include "support/model_state_guard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

using testing_support::ScriptedDialogs;

namespace {

// The cells of a row by caption.
QString cell(FlexGrid* grid, int row, const char* caption) {
    // A column number above 0 counts as found. Otherwise the placeholder text is returned, so any
    // expected value, even an empty one, fails the comparison instead of matching a blank cell.
    const int col = gridedit::g_get_colnum(grid, QLatin1String(caption));
    return col > 0 ? grid->TextMatrix(row, col) : QStringLiteral("<no column>");
}

} // namespace

// Adds two steps to the import fixture that most tests here repeat: reaching the conventional
// catalogue view of the chosen county, and pressing Import.
class ImportCommandTest : public ImportWindowTest {
protected:
    // The conventional view of the county, shown.
    void conventional_view() {
        // The order matters here. open_connected waits until the states are listed, so that
        // choose_county has a state and county to pick before the view button is clicked.
        open_connected();
        choose_county();
        window->Check15->setChecked(false);
        QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    }
    void click_import() {
        // Runs the event loop once so that whatever the click posts runs before the caller checks
        // the grids or the document flag.
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(ImportCommandTest, ConventionalFrequenciesFillTheFirstFreeRowsCellForCell) {
    ScriptedDialogs dialogs;
    conventional_view();
    FlexGrid* grid = bank(3);
    // Rows 1 to 5 and 8 now hold a frequency and count as taken. The import must then fill rows 6
    // and 7, skip 8 and go on at 9, which is the sequence free_rows lists.
    for (int r : {1, 2, 3, 4, 5, 8})
        grid->setTextMatrix(r, 1, QStringLiteral("100.00000"));
    // The user ticks the first sub-category with the mouse.
    click_box(window->TV1, node("c1s1"));
    // Ticking the sub-category ticks its frequencies; its first frequency is checked as proof.
    ASSERT_EQ(node("cvfr-c1s1d1")->checkState(0), Qt::Checked);
    // and unticks one frequency again: that stands.
    click_box(window->TV1, node("cvfr-c1s1d14"));
    EXPECT_EQ(node("cvfr-c1s1d14")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(node("c1s1")->checkState(0), Qt::Checked);
    EXPECT_EQ(node("c2s1")->checkState(0), Qt::Unchecked);
    // Bank 3 is chosen through the combo. option1[1] is the naming choice that makes
    // create_systekst build a text from the name, which is where the bank name checked at the end
    // comes from.
    key_to(window->Combo7, 3);
    window->option1[1]->setChecked(true);
    // Cleared first so that a value of 1 afterwards shows that the import itself marked the
    // document as changed.
    g_doc_modified = 0;
    click_import();
    EXPECT_EQ(g_doc_modified, 1);
    // ListView3 is in sub-category order then as listed: rows 6, 7, 9, 10 ...
    struct Row {
        // Left at 0 in every entry: rows are found by frequency, so the position is never
        // compared.
        int row;
        const char* freq;
        const char* tag;
        const char* mode;
        const char* ctcss;
        const char* dcs;
        const char* sq;
        const char* nac;
        const char* color;
        const char* slot;
        const char* nxdn;
    };
    // ListView3 is sorted by sub-category only, so the order of one
    // sub-category is the order of its rows.
    std::vector<Row> expected;
    // Keyed by frequency because only the set of rows is fixed, not which free row each one lands
    // in. Both DMR rows share 451.25000, so they are checked on their own below. Frequencies
    // missing from the map are counted but not checked cell by cell.
    std::map<QString, Row> by_freq = {
        {"155.47500", {0, "155.47500", "FD Main", "AUTO/FM", "136.5", "", "CTCSS", "", "", "", ""}},
        {"154.30000", {0, "154.30000", "CtyN", "AUTO/FM", "", "023", "DCS", "", "", "", ""}},
        {"460.50000", {0, "460.50000", "CSQ", "AUTO/FM", "", "", "", "", "", "", ""}},
        {"453.10000", {0, "453.10000", "P25", "P-25", "", "", "", "293", "", "", ""}},
        {"452.00000", {0, "452.00000", "NXDN", "D-CR", "", "", "", "", "", "", "5"}},
        {"121.50000", {0, "121.50000", "AIR", "AM", "", "", "", "", "", "", ""}},
        {"156.80000", {0, "156.80000", "HT", "AUTO/FM", "254.1", "", "CTCSS", "", "", "", ""}},
        {"155.10000", {0, "155.10000", "NT", "AUTO/FM", "", "", "", "", "", "", ""}},
        {"155.20000", {0, "155.20000", "RACE", "AUTO/FM", "", "", "", "", "", "", ""}},
    };
    // Thirteen rows with row 8 left out. Together with placed reaching 13, this means every listed
    // row was filled.
    const int free_rows[] = {6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    int placed = 0;
    for (int r : free_rows) {
        const QString f = grid->TextMatrix(r, 1);
        // The first empty free row ends the scan, so placed counts the filled rows only up to the
        // first gap.
        if (f.isEmpty()) break;
        ++placed;
        auto it = by_freq.find(f);
        if (it == by_freq.end()) continue;
        const Row& e = it->second;
        // The tag is read from column 2 by number. The other fields go through cell, so a column
        // missing in this model's grid shows up as "<no column>".
        EXPECT_EQ(grid->TextMatrix(r, 2), e.tag) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "Mode"), e.mode) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "CTCSS"), e.ctcss) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "DCS"), e.dcs) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "SQ Mode"), e.sq) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "P25NAC"), e.nac) << f.toStdString();
        EXPECT_EQ(cell(grid, r, "NXDN"), e.nxdn) << f.toStdString();
    }
    EXPECT_EQ(placed, 13); // 14 ticked, one unticked by hand
    // The row filled before the import must keep its value, since the import only writes free
    // rows.
    EXPECT_EQ(grid->TextMatrix(8, 1), "100.00000");
    // The DMR slots: colour code and slot.
    int dmr = 0;
    // The two DMR channels share one frequency, so each match is checked for colour code 1 and
    // slot 1 or 2 without assuming which slot comes first.
    for (int r : free_rows)
        if (grid->TextMatrix(r, 1) == QLatin1String("451.25000")) {
            ++dmr;
            EXPECT_EQ(cell(grid, r, "DMR Color"), "1");
            EXPECT_EQ(cell(grid, r, "Mode"), "AUTO/FM");
            EXPECT_TRUE(cell(grid, r, "DMR Slot") == QLatin1String("1") ||
                        cell(grid, r, "DMR Slot") == QLatin1String("2"));
        }
    EXPECT_EQ(dmr, 2);
    // The bank is named after the county and Combo7 shows it.
    EXPECT_EQ(g_bank_names[3], "LosAngeles");
    EXPECT_EQ(window->Combo7->itemText(3), "Bank 3: LosAngeles");
    EXPECT_EQ(window->Combo7->currentIndex(), 3);
}

// Import first refuses an empty selection and only then a missing bank. Neither refusal sets the
// document flag.
TEST_F(ImportCommandTest, RefusalsComeInTheirOrderAndLeaveTheDocumentAlone) {
    ScriptedDialogs dialogs;
    conventional_view();
    g_doc_modified = 0;
    dialogs.expect_message("Please select at least one frequency for import.");
    click_import();
    dialogs.verify();
    EXPECT_EQ(g_doc_modified, 0);
    // Ticking the whole category clears the first refusal, so the next click reaches the bank
    // check.
    click_box(window->TV1, node("c1"));
    // No bank is chosen until the user picks one.
    EXPECT_EQ(window->Combo7->currentIndex(), -1);
    EXPECT_TRUE(window->Combo7->currentText().isEmpty());
    dialogs.expect_message("Please first select a bank for import");
    click_import();
    dialogs.verify();
    EXPECT_EQ(g_doc_modified, 0);
    // No bank received a frequency in row 1, so the refused import wrote nothing anywhere.
    for (int b = 0; b < g_bank_count; ++b)
        EXPECT_TRUE(bank(b)->TextMatrix(1, 1).isEmpty()) << b;
    // Once picked, the bank takes the frequencies.
    key_to(window->Combo7, 0);
    click_import();
    EXPECT_FALSE(bank(0)->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(ImportCommandTest, ImportSwitchesAnEmptyServiceFilterOffAndItsErrorStops) {
    ScriptedDialogs dialogs;
    conventional_view();
    click_box(window->TV1, node("c1s1"));
    key_to(window->Combo7, 2);
    // The filter on with every service tag off: the red mark blinks and the
    // status line shows the error.
    window->Check11->click();
    window->Command15[2]->click();
    ASSERT_EQ(import_parts::mark_color(window->Label13[6]), QColor(255, 0, 0));
    ASSERT_TRUE(window->lbl_status->text().startsWith("ERROR: All service tags are disabled!"));
    QLabel* mark = window->Label13[6];
    // Waiting for the mark to be hidden confirms that the blink is running before Import is
    // pressed.
    ASSERT_TRUE(testing_support::wait_for([mark] { return mark->isHidden(); }, 10000));
    // Import switches the filter off by itself and still fills bank 2 rather than stopping on the
    // error.
    click_import();
    EXPECT_FALSE(window->Check11->isChecked());
    EXPECT_FALSE(bank(2)->TextMatrix(1, 1).isEmpty());
    // Several blink periods on, the mark stands grey and the error is gone.
    for (int tick = 0; tick < 4; ++tick) {
        QTest::qWait(platform::scaled_ms(600));
        EXPECT_EQ(import_parts::mark_color(mark), QColor(128, 128, 128));
        EXPECT_FALSE(mark->isHidden());
        EXPECT_FALSE(window->lbl_status->text().startsWith("ERROR")) << tick;
    }
}

TEST_F(ImportCommandTest, FrequenciesThatDoNotFitAreReportedAfterTheRowsThatFit) {
    ScriptedDialogs dialogs;
    conventional_view();
    FlexGrid* grid = bank(39);
    // Rows 1 to 48 are taken, which leaves rows 49 and 50. The 2 that fit plus the 12 reported
    // make 14 ticked frequencies under c1.
    for (int r = 1; r <= 48; ++r)
        grid->setTextMatrix(r, 1, QStringLiteral("100.00000"));
    // With bank 39 the last bank, the overflow has no next bank to go to and is reported instead.
    window->Check14->setChecked(true); // Multiple Banks: bank 39 is the last
    click_box(window->TV1, node("c1"));
    key_to(window->Combo7, 39);
    dialogs.expect_message("12 frequencies did not fit");
    click_import();
    dialogs.verify();
    EXPECT_FALSE(grid->TextMatrix(49, 1).isEmpty());
    EXPECT_FALSE(grid->TextMatrix(50, 1).isEmpty());
}

TEST_F(ImportCommandTest, MultipleBanksGoOnInTheNextBank) {
    ScriptedDialogs dialogs;
    conventional_view();
    // Bank 5 keeps only rows 49 and 50 free. The rest spill into bank 6, where row 12 filled and
    // row 13 empty pin where the spill ends: 2 plus 12 rows.
    for (int r = 1; r <= 48; ++r)
        bank(5)->setTextMatrix(r, 1, QStringLiteral("100.00000"));
    window->Check14->setChecked(true);
    click_box(window->TV1, node("c2s1"));
    key_to(window->Combo7, 5);
    click_import();
    EXPECT_FALSE(bank(5)->TextMatrix(50, 1).isEmpty());
    EXPECT_FALSE(bank(6)->TextMatrix(12, 1).isEmpty());
    EXPECT_TRUE(bank(6)->TextMatrix(13, 1).isEmpty());
}

TEST_F(ImportCommandTest, TrunkSitesBecomeChannelsTaggedWithTheSystem) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // The trunk-system view; CboSystem index 1 picks the system whose sites fill the tree.
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    // In this view an empty selection is refused with a message about sites rather than
    // frequencies.
    dialogs.expect_message("Please select at least one site.");
    click_import();
    dialogs.verify();
    click_box(window->TV1, node("cc1s1"));
    key_to(window->Combo7, 0);
    click_import();
    FlexGrid* grid = bank(0);
    const char* rows[] = {"851.01250", "852.50000", "853.25000"}; // the 0 frequency skipped
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid->TextMatrix(r, 1), rows[r - 1]) << r;
        // Each channel is tagged with the start of Text1 cut to g_tag_len, and Text1 holds the
        // system's name, as the last check shows.
        EXPECT_EQ(grid->TextMatrix(r, 2), window->Text1->text().left(g_tag_len)) << r;
        EXPECT_EQ(cell(grid, r, "Mode"), "P-25") << r;
        EXPECT_EQ(cell(grid, r, "SQ Mode"), "All") << r;
    }
    EXPECT_TRUE(grid->TextMatrix(4, 1).isEmpty());
    EXPECT_TRUE(window->Text1->text().startsWith("Metro / Project 25"));
}

TEST_F(ImportCommandTest, ASingleSiteIsTakenWhole) {
    // The reply holds a single site. No site is ticked before Import, yet both frequencies arrive,
    // written with five decimals: 460.1 becomes "460.10000".
    server->set_return(
        QStringLiteral("getTrsSites"),
        QStringLiteral(
            "<return><item><siteId>1</siteId><siteDescr>Only</siteDescr><siteFreqs>"
            "<item><lcn>1</lcn><freq>460.1</freq></item><item><lcn>2</lcn><freq>460.2</freq>"
            "</item></siteFreqs></item></return>"));
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    key_to(window->Combo7, 2);
    click_import();
    EXPECT_EQ(bank(2)->TextMatrix(1, 1), "460.10000");
    EXPECT_EQ(bank(2)->TextMatrix(2, 1), "460.20000");
}

TEST_F(ImportCommandTest, FilterSpAndTheNameText) {
    // The cases show entity decoding, then replacement and dropping of characters. For example,
    // "&amp;quot;" becomes "&quot;" and then "'", so decoding goes past a single pass. Commas
    // become ";", double quotes become "'", tab and CR are dropped, and characters outside the
    // code page vanish.
    const std::pair<const char*, const char*> cases[] = {{"Fire &amp; Rescue", "Fire & Rescue"},
                                                         {"&quot;A&quot;", "'A'"},
                                                         {"&amp;quot;", "'"},
                                                         {"a,b\"c", "a;b'c"},
                                                         {"a\nb\tc\rd", "a\nbcd"},
                                                         {"caf\u00e9", "caf"},
                                                         // The upper half of the Windows
                                                         // code page, and what it lacks.
                                                         {"Bob\u2019s \u201cA\u201d \u2013 B\u2026",
                                                          "Bobs A  B"},
                                                         {"5\u20ac Co\u2122", "5 Co"},
                                                         {"\u4e2d\u0416x\U0001F600y", "xy"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FrmImportRR::filter_sp(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    ScriptedDialogs dialogs;
    open_window();
    window->Text1->setText(QStringLiteral("Los Angeles County Fire"));
    window->option1[0]->setChecked(true);
    // With option1[0], create_systekst leaves system_text empty. With option1[1], it removes the
    // spaces and cuts the result to g_tag_len.
    window->create_systekst();
    EXPECT_EQ(window->system_text, "");
    window->option1[1]->setChecked(true);
    window->create_systekst();
    EXPECT_EQ(window->system_text, QStringLiteral("LosAngelesCountyFire").left(g_tag_len));
}

TEST_F(ImportCommandTest, OtherModelsGoThroughTheirConverters) {
    testing_support::ModelStateGuard guard;
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    click_box(window->TV1, node("cc1s1"));
    QStringList calls;
    // Recorders replace the model-96 converters, so the import's calls are observed in their
    // order: the site converter first, then the data converter.
    g_import_converters.create_site96 = [&calls](FrmImportRR&) { calls << "create_site96"; };
    g_import_converters.create_data96 = [&calls](FrmImportRR&) { calls << "create_data96"; };
    g_model_code = 96;
    click_import();
    // Reset before the next import and before the test ends, because the lambdas hold a reference
    // to the local list that would outlive it.
    g_import_converters = ImportConverters();
    EXPECT_EQ(calls, (QStringList{"create_site96", "create_data96"}));
    g_model_code = 1234;
    // A model code with no converter makes Import report it by number.
    dialogs.expect_message("not defined 1234");
    click_import();
}

TEST_F(ImportCommandTest, UserDrivesTheWindowWithTheMouseAndTheMenus) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    QTest::mouseClick(window->Command1[0], Qt::LeftButton); // Select All
    EXPECT_EQ(node("c2s1")->checkState(0), Qt::Checked);
    QTest::mouseClick(window->Command1[1], Qt::LeftButton); // Unselect All
    EXPECT_EQ(node("c2s1")->checkState(0), Qt::Unchecked);
    // Ten frequencies ticked one by one. Label3 shows ticked over listed as "10 / 26" once it
    // updates, hence the wait.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        click_box(window->TV1, node(QStringLiteral("cvfr-c1s1d%1").arg(i)));
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return window->Label3->text() == QLatin1String("10 / 26"); }, 10000))
        << window->Label3->text().toStdString();
    // Settings > Database Address through the menu bar.
    radioref::set_plain_http_allowed(server->base_address(), false);
    dialogs.expect_input("Directory service address", server->base_address())
        .expect_message("plain http", platform::kAnswerYes);
    QMenuBar* bar = window->menu_bar;
    // The second top-level action of the menu bar is Settings. Its menu is opened by a click and
    // must be visible before its item can be clicked.
    QAction* settings = bar->actions().at(1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
    QMenu* menu = settings->menu();
    ASSERT_TRUE(testing_support::wait_for([menu] { return menu->isVisible(); }, 5000));
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(window->DBaseAddrMenuItem).center());
    QApplication::processEvents();
    dialogs.verify();
    EXPECT_TRUE(radioref::plain_http_allowed(server->base_address()));
    key_to(window->Combo7, 1);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    // Bank 1 receives the ten ticked frequencies, so row 10 is filled.
    EXPECT_FALSE(bank(1)->TextMatrix(10, 1).isEmpty());
}

TEST_F(ImportCommandTest, ADmrFrequencyWithoutColourCodeSearches) {
    // The only frequency in this sub-category is a DMR entry without a colour code. Import writes
    // "Search" as the colour and keeps slot 2.
    server->set_return(
        QStringLiteral("getSubcatFreqs"),
        QStringLiteral("<return>") +
            import_catalogue::freq(1, "451.5", "DMR", "DMR", "", 6, 2, "2025-12-01", 0, "", "2") +
            QStringLiteral("</return>"));
    ScriptedDialogs dialogs;
    conventional_view();
    click_box(window->TV1, node("c1s1"));
    key_to(window->Combo7, 4);
    click_import();
    EXPECT_EQ(bank(4)->TextMatrix(1, 1), "451.50000");
    EXPECT_EQ(cell(bank(4), 1, "DMR Color"), "Search");
    EXPECT_EQ(cell(bank(4), 1, "DMR Slot"), "2");
}

TEST_F(ImportCommandTest, OtherModelsOfTheGroupWriteTheirOwnColumns) {
    testing_support::ModelStateGuard guard;
    ScriptedDialogs dialogs;
    conventional_view();
    // Only the caption of column 13 on bank 0 is set. The checks below read column 13 of bank 7 by
    // number.
    bank(0)->setTextMatrix(0, 13, QStringLiteral("SQ Code")); // a grid with both squelch columns
    click_box(window->TV1, node("c1s1"));
    key_to(window->Combo7, 7);
    // The model is switched after the view is built, so only the conversion runs as model 1030.
    // That model writes "FM", "P25" and "NXDN-VN" modes, and squelch codes in column 13.
    g_model_code = 1030;
    click_import();
    struct Row {
        const char* freq;
        const char* mode;
        const char* sq_mode;
        const char* sq_code;
    } const rows[] = {{"155.47500", "FM", "CTCSS", "136.5"},
                      {"453.10000", "P25", "P25", "293"},
                      {"452.00000", "NXDN-VN", "RAN", "5"},
                      {"460.50000", "FM", "All", ""},
                      {"154.30000", "FM", "DCS", "023"}};
    FlexGrid* grid = bank(7);
    for (const Row& e : rows) {
        int r = 1;
        // Rows are searched by frequency within rows 1 to 50, since the order is not asserted.
        // ASSERT_LE ends the test if one is missing.
        while (r <= 50 && grid->TextMatrix(r, 1) != QLatin1String(e.freq))
            ++r;
        ASSERT_LE(r, 50) << e.freq;
        EXPECT_EQ(cell(grid, r, "Mode"), e.mode) << e.freq;
        EXPECT_EQ(cell(grid, r, "SQ Mode"), e.sq_mode) << e.freq;
        EXPECT_EQ(grid->TextMatrix(r, 13), e.sq_code) << e.freq;
    }
}

TEST_F(ImportCommandTest, AClickDuringAFetchStartsNoOther) {
    const testing_support::ShortTimeLimits short_limits; // the silent fetch's time-out
    ScriptedDialogs dialogs;
    open_connected();
    // Cleared so that the request counts at the end cover only this scenario.
    server->clear_requests();
    server->set_fault(QStringLiteral("getStateInfo"),
                      testing_support::FakeDirectoryServer::Fault::Silence);
    bool clicked = false;
    // The clicks come while the state's fetch waits for the silent server
    // (the choice pumps events before its fetch starts, so a fixed delay
    // could click before it).
    auto* poll = new QTimer(window);
    // The poll fires every millisecond until a fetch is running, then stops and clicks once. Both
    // the login button and the system entry must start nothing while the state's fetch waits.
    QObject::connect(poll, &QTimer::timeout, window, [this, &clicked, poll] {
        if (!window->fetching()) return;
        poll->stop();
        clicked = true;
        window->LogInBtn->click(); // refused while the state waits
        window->CboSystem->activated(0);
    });
    poll->start(1);
    // The state's fetch then ends without a reply, and says so.
    dialogs.expect_message("The directory did not reply for the state CA / California");
    // Qt emits activated only on user interaction, so the signal is raised by hand after the index
    // is set.
    window->CboState->setCurrentIndex(1);
    window->CboState->activated(1);
    // Confirms that the clicks landed during the fetch; otherwise the counts below would prove
    // nothing.
    EXPECT_TRUE(clicked);
    EXPECT_EQ(requests("getUserData"), 0);
    // Exactly one state request shows that neither click started another fetch.
    EXPECT_EQ(requests("getStateInfo"), 1);
}
