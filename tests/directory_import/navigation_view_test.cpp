// Catalogue navigation and the conventional, agency and trunk views against
// the fake directory server.

#include "directory_import/import_fixture.h"
#include "support/event_wait.h"

#include "directory/catalogue_records.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

namespace {
// Tree key of the DMR entry that several checks below look up.
const QString kDmrKey = QStringLiteral("cvfr-c1s1d5");
}

TEST_F(ImportWindowTest, StateAndCountyFetchAndEnableTheViews) {
    ScriptedDialogs dialogs;
    open_connected();
    // Choosing the first state fetches it by its id 6 and fills the county box with three entries.
    key_to(window->CboState, 1);
    ASSERT_EQ(requests("getStateInfo"), 1);
    EXPECT_EQ(server->requests_for("getStateInfo")[0].params[0].second, "6");
    EXPECT_EQ(window->CboCounty->count(), 3);
    EXPECT_EQ(window->CboCounty->itemText(1), "Los Angeles");
    // A state with agencies ends on the Agencies view with its agencies.
    EXPECT_TRUE(window->TypeOpt[2]->isChecked());
    // catalogue_type follows the chosen view option, here 2 for agencies.
    EXPECT_EQ(window->catalogue_type, 2);
    EXPECT_EQ(window->CboSystem->itemText(1), "CHP");
    // Choosing a county fetches it once and enables all three view options.
    key_to(window->CboCounty, 1);
    ASSERT_EQ(requests("getCountyInfo"), 1);
    EXPECT_TRUE(window->TypeOpt[0]->isEnabled());
    EXPECT_TRUE(window->TypeOpt[1]->isEnabled());
    EXPECT_TRUE(window->TypeOpt[2]->isEnabled());
    EXPECT_EQ(window->Label10[2]->text(), "25"); // range 0
    EXPECT_EQ(window->Label17->text(), "2025-12-30");
    EXPECT_EQ(window->lbl_status->text(), "Done");
}

TEST_F(ImportWindowTest, AFailedCountyFetchShowsNothingOfThePreviousOne) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // A conventional view is built first so that the failed fetch has old rows to clear.
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    ASSERT_GT(window->ListView3->topLevelItemCount(), 0);
    // The next county fetch fails with HTTP 500. The window must name the county in its message
    // and drop the old county's count, view option, list rows and tree rather than show stale
    // data.
    server->set_fault(QStringLiteral("getCountyInfo"), FakeDirectoryServer::Fault::Http500);
    dialogs.expect_message("The directory's reply for the county Kern could not be read");
    key_to(window->CboCounty, 2);
    dialogs.verify();
    EXPECT_EQ(g_county_info.category_count, 0);
    EXPECT_FALSE(window->TypeOpt[1]->isEnabled());
    EXPECT_EQ(window->ListView3->topLevelItemCount(), 0);
    EXPECT_EQ(window->TV1->topLevelItemCount(), 0);
}

