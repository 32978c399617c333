// A data file cut short (a full disk, a copy broken off) opened through
// File > Open: what it holds arrives, the message names what is missing, and
// a later Save asks where to write instead of putting the shortened document
// over the file.

#include "editor_fixture.h"
#include "support/file_bytes.h"

#include "core/reference_tables.h"

namespace {

using testing_support::file_bytes;
using testing_support::ScriptedDialogs;

const QString kWholeFile = QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf");

// The stored file up to (not including) `marker`, or `extra` bytes past it.
QByteArray cut_at(const char* marker, int extra = 0) {
    const QByteArray whole = file_bytes(kWholeFile);
    const qsizetype at = whole.indexOf(marker);
    EXPECT_GE(at, 0) << marker;
    return whole.left(at + extra);
}

// The same of a file that does not say it was written by this program (no
// "[MDL]" record): what its writer wrote after the cut cannot be told.
QByteArray cut_without_mdl(const char* marker, int extra = 0) {
    QByteArray bytes = cut_at(marker, extra);
    bytes.replace("[MDL],x2a\r\n", "");
    return bytes;
}

} // namespace

class CutFile : public EditorTest {
protected:
    QString write_cut(const QByteArray& bytes) {
        const QString file = path(QStringLiteral("cut.hmf"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return file;
    }
    // File > Open of `file`, expecting the box that holds `message` (none
    // when it is empty).
    void open_through_menu(const QString& file, const QString& message) {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(file);
        if (!message.isEmpty()) dialogs.expect_message(message);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
    }
    QString search_cell(int row, int col) const { return form->limgrid[0]->TextMatrix(row, col); }
};

TEST_F(CutFile, OpensWhatItHoldsAndNamesWhatIsMissing) {
    const QString banks_gone = QStringLiteral(
        "The file ends early: banks 02 to 39, the settings and the search banks are missing. "
        "Bank 01 may also lack channels after row 0.");
    const struct {
        const char* name;
        QByteArray bytes;
        QString message; // "" for a file that opens whole
        // Cells: bank 1 row 1, bank 2 row 50, bank 39 row 3, search bank 00.
        QStringList cells;
        QString bank2_name;
    } cases[] = {
        {"cut at a line end in the banks",
         cut_at("[C-BANK],2,"),
         banks_gone,
         {"156.80000", "", "", ""},
         "Bank 2"},
        {"cut inside a bank line",
         cut_at("[C-BANK],2,", 14),
         banks_gone,
         {"156.80000", "", "", ""},
         "Bank 2"},
        {"cut inside the settings",
         cut_at("[SR-4],", 10),
         "The file ends early: part of the settings and the search banks are missing.",
         {"156.80000", "446.09375", "1296.00000", ""},
         "PMR 446"},
        {"cut at a line end in the search banks",
         cut_at("[SRLIMIT],2,"),
         "The file ends early: search banks 01 to 39 are missing.",
         {"156.80000", "446.09375", "1296.00000", "108.00000"},
         "PMR 446"},
        // What comes before the half-written record arrives, and the box
        // names the channel that was left out.
        {"cut inside a channel record",
         cut_at("\"GUARD\"", 3),
         "The file ends early: its last line stops part-way, so the channel on it (bank 00, row "
         "1) was left out. Banks 01 to 39, the settings and the search banks are missing. Bank "
         "00 may also lack channels after row 1.",
         {"", "", "", ""},
         "Bank 2"},
        {"cut inside the last bank's channel",
         cut_at("\"LAST\"", 3),
         "The file ends early: its last line stops part-way, so the channel on it (bank 39, row "
         "2) was left out. The settings and the search banks are missing. Bank 39 may also lack "
         "channels after row 2.",
         {"156.80000", "446.09375", "", ""},
         "PMR 446"},
        {"cut inside the last search-bank row",
         cut_at("[SRLIMIT],40,", 6),
         "The file ends early: search bank 39 is missing.",
         {"156.80000", "446.09375", "1296.00000", "108.00000"},
         "PMR 446"},
        // Of a file without "[MDL]", the record on the line it stops inside
        // is left out whole, and the box says which it was.
        {"without [MDL], cut inside its last channel",
         cut_without_mdl("[C-CHAN],50,\"446.09375\"", 20),
         "The file ends early: its last line stops part-way, so the channel on it (bank 02, "
         "row 49) was left out.",
         {"156.80000", "", "", ""},
         "PMR 446"},
        {"without [MDL], cut inside a bank line",
         cut_without_mdl("[C-BANK],3,", 14),
         "The file ends early: its last line stops part-way, so the record on it was left out: "
         "[C-BANK],3,Ban.",
         {"156.80000", "446.09375", "", ""},
         "PMR 446"},
        // A whole file whose last line lost only its line end opens as it is.
        {"whole but for its last line end",
         file_bytes(kWholeFile).chopped(2),
         "",
         {"156.80000", "446.09375", "1296.00000", "108.00000"},
         "PMR 446"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write_cut(c.bytes);
        open_through_menu(file, c.message);
        EXPECT_EQ((QStringList{freq(1, 1), freq(2, 50), freq(39, 3), search_cell(1, 1)}), c.cells);
        EXPECT_EQ(g_bank_names[2], c.bank2_name);
        // Only a whole file stays the document's file for a Save.
        EXPECT_EQ(g_file_name, c.message.isEmpty() ? file : QString());
        EXPECT_EQ(file_bytes(file), c.bytes) << "opening writes nothing into the file";
    }
}

// The settings record the file stops inside is not read: its values would be
// cut too.
TEST_F(CutFile, TheLineItStopsInsideIsNotRead) {
    g_sr4_field2 = 9;
    const QByteArray bytes = cut_at("[SR-4],", 10); // "[SR-4],4,2"
    open_through_menu(write_cut(bytes),
                      "The file ends early: part of the settings and the search banks are "
                      "missing.");
    EXPECT_EQ(g_sr3_field2, 255) << "the line before it is read";
    EXPECT_NE(g_sr4_field2, 2) << "a value cut from 255 to 2 never arrives";
}

// After a cut file was opened, Save asks for a name: the file keeps what it
// holds, and the document goes where the user says.
TEST_F(CutFile, SaveAsksForANameAndLeavesTheCutFileAsItIs) {
    const QByteArray bytes = cut_at("[C-BANK],2,");
    const QString file = write_cut(bytes);
    open_through_menu(file, QStringLiteral("The file ends early: banks 02 to 39"));
    EXPECT_TRUE(g_file_name.isEmpty());

    put(0, 20, QStringLiteral("145.50000"), QStringLiteral("NEW"));
    const QString elsewhere = path(QStringLiteral("mended.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(elsewhere);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save"))));
    }
    EXPECT_EQ(file_bytes(file), bytes);
    const QByteArray saved = file_bytes(elsewhere);
    EXPECT_TRUE(saved.contains("[C-CHAN],20,\"145.50000\",\"NEW\""));
    EXPECT_TRUE(saved.contains("[C-CHAN],1,\"156.80000\",\"CH16\""));
    EXPECT_EQ(g_file_name, elsewhere);
}
