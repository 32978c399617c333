// The two windows of the receiver link that send through the panel: the
// search-range extender and the direct-command window.

#include "live_link_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "platform/flex_grid.h"
#include "platform/shell.h"
#include "platform/text_file.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/frm_extender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Writes SEARCH.TXT as three preamble lines followed by three ranges. The first is an NFM range
// with squelch 10. The second starts at 0, which the tests expect to be left out of the grid. The
// third is a Tetra range with the short tag TL. Grid rows 1 to 3 follow these ranges in file
// order.
void write_search_txt() {
    platform::write_lines(g_data_folder + "/SEARCH.TXT",
                          {"Search ranges", "start,stop,mode,step,tag,short,squelch", "-",
                           "145.000,146.000,nfm,12.5,Two metre band,,10", "0,0,am,,Zero,,",
                           "406.1,420,Tetra,6.25,Tetra low band range,TL,0"});
}

// The double-click acts on the grid's current row and column, so both are set first. The null
// check means the call does nothing when no handler is attached.
void double_click_row(FlexGrid* grid, int row) {
    grid->setRow(row);
    grid->setCol(1);
    if (grid->DblClick) grid->DblClick();
}

} // namespace

TEST_F(LiveLinkTest, ExtenderFillsItsGridFromSearchTxt) {
    write_search_txt();
    // Button 12 on the panel opens the extender, which the next lines find loaded and visible.
    panel->scan_click_Click(12);
    frm_extender* ext = frm_extender::loaded();
    ASSERT_NE(ext, nullptr);
    EXPECT_TRUE(ext->isVisible());
    FlexGrid* g = ext->sgrid;
    // Start 145.000 shows as 0145.0000 (four digits on each side of the point), "nfm" shows as
    // "FM", and the tag is cut to its first twelve characters.
    EXPECT_EQ(g->TextMatrix(1, 1), "0145.0000");
    EXPECT_EQ(g->TextMatrix(1, 3), "FM");
    EXPECT_EQ(g->TextMatrix(1, 6), "Two metre ba");
    EXPECT_EQ(g->TextMatrix(1, 7), "") << "the squelch is not shown";
    // Column 8 is hidden (width 0 below). Its value is what later goes out after MD when the row
    // is sent.
    EXPECT_EQ(g->TextMatrix(1, 8), "0F0");
    EXPECT_EQ(g->TextMatrix(2, 1), "") << "a range starting at 0 is not shown";
    EXPECT_EQ(g->TextMatrix(2, 8), "0F1");
    EXPECT_EQ(g->TextMatrix(3, 3), "TETRA");
    EXPECT_EQ(g->TextMatrix(3, 8), "080");
    // Row 250 exists and is numbered even though the file has only three ranges.
    EXPECT_EQ(g->TextMatrix(250, 0), "250");
    EXPECT_EQ(g->ColWidth(8), 0);
    ext->close();
}

TEST_F(LiveLinkTest, ExtenderProgramsBank39OneSecondApartAndSkipsEmptyRows) {
    write_search_txt();
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    frm_extender::show_window();
    QPointer<frm_extender> ext = frm_extender::loaded();
    // With Check1 off the window stays open, so the empty-start row can be tried first. With it
    // on, the window closes itself after sending, which the null QPointer wait detects.
    ext->Check1->setChecked(false);
    const int before = static_cast<int>(commands_with_crlf().size());
    double_click_row(ext->sgrid, 2);
    // Gives the link time to send anything it would send, so an empty count means nothing was
    // queued.
    QTest::qWait(platform::scaled_ms(300));
    EXPECT_EQ(commands_with_crlf().size(), before) << "a row without a start sends nothing";

    ext->Check1->setChecked(true);
    double_click_row(ext->sgrid, 1);
    EXPECT_EQ(ext->windowTitle(), "Sending data to DV1, please wait");
    ASSERT_TRUE(testing_support::wait_for([&] { return ext.isNull(); }, 15000)) << "Autoclose";
    const QStringList sent = commands_with_crlf();
    // Row 1 becomes one programming line for bank 39, between VFZ and SS39. It carries SL start,
    // SU stop, ST step padded to 012.50, MD from hidden column 8, and TT with the cut tag.
    const QStringList expected = {
        "VFZ", "SE39 SL0145.0000 SU0146.0000 ST012.50 MD0F0 TTTwo metre ba", "SS39"};
    ASSERT_EQ(sent.mid(sent.size() - 3), expected);
    std::vector<qint64> at;
    for (const auto& [line, ms] : live->timed_lines())
        if (expected.contains(line)) at.push_back(ms);
    ASSERT_EQ(at.size(), 3u);
    // The gaps only need to reach 80% of a scaled second, leaving room for timer jitter.
    EXPECT_GE(at[1] - at[0], platform::scaled_ms(1000) * 8 / 10);
    EXPECT_GE(at[2] - at[1], platform::scaled_ms(1000) * 8 / 10);
    // Sending a range leaves the vclog1 setting in section vc at "1".
    EXPECT_EQ(basRegistry::get_setting("vclog1", "", "vc"), "1");
}