TEST_F(ImportWindowTest, ConventionalViewBuildsTheTreeAndTheLists) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // Unticked so that encrypted frequencies reach the tree too.
    window->Check15->setChecked(false); // encrypted frequencies into the tree too
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    // Building this county's conventional view takes two frequency fetches.
    EXPECT_EQ(requests("getSubcatFreqs"), 2);
    EXPECT_EQ(window->lbl_status->text(), "Done.");
    ASSERT_NE(node("c1"), nullptr);
    EXPECT_EQ(node("c1")->text(0), "Fire, EMS");
    EXPECT_EQ(node("c1s1")->text(0), "Dispatch / 14 Frequencies");
    // The tree text is the frequency, mode, tone, alpha tag in brackets, description, service tag
    // name and update date, each padded to a fixed width.
    const QString first =
        QStringLiteral("155.47500      FM  136.5 PL    [     FD Main    ]   Fire Dispatch  / ") +
        g_service_tag_names[3] + QStringLiteral(" /Upd: Jan/01/2026");
    EXPECT_EQ(node("cvfr-c1s1d1")->text(0), first);
    EXPECT_EQ(node(kDmrKey)->text(0),
              QStringLiteral("451.25000     DMR  Colorcode:1  [      DMR1      ]   DMR One  / ") +
                  g_service_tag_names[2] + QStringLiteral(" /Upd: Sep/23/2025"));
    // The encrypted entry d10 is in the tree here only because Check15 was unticked above, and its
    // text ends with an Encrypted mark.
    EXPECT_TRUE(node("cvfr-c1s1d10")->text(0).endsWith(" / Encrypted"));
    // Commas and quotes cleaned in the stored record and the text.
    EXPECT_TRUE(node("cvfr-c1s1d2")->text(0).contains("County; 'North'"));
    // Colours by age, encryption and telemetry.
    const std::pair<const char*, int> colours[] = {
        {"cvfr-c1s1d1", 0x8080FF}, {"cvfr-c1s1d2", 0x80C0FF},  {"cvfr-c1s1d3", 0x80FFFF},
        {"cvfr-c1s1d4", 0x80FF80}, {"cvfr-c1s1d10", 0xC0C0FF}, {"cvfr-c1s1d9", 0xFFFF80}};
    // Each key has its own expected background colour, for example 0x8080FF for d1 and 0xC0C0FF
    // for the encrypted d10.
    for (const auto& [key, colour] : colours)
        EXPECT_EQ(platform::node_back_color(node(key)), colour) << key;
    EXPECT_EQ(platform::node_back_color(node(kDmrKey)), 0xFFFFFF); // 100 days
    EXPECT_FALSE(window->Label19->isVisible());
    // Encrypted frequencies stay out of the tree by default, but are listed.
    // (The default of "Do NOT import encrypted" is on.)
    // Every frequency is listed; the tags without counter (none, 210) too.
    EXPECT_EQ(window->ListView3->topLevelItemCount(), 28);
    // d12 and d13 have no counted tag, yet they are still placed while the service filter is off.
    EXPECT_NE(node("cvfr-c1s1d12"), nullptr);
    EXPECT_NE(node("cvfr-c1s1d13"), nullptr);
    // A ListView3 row runs: frequency, description, alpha tag and tone, then subcategory and
    // category joined by #/#. The category's comma becomes a semicolon, so "Fire, EMS" shows as
    // "Fire; EMS". Ids, tags and dates follow.
    QTreeWidgetItem* dispatch = row(window->ListView3, "cvfr-c1s1d1");
    ASSERT_NE(dispatch, nullptr);
    const QStringList columns = {"155.47500",
                                 "Fire Dispatch",
                                 "FD Main",
                                 "136.5 PL",
                                 "Dispatch#/#Fire; EMS",
                                 "3",
                                 "Dispatch",
                                 "1",
                                 "1,2,3",
                                 "3/" + g_service_tag_names[3],
                                 "",
                                 "",
                                 "2026-01-01 / Jan/01/2026",
                                 "0",
                                 ""};
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_EQ(dispatch->text(c), columns[c]) << c;
    // DMR rows: the slots of one frequency, colour code and callsign share
    // one number.
    ASSERT_EQ(window->ListView7->topLevelItemCount(), 4);
    for (const char* key : {"cvfr-c1s1d5", "cvfr-c1s1d6", "cvfr-c2s1d5", "cvfr-c2s1d6"})
        EXPECT_EQ(row(window->ListView7, key)->text(11), "1") << key;
    // Column 12 joins the frequency with that shared number in three digits, giving 451.25000_001.
    EXPECT_EQ(row(window->ListView7, kDmrKey)->text(12), "451.25000_001");
    EXPECT_EQ(window->ListView8->topLevelItemCount(), 2);
    // Updates of 90 days or less, in the tree.
    EXPECT_NE(row(window->ListView6, "cvfr-c1s1d4"), nullptr);
    // The DMR entry is 100 days old, past the 90-day limit, so it is missing from the updates
    // list.
    EXPECT_EQ(row(window->ListView6, kDmrKey), nullptr);
    // Service counters: tags 1..39 only.
    EXPECT_EQ(window->svc_count[3]->text(), "6");
    // Built again, the frequencies are not fetched again.
    QTest::mouseClick(window->TypeOpt[2], Qt::LeftButton);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    EXPECT_EQ(requests("getSubcatFreqs"), 2);
    // Label3 is updated later, so the test waits for 0 / 28. The 28 matches the rows listed above.
    EXPECT_TRUE(testing_support::wait_for(
        [this] { return window->Label3->text() == QLatin1String("0 / 28"); }, 10000))
        << window->Label3->text().toStdString();
}

