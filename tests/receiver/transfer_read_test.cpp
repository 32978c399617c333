// Reading the receiver through the real transfer window, F5 and the simulated
// receiver: the wire sequence, the grids it fills, and what goes wrong.

#include "receiver/transfer_fixture.h"
#include "support/event_wait.h"

#include "receiver/dv1_codec_state.h"

#include <QDateTime>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

const char* const kQueries[] = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                "PC", "NC", "OT", "AC", "RG", "PC", "NM", "TS"};

QString col_text(FlexGrid* grid, int row, const char* caption) {
    const int col = caption[0] == '#' ? QString::fromLatin1(caption + 1).toInt()
                                      : gridedit::g_get_colnum(grid, QString::fromLatin1(caption));
    return grid->TextMatrix(row, col);
}

} // namespace

TEST_F(TransferTest, ReadSendsTheWireSequence) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"));
    rx.set_clock(QDateTime::currentDateTime());
    Choice choice;
    choice.search = true;
    // The exact sequence is the one a receiver that answers within the
    // read's own pauses and guards sees: on the fast test clock the polled
    // steps still wait their real length for an answer, and the guards keep
    // their room, so a busy machine neither sets the clock nor asks again.
    read(choice);
    const QStringList wire = rx.wire_log();
    QStringList expected = {"AG000\r\n",  "VFA\r\n",  "LT00\r\n",   "BK99\r\n",
                            "DJ0\r\n",    "RE0\r\n",  "LC0\r\n",    "WI\r\n",
                            "TK STP\r\n", "DT\r\n",   "VR\r\n",     "VR\r\n",
                            "LC0\r\n",    "MW00\r\n", "MR0000\r\n", "MA0000\r\n"};
    for (const char* q : kQueries)
        expected << QString::fromLatin1(q) + QStringLiteral("\r\n");
    expected << "MR0001\r\n"
             << "MA0001\r\n";
    ASSERT_GE(wire.size(), expected.size());
    EXPECT_EQ(wire.mid(0, expected.size()), expected);
    // 51 recalls per bank, "MA" only after a 3-character reply (channel 50
    // answers "ERR").
    EXPECT_EQ(wire.filter(QRegularExpression(QStringLiteral("^MR00"))).size(), 51);
    EXPECT_EQ(wire.filter(QRegularExpression(QStringLiteral("^MA00"))).size(), 50);
    EXPECT_FALSE(wire.contains(QStringLiteral("MA0050\r\n")));
    // Search banks with CR alone, then the end.
    const int sr = static_cast<int>(wire.indexOf(QStringLiteral("SR00\r")));
    ASSERT_GT(sr, 0);
    EXPECT_EQ(wire.mid(sr, 4), (QStringList{"SR00\r", "SS00\r", "IF\r", "AT\r"}));
    EXPECT_EQ(wire.filter(QRegularExpression(QStringLiteral("^SR\\d\\d\\r$"))).size(), 40);
    EXPECT_EQ(wire.mid(wire.size() - 3), (QStringList{"VFA\r", "AG5\r\n", "EX\r\n"}));
    EXPECT_TRUE(rx.clock_set().isEmpty()); // the receiver's year is right
}

TEST_F(TransferTest, AnotherYearSetsTheReceiversClock) {
    rx.set_clock(QDateTime::currentDateTime().addYears(-3));
    read(Choice{});
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd"));
    EXPECT_TRUE(rx.clock_set().startsWith(QStringLiteral("DT") + now))
        << rx.clock_set().toStdString();
    const QStringList wire = rx.wire_log();
    EXPECT_EQ(wire.indexOf(rx.clock_set() + QStringLiteral("\r\n")),
              wire.indexOf(QStringLiteral("DT\r\n")) + 1);
}

