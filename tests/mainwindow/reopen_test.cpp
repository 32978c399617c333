// Opening a file after another: New leaves nothing of the document before
// (grids, bank names and flags, search settings, lock-out lists and counts),
// so the second file gives the same document as in a freshly started program.

#include "editor_fixture.h"

#include "core/column_sets.h"
#include "core/reference_tables.h"

namespace {

using testing_support::ScriptedDialogs;

// Writes the text as Latin-1. An ASSERT failure here leaves only this helper, and the test goes
// on.
void write_text(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toLatin1());
}

QString read_text(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a contains check on it is false.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// A null grid adds nothing. Only non-empty cells are listed, as name(row,col)=text, so a leftover
// value shows up as an extra or changed line.
void add_grid(QStringList& out, const QString& name, const FlexGrid* grid) {
    if (!grid) return;
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            if (!grid->TextMatrix(r, c).isEmpty())
                out << QStringLiteral("%1(%2,%3)=%4")
                           .arg(name)
                           .arg(r)
                           .arg(c)
                           .arg(grid->TextMatrix(r, c));
}

} // namespace

class Reopen : public EditorTest {
protected:
    // Everything a data file can set, one "name=value" line each.
    QStringList document() const {
        QStringList out;
        // Banks 0 through 40, each giving its grid cells plus a name and enabled-flag line.
        for (int b = 0; b <= 40; ++b) {
            add_grid(out, QStringLiteral("convgrid%1").arg(b), bank(b));
            out << QStringLiteral("bank%1=%2,%3").arg(b).arg(g_bank_names[b], g_bank_enabled[b]);
        }
        add_grid(out, QStringLiteral("limgrid"), form->limgrid[0]);
        // Lists 0 through 7, each with its count and entries 0 through 50. The entry index comes
        // first: the file line "[LO-FREQ],7, 0" fills g_lockout_lists[0][7].
        for (int l = 0; l <= 7; ++l) {
            out << QStringLiteral("lo_count%1=%2").arg(l).arg(g_lo_freq_flags[l]);
            for (int e = 0; e <= 50; ++e)
                if (!g_lockout_lists[e][l].isEmpty())
                    out << QStringLiteral("lo%1,%2=%3").arg(l).arg(e).arg(g_lockout_lists[e][l]);
        }
        // These values are appended without names, so only their position in the list identifies
        // them, and the comparison is of the whole list.
        out << g_marine_flags << g_cb_flags << g_frs_flags
            << QStringLiteral("sr=%1,%2,%3,%4,%5,%6,%7")
                   .arg(g_sr3_field1)
                   .arg(g_sr3_field2)
                   .arg(g_sr3_field3)
                   .arg(g_sr6_field1)
                   .arg(g_sr7_field1)
                   .arg(g_stalk1_mask)
                   .arg(g_stalk2_mask)
            << g_search_limit_low << g_search_limit_high << g_search_limit_tag;
        for (const auto& field : g_search_ranges)
            for (const QString& cell : field)
                out << cell;
        for (const QString& address : g_web_addresses)
            out << address;
        return out;
    }
    // Opens through File > Open, with the file dialog scripted to answer with this path.
    void open(const QString& file) {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(file);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
    }
};

// A file full of data (A) and a small one (B): B opened after A gives what B
// gives on its own, and a New after A saves no lock-out record.
TEST_F(Reopen, FileOpenedAfterAnotherGivesTheSameDocument) {
    const QString full = path(QStringLiteral("full.hmf"));
    write_text(full, QStringLiteral("HM file V1.01 - full\r\n"
                                    "[C-BANK],0,Alpha,0\r\n"
                                    "[C-CHAN],1,\"145.50000\",\"TOWER\",\"FM\"\r\n"
                                    "[C-BANK],1,Beta,0\r\n"
                                    "[C-CHAN],4,\"446.00625\",\"PMR\",\"NFM\"\r\n"
                                    "[SR-MAR],%1\r\n"
                                    "[SR-3],1,2,3\r\n"
                                    "[STALK-1],0,7,0\r\n"
                                    "[LIMIT],0,150.000,151.000,\"Lim\"\r\n"
                                    "[LO-FREQS],2,0,0,0,0,0,0,1\r\n"
                                    "[LO-FREQ],0, 0,\"145.00000\"\r\n"
                                    "[LO-FREQ],0, 1,\"146.00000\"\r\n"
                                    "[LO-FREQ],7, 0,\"450.00000\"\r\n"
                                    "[WEBSITE],3,example.org,example.org\r\n"
                                    "[SRLIMIT],5,\"108.000\",\"136.000\",\"AIR\"\r\n")
                         .arg(QString(60, u'1')));
    const QString small = path(QStringLiteral("small.hmf"));
    write_text(small, QStringLiteral("HM file V1.01 - small\r\n"
                                     "[C-BANK],0,Zero,1\r\n"
                                     "[C-CHAN],3,\"118.10000\",\"AIR\"\r\n"));

    // The small file in the freshly started program gives the baseline document.
    open(small);
    const QStringList alone = document();
    ASSERT_TRUE(alone.contains(QStringLiteral("convgrid0(3,1)=118.10000")));

    open(full);
    // These two checks confirm that the full file really loaded its lock-outs, so the comparison
    // below can catch leftovers.
    ASSERT_EQ(g_lo_freq_flags[0], 2);
    ASSERT_EQ(g_lockout_lists[0][7], QStringLiteral("450.00000"));
    open(small);
    // Every value the full file set must be gone or back to what the small file alone gives.
    EXPECT_EQ(document(), alone);

    open(full);
    form->mnu_new_Click();
    const QString saved = save_copy(QStringLiteral("new.hmf"));
    // After New, the saved copy must contain no lock-out line at all.
    EXPECT_FALSE(read_text(saved).contains(QStringLiteral("[LO-FREQ")));
}
