// The import window after a fault of the directory: a reply that fails is
// said as such rather than passing for an empty answer, a failed login
// leaves nothing of the earlier session on show, the tick counter counts the
// ticks the import takes, and StateWide shows no county.

#include "directory_import/import_fixture.h"
#include "support/event_wait.h"
#include "support/layout_check.h"

#include <QLabel>
#include <QRadioButton>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

namespace {

// Captions of the catalogue options a user can choose.
QStringList enabled_types(const FrmImportRR& w) {
    QStringList on;
    for (int i = 0; i < 5; ++i)
        if (w.TypeOpt[i]->isEnabled()) on << w.TypeOpt[i]->text();
    return on;
}

} // namespace

TEST_F(ImportWindowTest, ACountyReplyThatFailsIsSaidAsSuchNotAsDone) {
    const struct {
        FakeDirectoryServer::Fault fault;
        const char* box; // "" for none
        const char* status;
    } cases[] = {
        {FakeDirectoryServer::Fault::Truncated,
         "The directory's reply for the county Kern was cut short",
         "Error: the reply for the county Kern was cut short."},
        {FakeDirectoryServer::Fault::Malformed,
         "The directory's reply for the county Kern could not be read",
         "Error: the reply for the county Kern could not be read."},
        {FakeDirectoryServer::Fault::Silence, "The directory did not reply for the county Kern",
         "Error: no reply for the county Kern."},
        // A county the directory holds nothing for is no failure.
        {FakeDirectoryServer::Fault::NullReturn, "", "Done"},
    };
    ScriptedDialogs dialogs;
    open_connected();
    key_to(window->CboState, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server->set_fault(QStringLiteral("getCountyInfo"), FakeDirectoryServer::Fault::None);
        key_to(window->CboCounty, 1);
        ASSERT_EQ(window->lbl_status->text(), "Done");
        ASSERT_NE(window->Label18[1]->text(), "---"); // Los Angeles's update date
        server->set_fault(QStringLiteral("getCountyInfo"), c.fault);
        const testing_support::ShortTimeLimits short_limits(
            c.fault == FakeDirectoryServer::Fault::Silence ? 0
                                                           : testing_support::kTestLimitFloorMs);
        if (*c.box) dialogs.expect_message(QLatin1String(c.box));
        key_to(window->CboCounty, 2);
        dialogs.verify();
        EXPECT_EQ(window->CboCounty->currentText(), "Kern");
        EXPECT_EQ(window->lbl_status->text(), c.status);
        // Nothing of the county read before stays beside the box.
        EXPECT_EQ(window->Label18[1]->text(), "---");
        EXPECT_EQ(enabled_types(*window), QStringList{"StateWide"});
    }
    // Chosen again once the reply comes whole, the county is read.
    server->set_fault(QStringLiteral("getCountyInfo"), FakeDirectoryServer::Fault::None);
    key_to(window->CboCounty, 1);
    key_to(window->CboCounty, 2);
    EXPECT_EQ(window->lbl_status->text(), "Done");
    EXPECT_EQ(enabled_types(*window),
              (QStringList{"Trunk Systems", "Conventional Frequencies", "Agencies", "StateWide"}));
}

TEST_F(ImportWindowTest, FrequenciesCutShortAreSaidAndFetchedAgainNextTime) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    server->set_fault(QStringLiteral("getSubcatFreqs"), FakeDirectoryServer::Fault::Truncated);
    dialogs.expect_message(
        "The directory's reply for the frequencies of Los Angeles was cut short");
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    dialogs.verify();
    EXPECT_EQ(window->lbl_status->text(),
              "Error: the reply for the frequencies of Los Angeles was cut short.");
    EXPECT_EQ(node("cvfr-c1s1d1"), nullptr);
    server->set_fault(QStringLiteral("getSubcatFreqs"), FakeDirectoryServer::Fault::None);
    QTest::mouseClick(window->TypeOpt[2], Qt::LeftButton);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    EXPECT_EQ(window->lbl_status->text(), "Done.");
    EXPECT_NE(node("cvfr-c1s1d1"), nullptr);
}

TEST_F(ImportWindowTest, ATrunkedSystemCutShortIsSaidOnce) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    server->set_fault(QStringLiteral("*"), FakeDirectoryServer::Fault::Truncated);
    dialogs.expect_message("The directory's reply for the trunked system Metro was cut short");
    key_to(window->CboSystem, 1);
    dialogs.verify();
    EXPECT_EQ(window->lbl_status->text(),
              "Error: the reply for the trunked system Metro was cut short.");
    EXPECT_EQ(window->TV1->topLevelItemCount(), 0);
}