TEST_F(ImportWindowTest, ServiceFilterKeepsUntickedTagsOutAndReportsAnEmptyChoice) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // The filter is on with only tag 3 ticked. check_service_filter applies the ticks before the
    // build.
    window->Check11->setChecked(true);
    for (int i = 0; i < 40; ++i)
        window->ser_check[i]->setChecked(i == 3);
    window->check_service_filter();
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    EXPECT_NE(node("cvfr-c1s1d1"), nullptr);
    EXPECT_EQ(node("cvfr-c1s1d2"), nullptr);
    EXPECT_EQ(node("cvfr-c1s1d12"), nullptr); // no tag: only while the filter is off
    EXPECT_EQ(node("cvfr-c1s1d13"), nullptr);
    // The list still holds all 28 rows, because the filter only limits the tree.
    EXPECT_EQ(window->ListView3->topLevelItemCount(), 28);
    // Unticking tag 3 and then clicking tag 4 on and off leaves no tag ticked. That turns
    // Label13[6] red and puts an error in the status.
    window->ser_check[3]->setChecked(false);
    QTest::mouseClick(window->ser_check[4], Qt::LeftButton);
    QTest::mouseClick(window->ser_check[4], Qt::LeftButton);
    EXPECT_EQ(import_parts::mark_color(window->Label13[6]), QColor(255, 0, 0));
    EXPECT_TRUE(window->lbl_status->text().startsWith("ERROR: All service tags are disabled!"));
    // A build with no tag ticked is refused with a message.
    dialogs.expect_message("Please select at least one service tag.");
    window->Command16_Click(1);
    dialogs.verify();
    // Double-clicking the red mark turns the filter off and greys the mark.
    window->Label13_DblClick(6);
    EXPECT_FALSE(window->Check11->isChecked());
    EXPECT_EQ(import_parts::mark_color(window->Label13[6]), QColor(128, 128, 128));
}

TEST_F(ImportWindowTest, AgencyViewFetchesEveryBuild) {
    ScriptedDialogs dialogs;
    open_connected();
    // Picking the first state and its first agency fetches the agency and its frequencies once
    // each.
    key_to(window->CboState, 1);
    key_to(window->CboSystem, 1);
    EXPECT_EQ(requests("getAgencyInfo"), 1);
    EXPECT_EQ(requests("getSubcatFreqs"), 1);
    EXPECT_EQ(window->lbl_status->text(), "Done");
    // In the agency view, column 4 holds a three-part path, North/Ops/5, and column 9 the tag 3.
    EXPECT_EQ(row(window->ListView3, "cvfr-c1s1d1")->text(4), "North/Ops/5");
    EXPECT_EQ(row(window->ListView3, "cvfr-c1s1d1")->text(9), "3");
    EXPECT_EQ(window->ListView8->topLevelItemCount(), 0);
    window->Check11->setChecked(true);
    window->ser_check[3]->setChecked(true);
    // Command16 rebuilds the view. Unlike the conventional view, the agency view fetches its
    // frequencies again, so the count rises to 2.
    window->Command16_Click(1);
    EXPECT_EQ(requests("getSubcatFreqs"), 2);
}