TEST_F(TransferTest, ReadFillsTheTickedBanksCellForCell) {
    rx.set_model_name(QStringLiteral("AOR AR-DV3"));
    rx.seed_bank_name(2, QStringLiteral("Repeaters"));
    rx.seed_channel(2, 0, QStringLiteral("RF0145.50000 MP1 MD0F0 ST012.50 SH000.00 TTCtcss"),
                    {{"CI", "1"}, {"CN", "5"}, {"IF", "3"}, {"AT", "0"}});
    rx.seed_channel(2, 2, QStringLiteral("RF0146.00000 MP0 MD0F0 ST012.50 SH000.00 TTDcs"),
                    {{"DI", "1"}, {"DS", "023"}, {"SQ", "2"}});
    rx.seed_channel(2, 3, QStringLiteral("RF0118.10000 MP0 MD0F1 ST008.33 SH000.00 TTTower"),
                    {{"IF", "1"}});
    rx.seed_channel(2, 5, QStringLiteral("RF0440.00000 MP0 MD070 ST012.50 SH000.00 TTDmr"),
                    {{"OT", "2"}, {"CC", "07"}, {"CM", "1"}});
    rx.seed_channel(2, 6, QStringLiteral("RF0851.00000 MP0 MD050 ST012.50 SH000.00 TTP25"),
                    {{"PC", "293"}});
    rx.seed_channel(2, 9, QStringLiteral("RF0390.00000 MP0 MD080 ST025.00 SH000.00 TTTetra"),
                    {{"TS", "3"}});
    rx.seed_channel(1, 0, QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTUnticked"));
    Choice choice;
    choice.ticked = {2};
    read(choice);

    FlexGrid* g = bank(2);
    struct Case {
        int row;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {1, "#1", "0145.50000"},
        {1, "Alpha Tag", "Ctcss"},
        {1, "Mode", "FM"},
        {1, "SQ Mode", "CTCSS"},
        {1, "CTCSS", "74.4"},
        {1, "IF Bandwidth", "15 kHz"},
        {1, "Pass", "On"},
        {1, "Attenuator", "RF Amp"},
        {1, "Step", "012.50"},
        {2, "#1", ""},
        {3, "SQ Mode", "DCS"},
        {3, "DCS", "023"},
        {3, "Squelch", "Level"},
        {4, "Mode", "AM"},
        {4, "IF Bandwidth", "8 kHz"},
        {5, "#1", ""},
        {6, "Mode", "DMR"},
        {6, "DMR Slot", "1"},
        {6, "DMR Color", "07"},
        {7, "Mode", "P-25"},
        {7, "P25NAC", "293"},
        {10, "Mode", "TETRA-DM"},
        {10, "Tetra Slot", "3"},
        {10, "Alpha Tag", "Tetra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(col_text(g, c.row, c.caption), QString::fromLatin1(c.text))
            << c.row << " " << c.caption;
    EXPECT_EQ(g_bank_names[2], QStringLiteral("Repeaters"));
    EXPECT_EQ(bank(1)->TextMatrix(1, 1), QString()); // not ticked, not read
    EXPECT_EQ(g_sub_model, 1);
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(form->TabStrip1->currentIndex(), 0);
    EXPECT_EQ(g_current_bank, 0);
}

TEST_F(TransferTest, AnArDv1ShowsNoAttenuator) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"),
                    {{"AT", "2"}});
    read(Choice{});
    EXPECT_EQ(col_text(bank(0), 1, "Attenuator"), QStringLiteral("n/a"));
    EXPECT_EQ(g_sub_model, 0);
}

TEST_F(TransferTest, SearchBanksAloneReadNoMemoryBank) {
    rx.seed_search_bank(3, QStringLiteral("SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir"),
                        {{"IF", "2"}, {"AT", "2"}});
    Choice choice;
    choice.banks = false;
    choice.search = true;
    choice.ticked = {};
    read(choice);
    EXPECT_TRUE(rx.commands().filter(QRegularExpression(QStringLiteral("^M[RW]"))).isEmpty());
    FlexGrid* lim = form->limgrid[0];
    EXPECT_EQ(lim->TextMatrix(4, 1), QStringLiteral("0118.00000"));
    EXPECT_EQ(lim->TextMatrix(4, 6), QStringLiteral("5.5 kHz")); // "IF2*** " counts
    EXPECT_EQ(lim->TextMatrix(4, 7), QStringLiteral("-10 dB"));
    EXPECT_EQ(col_text(lim, 4, "Alpha Tag"), QStringLiteral("Air"));
}

TEST_F(TransferTest, RepliesSplitLateOrNoisyStillFillTheGrid) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"),
                    {{"CN", "5"}, {"CI", "1"}});
    rx.seed_channel(0, 1, QStringLiteral("RF0146.50000 MP0 MD0F1 ST012.50 SH000.00 TTTwo"),
                    {{"IF", "1"}});
    // The pauses run on the test clock, as the link's own limits do: 60, 30
    // and 200 ms of a real line, the last well under the 3 s collector.
    rx.add_fault({FaultKind::SplitCrLf, QStringLiteral("MR0000"), 1, platform::scaled_ms(60)});
    rx.add_fault({FaultKind::Split, QStringLiteral("MA0000"), 1, platform::scaled_ms(30)});
    rx.add_fault({FaultKind::Garbage, QStringLiteral("CN"), 1, 0});
    rx.add_fault({FaultKind::Delay, QStringLiteral("MR0001"), 1, platform::scaled_ms(200)});
    rx.add_fault({FaultKind::WrongLength, QStringLiteral("MA0002"), 1, 0}); // an empty channel's
    read(Choice{});
    EXPECT_EQ(col_text(bank(0), 1, "#1"), QStringLiteral("0145.50000"));
    EXPECT_EQ(col_text(bank(0), 1, "CTCSS"), QStringLiteral("74.4"));
    EXPECT_EQ(col_text(bank(0), 2, "IF Bandwidth"), QStringLiteral("8 kHz"));
    EXPECT_EQ(col_text(bank(0), 3, "#1"), QString());
}