TEST_F(ImportWindowTest, AFailedLoginShowsTheWindowNotConnected) {
    ScriptedDialogs dialogs;
    open_connected();
    EXPECT_EQ(window->Label2[12]->text(), "12-31-2027");
    choose_county();
    ASSERT_GT(window->CboState->count(), 1);
    ASSERT_GT(window->CboCounty->count(), 1);
    window->UPassTxt->setText(QStringLiteral("wrong"));
    server->set_fault(QStringLiteral("getUserData"), FakeDirectoryServer::Fault::InvalidLogin);
    dialogs.expect_message("Invalid Username or Password");
    QTest::mouseClick(window->LogInBtn, Qt::LeftButton);
    dialogs.verify();
    EXPECT_EQ(window->Label2[12]->text(), "Not connected");
    EXPECT_EQ(window->lbl_status->text(), "INIT not ok, can't read user data.");
    for (QComboBox* box : {window->CboState, window->CboCounty, window->CboSystem}) {
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    EXPECT_EQ(enabled_types(*window), QStringList());
    EXPECT_EQ(window->TV1->topLevelItemCount(), 0);
    EXPECT_EQ(window->Label18[1]->text(), "---");
    // Nothing asks the directory with the rejected account on its own.
    EXPECT_FALSE(window->Timer6->Enabled());
    // Connecting again brings the states back.
    server->set_fault(QStringLiteral("getUserData"), FakeDirectoryServer::Fault::None);
    window->UNameTxt->setText(QStringLiteral("tester"));
    window->UPassTxt->setText(QStringLiteral("s3cret"));
    QTest::mouseClick(window->LogInBtn, Qt::LeftButton);
    EXPECT_EQ(window->Label2[12]->text(), "12-31-2027");
    EXPECT_GT(window->CboState->count(), 1);
}

TEST_F(ImportWindowTest, BeforeAnyConnectTheWindowSaysItIsNotConnected) {
    ScriptedDialogs dialogs;
    open_window();
    EXPECT_EQ(window->Label2[12]->text(), "Not connected");
    EXPECT_TRUE(window->Label2[12]->isVisible());
    EXPECT_EQ(testing_support::shown_layout_faults(window, QStringLiteral("import-not-connected")),
              "");
}

TEST_F(ImportWindowTest, TickCounterCountsTheTickedSiteFrequencies) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    // Two sites: "North, Hill" with four frequencies, "South" with one.
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return window->Label3->text() == QLatin1String("0 / 5"); }, 10000))
        << window->Label3->text().toStdString();
    click_box(window->TV1, node("cc1s1"));
    EXPECT_TRUE(testing_support::wait_for(
        [this] { return window->Label3->text() == QLatin1String("4 / 5"); }, 10000))
        << window->Label3->text().toStdString();
    click_box(window->TV1, node("cc1s1d2"));
    EXPECT_TRUE(testing_support::wait_for(
        [this] { return window->Label3->text() == QLatin1String("3 / 5"); }, 10000))
        << window->Label3->text().toStdString();
    // The counter's box has room for three digits on either side, whole in
    // its row.
    EXPECT_GE(window->Label3->contentsRect().width(),
              window->Label3->fontMetrics().horizontalAdvance(QStringLiteral("123 / 456")));
    EXPECT_TRUE(window->Picture5[0]->rect().contains(window->Label3->geometry()));
    EXPECT_TRUE(window->Label3->isVisible());
}

TEST_F(ImportWindowTest, StateWideShowsNoCountyName) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    ASSERT_EQ(window->CboCounty->currentText(), "Los Angeles");
    QTest::mouseClick(window->TypeOpt[4], Qt::LeftButton);
    ASSERT_TRUE(testing_support::wait_for(
        [this] {
            return window->TypeOpt[2]->isChecked() && !window->fetching() &&
                   !window->Timer8->Enabled();
        },
        10000));
    // No county is chosen: the box shows "Statewide" in place of one.
    EXPECT_EQ(window->CboCounty->currentIndex(), -1);
    EXPECT_EQ(window->CboCounty->currentText(), "");
    EXPECT_EQ(window->CboCounty->placeholderText(), "Statewide");
    EXPECT_EQ(window->CboSystem->itemText(1), "CHP"); // the state's agencies
    // The state's trunked systems too, not the county's.
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    EXPECT_EQ(window->CboCounty->currentIndex(), -1);
    EXPECT_TRUE(window->CboSystem->itemText(1).startsWith("Metro / Project 25 /Updated: "));
    // A county chosen again is read and named.
    key_to(window->CboCounty, 1);
    EXPECT_EQ(window->CboCounty->currentText(), "Los Angeles");
    EXPECT_EQ(window->lbl_status->text(), "Done");
}
