// Bad data for the bank-array and temp-file converters: banks outside the
// tables, channel numbers outside them, start channels that are no number,
// control characters, quotes, line breaks and very long texts. Nothing may
// crash, write outside a table or break a temp-file line.

#include "directory_converters/bank_converters_fixture.h"

#include "directory_converters/bank_converters.h"

#include <QRegularExpression>

using testing_support::ScriptedDialogs;

namespace {

// Every cell of the bank arrays that holds something, as "field/channel/bank".
QStringList used_cells() {
    QStringList cells;
    for (size_t f = 0; f < g_channel_array.size(); ++f)
        for (size_t c = 0; c < g_channel_array[f].size(); ++c)
            for (size_t b = 0; b < g_channel_array[f][c].size(); ++b)
                if (!g_channel_array[f][c][b].isEmpty())
                    cells << QStringLiteral("%1/%2/%3").arg(f).arg(c).arg(b);
    return cells;
}

} // namespace

class BadDataTest : public BankConvertersTest {};

TEST_F(BadDataTest, BanksOutsideTheTablesTakeNothing) {
    ScriptedDialogs dialogs;
    open_as(250);
    frequency("155.00000", "a");
    talkgroup("1", "t");
    site_frequency("851.0125", "1", "d");
    window->check8[0]->setChecked(true);
    // No bank chosen yet: the window's own state until the user picks one.
    ASSERT_EQ(window->Combo7->currentIndex(), -1);
    dialogs.expect_message("1 frequency did not fit");
    window->maak_detemp250();
    dialogs.expect_message("1 site frequency and 1 talkgroup did not fit");
    window->site_channel_count = 0;
    window->create_site250();
    window->create_data250();
    dialogs.verify();
    // Past the last bank of the tables.
    g_bank_count = 50;
    window->option1[1]->setChecked(true);
    window->Text1->setText(QStringLiteral("Far"));
    bank_converters::banknames250(*window);
    window->Combo7->setCurrentIndex(45);
    ASSERT_EQ(window->Combo7->currentIndex(), 45);
    dialogs.expect_message("1 frequency did not fit");
    window->maak_detemp250();
    dialogs.expect_message("1 frequency did not fit");
    window->maak_detemp83();
    dialogs.verify();
    EXPECT_EQ(used_cells(), QStringList());
}

TEST_F(BadDataTest, ChannelNumbersOutsideTheTables) {
    ScriptedDialogs dialogs;
    open_as(250);
    window->Combo7->setCurrentIndex(0);
    set_system("LTR");
    for (const char* lcn : {"5000", "-3", "101", "abc", "99999999999999999999", "1e300", "100"})
        site_frequency("851.0125", lcn);
    dialogs.expect_message("6 site frequencies did not fit");
    window->site_channel_count = 0;
    window->create_site250();
    window->create_data250();
    dialogs.verify();
    // "abc" reads as channel 0; "100" lies inside the table but past the
    // bank's 50 channels.
    EXPECT_EQ(used_cells(), (QStringList{"1/0/0", "3/0/0"}));
}

TEST_F(BadDataTest, StartChannelsThatAreNoNumber) {
    ScriptedDialogs dialogs;
    // A start that is no number reads as 0; the search for a free channel
    // begins one after the start, so the row lands in channel 1 (after "7",
    // channel 8). One past the table stores nothing and says so. The
    // frequency (field 1) and its tag (field 2) land in bank 1.
    const struct {
        const char* start;
        QStringList cells;
        bool refused;
    } cases[] = {
        {"abc", {"1/1/1", "2/1/1"}, false}, {"-5", {"1/1/1", "2/1/1"}, false},
        {"1e9", {}, true},                  {"nan", {"1/1/1", "2/1/1"}, false},
        {"  7x", {"1/8/1", "2/8/1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        clear_tables();
        open_as(250);
        key_to(window->Combo7, 1);
        window->ListView3->clear();
        frequency("155.00000", "a");
        window->Text9->setText(QLatin1String(c.start));
        if (c.refused) dialogs.expect_message("1 frequency did not fit");
        window->maak_detemp250();
        dialogs.verify();
        EXPECT_EQ(used_cells(), c.cells);
        for (const QString& cell : c.cells)
            EXPECT_EQ(channel(cell.section('/', 0, 0).toInt(), cell.section('/', 1, 1).toInt(), 1),
                      cell.startsWith("1/") ? "155.00000" : "a");
        window->close();
        delete window.data();
    }
}

TEST_F(BadDataTest, LongTextsAndControlCharactersKeepTheTempFileWhole) {
    ScriptedDialogs dialogs;
    open_as(996, 1996);
    const QString huge(1 << 20, QLatin1Char('x'));
    QString nasty = QStringLiteral("a\"b\r\nc\x01\x1f,d\te");
    nasty += QChar(0x2603);
    frequency("155.00000", huge + nasty, nasty, nasty + " PL", nasty);
    frequency(nasty, nasty, huge, huge, huge);
    frequency("156.00000", "\"\"\"", "", "", "\n");
    window->Check5->setChecked(true);
    window->Check3->setChecked(true);
    window->build_groupienumbers250();
    window->maak_detemp330();
    set_system(nasty, huge, nasty);
    talkgroup(huge, nasty, huge, nasty, nasty);
    talkgroup(nasty, huge, nasty, huge, huge);
    int slot = 0;
    window->create_data330(slot);
    site_frequency(huge, nasty, "d", nasty);
    window->create_site330(0, nasty);
    const QRegularExpression whole(QStringLiteral(R"(^(C|T|CHN)(,"[^"]*")+$)"));
    for (const QString& line : temp_file())
        EXPECT_TRUE(whole.match(line).hasMatch()) << line.left(80).toStdString();
    EXPECT_EQ(temp_file().size(), 4);
}
