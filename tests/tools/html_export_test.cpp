// The HTML export of the grid on view: a small model-101 page line by line,
// its structure, the escaping of every text from the data, the messages, and
// File > Create HTML with its proposed file name.

#include "tools/mod_html.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/tool_windows.h"
#include "platform/text_file.h"
#include "support/scripted_dialogs.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using testing_support::ScriptedDialogs;

// Escapes <, >, & and the double quote; the single quote stays as it is. Empty and plain texts
// pass through unchanged.
TEST(HtmlEscape, TheFourMarkupCharacters) {
    EXPECT_EQ(mod_html::escape("a<b>&\"c\"'"), "a&lt;b&gt;&amp;&quot;c&quot;'");
    EXPECT_EQ(mod_html::escape(""), "");
    EXPECT_EQ(mod_html::escape("145.50000"), "145.50000");
}

class HtmlExport : public MainWindowTest {
protected:
    void SetUp() override {
        tools::register_tool_windows();
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A fixed clock makes the Date line predictable; the page prints it as month-day-year with
        // dashes.
        mod_html::g_html_clock = [] { return QDate(2026, 12, 11); };
        g_current_conv_grid = 0;
        g_current_trunk_grid = -1;
        g_current_bank = 0;
    }
    // g_tool_windows is reset only after the base TearDown has run.
    void TearDown() override {
        mod_html::g_html_clock = nullptr;
        g_current_trunk_grid = -1;
        MainWindowTest::TearDown();
        g_tool_windows = ToolWindows{};
    }
    QStringList lines_of(const QString& path) {
        QStringList lines;
        EXPECT_TRUE(platform::read_lines(path, lines));
        return lines;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(HtmlExport, SmallModel101GridAsAPage) {
    FlexGrid* g = form->convgrid[0];
    g->setTextMatrix(1, 1, "145.50000");
    g->setTextMatrix(1, 2, "Tower");
    g->setTextMatrix(1, 3, "FM");
    g_bank_names[0] = "Air";
    const QString file = path("air.html");
    mod_html::export_grid_html(file, 0);
    const QStringList l = lines_of(file);
    ASSERT_GE(l.size(), 40);
    const QString info = R"(<td><font size="2" face="Arial,Helvetica">)";
    const QString head =
        R"(<th nowrap bgcolor="#404070"><font size="2" face="Arial,Helvetica" color="#FFFFFF">)";
    const QString data =
        R"(<td nowrap align="Right"><font size="2" face="Arial,Helvetica" color="#000000">)";
    const QStringList top = {"<html>",
                             "<head>",
                             "<title>Air</title>",
                             "</head>",
                             R"(<body bgcolor="#FFFFFF">)",
                             R"(<font face="Arial,Helvetica" size="12">)",
                             "<b>Air</b>",
                             "</font>",
                             "<br><br>",
                             "<!-- HEADER -->",
                             R"(<table border="0" cellspacing="1" cellpadding="0">)",
                             "<tr>",
                             info + "<b>Filename:</b></font></td>",
                             info + "&nbsp;" + file + "</font></td>",
                             "</tr>",
                             "<tr>",
                             info + "<b>Date:</b></font></td>",
                             info + "&nbsp;12-11-2026</font></td>",
                             "</tr>",
                             "</table>",
                             "<br>",
                             "<!-- Grid header -->",
                             R"(<table border="0" cellspacing="2" cellpadding="2">)",
                             "<tr>",
                             head + "<b>#</b>&nbsp;</font></th>",
                             head + "<b>  Frequency</b>&nbsp;</font></th>",
                             head + "<b>Alpha Tag</b>&nbsp;</font></th>"};
    // The fixed head runs to the third header cell; the bank name fills both the title and the
    // heading.
    EXPECT_EQ(l.mid(0, top.size()), top);
    // Captions "Frequency" to "DMR Slot": columns 0 to 12, no more.
    const qsizetype header_end = l.indexOf("</tr>", top.size());
    // The "<tr>" opening the header row is at index 23. It is followed by the "#" cell and the 12
    // captions "Frequency" to "DMR Slot", 13 header cells in all, so "</tr>" lands at 23 + 13 + 1
    // = 37.
    ASSERT_EQ(header_end, 23 + 13 + 1);
    EXPECT_EQ(l[header_end - 1], head + "<b>DMR Slot</b>&nbsp;</font></th>");
    EXPECT_EQ(l[header_end + 1], "<!-- Data -->");
    // Grid row 1 is numbered 0 on the page, and a non-empty frequency gets "&nbsp;MHz" appended.
    const QStringList first_row = {R"(<tr bgcolor="#EEEEFF">)", data + "0&nbsp;</font></td>",
                                   data + "145.50000&nbsp;MHz</font></td>",
                                   data + "Tower&nbsp;</font></td>", data + "FM&nbsp;</font></td>"};
    EXPECT_EQ(l.mid(header_end + 2, 5), first_row);
    // An empty channel's frequency cell carries no "MHz".
    EXPECT_EQ(l[header_end + 2 + 15 + 2], data + "&nbsp;</font></td>");
    // One row per grid row, 13 cells each.
    EXPECT_EQ(l.count(R"(<tr bgcolor="#EEEEFF">)"), g->Rows() - 1);
    const QString page = l.join('\n');
    // Each data row takes 15 lines: its "<tr>", 13 cells and "</tr>". So header_end + 2 + 15 is
    // the second row's "<tr>", and two lines further is its frequency cell.
    EXPECT_EQ(page.count("<td nowrap"), (g->Rows() - 1) * 13);
    // The pattern needs a space or ">" after the name. That keeps "<table" out of the "tr" and
    // "td" counts, and "<body" and "<br>" out of the "b" count.
    for (const char* tag : {"tr", "td", "th", "font", "table", "b"})
        EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("<%1[ >]").arg(tag))),
                  page.count(QStringLiteral("</%1>").arg(tag)))
            << tag;
    EXPECT_EQ(l.last(), "</html>");
}

TEST_F(HtmlExport, TextsFromTheDataAreEscaped) {
    FlexGrid* g = form->convgrid[0];
    g->setTextMatrix(1, 1, "145.50000");
    g->setTextMatrix(1, 2, "<b>x</b>");
    g_bank_names[0] = "R&D \"<lab>\"";
    // The folder name holds "&" so that the file path printed on the Filename line must be escaped
    // as well.
    QDir().mkpath(path("a&b"));
    const QString file = path("a&b/page.html");
    mod_html::export_grid_html(file, 0);
    const QString page = lines_of(file).join('\n');
    EXPECT_TRUE(page.contains("&lt;b&gt;x&lt;/b&gt;&nbsp;</font>"));
    EXPECT_TRUE(page.contains("<title>R&amp;D &quot;&lt;lab&gt;&quot;</title>"));
    EXPECT_TRUE(page.contains("a&amp;b/page.html"));
    EXPECT_FALSE(page.contains("<b>x</b>"));
    EXPECT_EQ(page.count("<tr"), page.count("</tr>"));
}

// Exactly three messages are scripted. verify therefore also shows that the fourth call, with an
// empty path, says nothing.
TEST_F(HtmlExport, MessagesInsteadOfSilence) {
    ScriptedDialogs dialogs;
    dialogs.expect_message("html export error, please select a grid first.")
        .expect_message("html export error")
        .expect_message("html export error");
    g_current_conv_grid = -1;
    mod_html::export_grid_html(path("x.html"), 0);
    g_current_conv_grid = 0;
    // A path with no extension and a path into a missing folder both get the plain error message.
    mod_html::export_grid_html(path("noextension"), 0);
    mod_html::export_grid_html(path("missing/folder/x.html"), 0);
    mod_html::export_grid_html(QString(), 0); // nothing chosen: nothing said
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(path("x.html")));
    EXPECT_FALSE(QFile::exists(path("noextension")));
}