TEST_F(ImportWindowTest, TrunkViewShowsSitesBandPlanAndTalkgroups) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    // The trunk view relabels the system box, and its entries start with the county and the system
    // type.
    EXPECT_EQ(window->Label1[6]->text(), "Trunk Systems:");
    EXPECT_TRUE(window->CboSystem->itemText(1).startsWith("Metro / Project 25 / "));
    // Choosing the system runs the sites, details, talkgroup categories and talkgroups fetches,
    // once each.
    key_to(window->CboSystem, 1);
    EXPECT_EQ(requests("getTrsSites"), 1);
    EXPECT_EQ(requests("getTrsDetails"), 1);
    EXPECT_EQ(requests("getTrsTalkgroupCats"), 1);
    EXPECT_EQ(requests("getTrsTalkgroups"), 1);
    EXPECT_EQ(window->Label2[0]->text(), "Project 25");
    EXPECT_EQ(window->Label2[3]->text(), "A- -B-2-Q-C-D-E");
    EXPECT_EQ(window->Label24[0]->text(), "1");
    EXPECT_EQ(window->Label24[1]->text(), "");
    EXPECT_EQ(window->Label24[3]->text(), "0");
    EXPECT_EQ(window->Label24[4]->text(), "14");
    EXPECT_EQ(window->Label20->text(), "UHF");
    EXPECT_EQ(window->Label21[0]->text(), "851.0125");
    EXPECT_EQ(window->Label22[0]->text(), "0");
    ASSERT_NE(node("cc1s1"), nullptr);
    EXPECT_EQ(node("cc1")->text(0), "Sites: 2");
    // A site node shows the site name, a two-digit channel count, a Rebanded mark and the GPS
    // position.
    EXPECT_EQ(node("cc1s1")->text(0), "North; Hill  Channels: 04  / Rebanded  GPS: 33.4 /-112.1");
    // Each site frequency shows its LCN and a shortened role, Prim. or Alte.
    EXPECT_EQ(node("cc1s1d1")->text(0), "Frequency: 851.01250    LCN: 1  / Prim.");
    EXPECT_EQ(node("cc1s1d2")->text(0), "Frequency: 852.50000    LCN: 2  / Alte.");
    EXPECT_EQ(window->ListView2->topLevelItemCount(), 5);
    EXPECT_EQ(row(window->ListView2, "cc1s1d1")->text(9), "RAN=99");
    EXPECT_EQ(row(window->ListView4, "cc1s2")->text(1), "South");
    // Talkgroups: all listed, filtered into the hidden tree.
    EXPECT_EQ(window->ListView1->topLevelItemCount(), 4);
    // Talkgroup keys follow the tgr-cXsYdZ form and are looked up in the hidden tree tv2.
    QTreeWidgetItem* tg = platform::find_node(window->tv2, "tgr-c2s1d0");
    ASSERT_NE(tg, nullptr);
    EXPECT_TRUE(tg->text(0).startsWith("ID: 1001   [       PD       ]  Dispatch/ / "));
    EXPECT_TRUE(
        platform::find_node(window->tv2, "tgr-c2s1d3")->text(0).endsWith(" / Full Encrypted"));
    EXPECT_EQ(platform::node_back_color(platform::find_node(window->tv2, "tgr-c2s1d3")), 0xFFFF80);
    EXPECT_EQ(platform::find_node(window->tv2, "c2")->text(0), "TalkGroups: 4");
    // The six counters of Label12 are compared in order with these expected values.
    const char* counts[] = {"1", "2", "0", "1", "1", "1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->Label12[i]->text(), counts[i]) << i;
    EXPECT_EQ(window->lbl_status->text(), "Done");
    // tv2 is filled but stays hidden.
    EXPECT_TRUE(window->tv2->isHidden());
}