TEST_F(TransferTest, SilenceEndsWithTheStoppedAnsweringMessageAndTheEndSequence) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx.add_fault({FaultKind::Silence, QStringLiteral("MA"), -1, 0});
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"));
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        return drive(w, Choice{}, [](frm_com_aor* win) { return !win->running(); });
    });
    // The receiver answered the start and the recall: it stopped answering.
    dialogs.expect_message(QStringLiteral(
        "Error, the receiver stopped answering (switched off, or its cable came loose)."));
    press(Qt::Key_F5);
    dialogs.verify();
    // The unanswered "MA" was asked a few times (from its recall), not once.
    const int tries = static_cast<int>(rx.commands().count(QStringLiteral("MA0000")));
    EXPECT_GE(tries, 2);
    EXPECT_LE(tries, 5);
    EXPECT_EQ(rx.commands().mid(rx.commands().size() - 3), (QStringList{"VFA", "AG5", "EX"}));
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QString());
}

TEST_F(TransferTest, AVanishingPortEndsTheReadWithAMessage) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"));
    rx.add_fault({FaultKind::Vanish, QStringLiteral("SR05"), 1, 0});
    Choice choice;
    choice.search = true;
    EndedStatus status;
    expect_transfer_to_end(QStringLiteral("Download from Scanner"), choice, status);
    // One box that names the lost port; neither the retry limit's nor the
    // no-reply timer's box follows it.
    dialogs.expect_message(QStringLiteral("Error, the port usb/com3 has gone: the receiver was "
                                          "disconnected or switched off."));
    press(Qt::Key_F5);
    dialogs.verify();
    EXPECT_TRUE(status.text.startsWith(QStringLiteral("Error, the port usb/com3 has gone")))
        << status.text.toStdString();
    EXPECT_EQ(col_text(bank(0), 1, "#1"), QStringLiteral("0145.50000")); // banks parsed before
}