// Both a conventional grid and a trunk grid are current; the page takes the trunk grid.
TEST_F(HtmlExport, TalkgroupGridWins) {
    auto* talkgroups = new FlexGrid(form.get());
    // Three rows give two data rows, since row 0 holds the captions.
    talkgroups->setRows(3);
    talkgroups->setCols(3);
    talkgroups->setTextMatrix(0, 1, "Talkgroup ID");
    talkgroups->setTextMatrix(1, 1, "1234");
    form->trunkgrid.set(0, talkgroups);
    g_current_trunk_grid = 0;
    const QString file = path("tg.html");
    mod_html::export_grid_html(file, 0);
    const QString page = lines_of(file).join('\n');
    EXPECT_TRUE(page.contains("<b>  Talkgroup ID</b>"));
    EXPECT_TRUE(page.contains(">1234&nbsp;</font>")) << "no MHz on a talkgroup grid";
    EXPECT_EQ(page.count(R"(<tr bgcolor="#EEEEFF">)"), 2);
    // The grid is detached from the form before it is deleted.
    form->trunkgrid.set(0, nullptr);
    delete talkgroups;
}

// In the systems-organised layout the heading names the system (the bank
// argument) and the group (the grid on view), escaped like every data text.
TEST_F(HtmlExport, SystemsLayoutHeadsThePageWithSystemAndGroup) {
    g_systems_mode = true;
    g_system_table[1][7] = "Metro <P25>";
    g_group_table.set(1, 0, 7, "Fire & EMS");
    g_bank_names[7] = "Not shown";
    const QString file = path("sys.html");
    // The bank argument 7 picks system 7's name and group 7 from the tables; the bank name is not
    // shown.
    mod_html::export_grid_html(file, 7);
    // The globals are reset before any ASSERT, so a failing assertion that returns early cannot
    // leave the systems layout on for later tests.
    g_systems_mode = false;
    g_system_table[1][7].clear();
    g_group_table.clear();
    const QStringList lines = lines_of(file);
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[5], R"(<font face="Arial,Helvetica" size="12">)");
    EXPECT_EQ(lines[6], "<b>System:Metro &lt;P25&gt;</b>");
    EXPECT_EQ(lines[7], "<b>Group:Fire &amp; EMS</b>");
    EXPECT_EQ(lines[8], "</font>");
}

// The head-only page: nothing in the program writes it, but it must be whole.
TEST_F(HtmlExport, HeaderPageHoldsTheHeadPartOnly) {
    const QString file = path("head & tail.html");
    mod_html::write_header_page(file);
    const QStringList lines = lines_of(file);
    // The page ends after the header table, so it holds 22 lines and no data table.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({"<html>", "<head>", "<title></title>", "</head>", "<hr>"}));
    EXPECT_TRUE(lines[5].endsWith("&copy; Tarvik</font>"));
    EXPECT_EQ(lines[6], R"(<body bgcolor="#FFFFFF">)");
    EXPECT_EQ(lines[8], "<!-- HEADER -->");
    EXPECT_TRUE(lines[12].contains("head &amp; tail.html"));
    EXPECT_TRUE(lines[16].contains("&nbsp;12-11-2026"));
    EXPECT_EQ(lines.mid(18), QStringList({"</table>", "<br>", "</body>", "</html>"}));
    // Neither a path without an extension nor an empty path creates a file.
    mod_html::write_header_page(path("noextension"));
    mod_html::write_header_page(QString());
    EXPECT_FALSE(QFile::exists(path("noextension")));
}

TEST_F(HtmlExport, FileMenuProposesTheBanksPageAndWritesIt) {
    g_bank_names[0] = "Air/Band";
    form->convgrid[0]->setTextMatrix(1, 1, "118.00000");
    QAction* entry = form->menu_entry("File > Create HTML");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    const QString file = path("chosen.html");
    ScriptedDialogs dialogs;
    dialogs.expect_save_file(file);
    entry->trigger();
    dialogs.verify();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // The proposed name is built from the bank name, and the slash in "Air/Band" does not survive
    // into it as a folder separator.
    EXPECT_TRUE(dialogs.asked()[0].default_text.endsWith("_frequencies.html"))
        << dialogs.asked()[0].default_text.toStdString();
    EXPECT_FALSE(dialogs.asked()[0].default_text.contains('/'));
    EXPECT_EQ(dialogs.asked()[0].title, "Export Current Grid to Web Page:");
    EXPECT_TRUE(lines_of(file).join('\n').contains("118.00000&nbsp;MHz"));
}

} // namespace