TEST_F(LiveLinkTest, DirectCommandSendsWhatThePanelReadsBack) {
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    frm_ardv1_directcommand* w = frm_ardv1_directcommand::instance();
    // Each row gives the kind passed to show_wat and the index of the frame, combo and button it
    // uses. It also gives the combo choice and the commands expected from the click. The ctc rows
    // show that choice 0 sends only CI0, while the other choices first send a CN code and then
    // CI1.
    struct Row {
        const char* kind;
        int frame;
        int index;
        QStringList sent;
    } rows[] = {{"ctc", 1, 0, {"CI0"}},
                {"ctc", 1, 1, {"CN99", "CI1"}},
                {"ctc", 1, 6, {"CN05", "CI1"}},
                {"step", 4, 9, {"ST" + w->Combo1[4]->itemText(9)}},
                {"vsq", 3, -1, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        w->show();
        w->show_wat(row.kind);
        EXPECT_TRUE(w->Frame1[row.frame]->isVisibleTo(w));
        // Frame 3 is the vsq case, where no combo choice is made and nothing is expected on the
        // wire.
        if (row.frame != 3) w->Combo1[row.frame]->setCurrentIndex(row.index);
        const int before = static_cast<int>(commands_with_crlf().size());
        QTest::mouseClick(w->Command1[row.frame], Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
        // The commands go out in the link's own time: wait for them (a row
        // that sends nothing gets the link's pause to show it sends nothing).
        if (row.sent.isEmpty())
            QTest::qWait(platform::scaled_ms(400));
        else
            testing_support::wait_for(
                [&] { return commands_with_crlf().size() >= before + row.sent.size(); }, 20000);
        EXPECT_EQ(commands_with_crlf().mid(before), row.sent);
    }
    EXPECT_EQ(w->Combo1[1]->itemText(0), "Off");
    EXPECT_EQ(w->Combo1[1]->itemText(1), "Search");
    EXPECT_EQ(w->Combo2->count(), 8);
}

// A double-click on the window shows the hidden command box; one on any of
// its four notes opens the data folder (no file manager starts in a test).
TEST_F(LiveLinkTest, ExtenderDoubleClicksShowTheCommandAndOpenTheDataFolder) {
    std::vector<platform::ShellRequest> requests;
    const platform::ShellHook before =
        platform::set_shell_hook([&](const platform::ShellRequest& r) {
            requests.push_back(r);
            return true;
        });
    frm_extender::show_window();
    QPointer<frm_extender> ext = frm_extender::loaded();
    ASSERT_TRUE(ext);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ext.data()));
    EXPECT_TRUE(ext->Text1->isHidden());
    // Point (2, 2) lands on the window itself rather than on a child widget.
    QTest::mouseDClick(ext.data(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(ext->Text1->isHidden());
    for (int i = 0; i <= 3; ++i)
        QTest::mouseDClick(ext->Label1[i], Qt::LeftButton);
    // The earlier hook is put back before any assertion can end the test. Otherwise a failure
    // would leave a hook that refers to the local vector.
    platform::set_shell_hook(before);
    ASSERT_EQ(requests.size(), 4u);
    for (const platform::ShellRequest& r : requests) {
        EXPECT_EQ(r.kind, platform::ShellRequest::Kind::OpenFolder);
        EXPECT_EQ(r.target, g_data_folder);
    }
    ext->close();
}