TEST_F(ImportWindowTest, NationWideAndStateWideListTheirAgencies) {
    ScriptedDialogs dialogs;
    open_connected();
    // Nationwide sets Agency to 0 and lists national agencies. Choosing the first one fetches the
    // agency with id 7.
    QTest::mouseClick(window->TypeOpt[3], Qt::LeftButton);
    EXPECT_EQ(window->Agency, 0);
    EXPECT_EQ(window->CboSystem->itemText(1), "FBI");
    key_to(window->CboSystem, 1);
    EXPECT_EQ(server->requests_for("getAgencyInfo").back().params[0].second, "7");
    key_to(window->CboState, 1);
    // Statewide puts Statewide in the county box. The switch to the agency view comes later, hence
    // the wait, and Agency is then 1.
    QTest::mouseClick(window->TypeOpt[4], Qt::LeftButton);
    EXPECT_EQ(window->CboCounty->currentText(), "Statewide");
    ASSERT_TRUE(
        testing_support::wait_for([this] { return window->TypeOpt[2]->isChecked(); }, 10000));
    EXPECT_EQ(window->Agency, 1);
    EXPECT_EQ(window->CboSystem->itemText(1), "CHP");
}

TEST_F(ImportWindowTest, StateWideAfterACountyListsTheStatesAgencies) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    ASSERT_NE(window->CboCounty->currentText(), "Statewide");
    QStringList state_agencies;
    // The expected list is the state's agencies, in the order held in g_state_info.
    for (int i = 0; i < g_state_info.agency_count; ++i)
        state_agencies << g_state_info.agencies[static_cast<size_t>(i)].aName;
    ASSERT_FALSE(state_agencies.isEmpty());
    // After a county was chosen, Statewide must list the state's agencies, not the county's. The
    // wait also covers a fetch still running.
    QTest::mouseClick(window->TypeOpt[4], Qt::LeftButton);
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return window->TypeOpt[2]->isChecked() && !window->fetching(); }, 10000));
    EXPECT_EQ(window->Agency, 1);
    QStringList listed;
    for (int i = 1; i < window->CboSystem->count(); ++i)
        listed << window->CboSystem->itemText(i);
    EXPECT_EQ(listed, state_agencies);
}

TEST_F(ImportWindowTest, ZipSearchChoosesStateAndCounty) {
    server->set_return(
        QStringLiteral("getZipcodeInfo"),
        QStringLiteral("<return><zipCode>90001</zipCode><lat>33.9</lat><lon>-118.2</lon>"
                       "<city>Los Angeles</city><stid>6</stid><ctid>101</ctid></return>"));
    ScriptedDialogs dialogs;
    open_connected();
    window->ZipCodeTxt->setFocus();
    // The field drops the typed letter, leaving only the digits 90001.
    QTest::keyClicks(window->ZipCodeTxt, QStringLiteral("9x0001"));
    EXPECT_EQ(window->ZipCodeTxt->text(), "90001");
    // Return looks up the zip code. The reply's stid 6 and ctid 101 select the first state and Los
    // Angeles, which fetches the county once.
    QTest::keyClick(window->ZipCodeTxt, Qt::Key_Return);
    EXPECT_EQ(window->CboState->currentIndex(), 1);
    EXPECT_EQ(window->CboCounty->currentText(), "Los Angeles");
    EXPECT_EQ(requests("getCountyInfo"), 1);
    EXPECT_EQ(window->Label2[15]->text(), "Los Angeles");
    EXPECT_EQ(g_zip_code_text, "90001");
}

TEST_F(ImportWindowTest, TreeSearchFindsANodeOrSaysSo) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    window->txtSearch->setText(QStringLiteral("dispatch"));
    // Each search first shows a message holding the term.
    dialogs.expect_message("dispatch");
    window->SearchLName();
    EXPECT_EQ(platform::node_key(window->TV1->currentItem()), "cvfr-c1s1d8"); // first by text
    window->txtSearch->setText(QStringLiteral("zzz"));
    // A term that is not found shows the term, then String not found.
    dialogs.expect_message("zzz").expect_message("String not found");
    window->SearchLName();
}
