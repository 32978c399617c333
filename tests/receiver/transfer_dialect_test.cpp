// Reading through F5 against receivers that answer in each of the forms
// receivers differ in: the recall acknowledged "*" or "1"/"0",
// "LQ" answered with the notch ("LSn") or the level squelch ("LQnn"), values
// with hex letters (a NAC "F7E"), acknowledgements "OK", "ACK", "*" or an
// empty line; for the AR-DV1 and the AR-DV3. A full read
// gives the seeded grid cell for cell and follows the read sequence command
// for command; a read with printable noise on 30 % of its replies ends with
// every row right or names what it misses; a write reads back as written.

#include "receiver/transfer_fixture.h"

#include "core/model_state.h"
#include "receiver/dv1_codec_state.h"

#include <QRegularExpression>
#include <QScreen>

#include <map>
#include <ostream>

using testing_support::SimulatedReceiver;
using Recall = SimulatedReceiver::Recall;
using LevelQuery = SimulatedReceiver::LevelQuery;

namespace {

const char* const kDialectQueries[] = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                       "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                       "PC", "NC", "OT", "AC", "RG", "PC", "NM", "TS"};

struct DialectCase {
    const char* name;
    const char* model; // what "WI" answers
    int sub_model;
    SimulatedReceiver::Dialect dialect;
    const char* nac; // the P-25 channel's NAC
};

std::ostream& operator<<(std::ostream& out, const DialectCase& c) {
    return out << c.name;
}

const DialectCase kDialectCases[] = {
    {"Dv1StarNotch", "AOR AR-DV1", 0, {Recall::Star, LevelQuery::Notch}, "293"},
    {"Dv3StarNotch", "AOR AR-DV3", 1, {Recall::Star, LevelQuery::Notch}, "293"},
    {"Dv1DigitRecallHexNac", "AOR AR-DV1", 0, {Recall::Digit, LevelQuery::Notch}, "F7E"},
    {"Dv3DigitRecallHexNac", "AOR AR-DV3", 1, {Recall::Digit, LevelQuery::Notch}, "F7E"},
    {"Dv1LevelSquelchHexNac", "AOR AR-DV1", 0, {Recall::Star, LevelQuery::LevelSquelch}, "F7E"},
    {"Dv3LevelSquelchHexNac", "AOR AR-DV3", 1, {Recall::Star, LevelQuery::LevelSquelch}, "F7E"},
    {"Dv1DigitLevelSquelch", "AOR AR-DV1", 0, {Recall::Digit, LevelQuery::LevelSquelch}, "0A9"},
    {"Dv3DigitLevelSquelch", "AOR AR-DV3", 1, {Recall::Digit, LevelQuery::LevelSquelch}, "0A9"},
    // Acknowledgements other than "OK": another word, the recall's "*", an
    // empty line.
    {"Dv1AckWord",
     "AOR AR-DV1",
     0,
     {Recall::Star, LevelQuery::Notch, QStringLiteral("ACK")},
     "293"},
    {"Dv3AckStar", "AOR AR-DV3", 1, {Recall::Digit, LevelQuery::Notch, QStringLiteral("*")}, "F7E"},
    {"Dv1AckEmptyLine",
     "AOR AR-DV1",
     0,
     {Recall::Star, LevelQuery::LevelSquelch, QString()},
     "0A9"},
    {"Dv3AckEmptyLine", "AOR AR-DV3", 1, {Recall::Digit, LevelQuery::Notch, QString()}, "293"},
};

// One channel of the seeded image: what the receiver holds and the cells the
// read must give (every other cell of the row stays empty).
struct SeededChannel {
    int bank;
    int channel;
    QString fields;
    std::map<QString, QString> settings;
    std::map<QString, QString> cells;
};

// Settings every seeded channel carries, so each cell it gives is known.
const std::map<QString, QString>& base_settings() {
    static const std::map<QString, QString> base = {
        {"IF", "1"}, {"AT", "1"},   {"RG", "012"}, {"AC", "0"},   {"NR", "0"}, {"LS", "0"},
        {"SQ", "0"}, {"VQ", "0"},   {"OF", "+00"}, {"DS", "000"}, {"CN", "0"}, {"CI", "0"},
        {"DI", "0"}, {"CM", "1"},   {"CC", "00"},  {"OT", "0"},   {"TS", "0"}, {"NC", "00"},
        {"NM", "0"}, {"PC", "000"}, {"LQ", "07"},
    };
    return base;
}

std::vector<SeededChannel> seeded_image(const DialectCase& c) {
    const bool notch = c.dialect.level_query == LevelQuery::Notch;
    const QString attenuator_0dB =
        c.sub_model == 0 ? QStringLiteral("n/a") : QStringLiteral("0 dB");
    const QString attenuator_10dB =
        c.sub_model == 0 ? QStringLiteral("n/a") : QStringLiteral("-10 dB");
    // Cells that every seeded channel shows from the base settings.
    const auto common = [&](std::map<QString, QString> cells) {
        cells.emplace("Step", "012.50");
        cells.emplace("Squelch", "Auto");
        cells.emplace("AGC", "Fast");
        cells.emplace("Attenuator", attenuator_0dB);
        cells.emplace("RF Gain", "012");
        cells.emplace("NR", "Off");
        cells.emplace("Offset", "None");
        if (notch) cells.emplace("Notch", "Off");
        return cells;
    };
    std::vector<SeededChannel> image = {
        {0,
         0,
         "RF0145.50000 MP1 MD0F0 ST012.50 SH000.00 TTCtcss",
         {{"CI", "1"}, {"CN", "5"}, {"IF", "3"}, {"LS", "3"}, {"NR", "2"}, {"AC", "2"}},
         {{"Frequency", "0145.50000"},
          {"Alpha Tag", "Ctcss"},
          {"Mode", "FM"},
          {"Pass", "On"},
          {"SQ Mode", "CTCSS"},
          {"CTCSS", "74.4"},
          {"IF Bandwidth", "15 kHz"},
          {"NR", "Medium"},
          {"AGC", "Slow"},
          {"Notch", notch ? "High" : ""}}},
        {0,
         2,
         "RF0146.00000 MP0 MD0F0 ST012.50 SH000.00 TTDcs",
         {{"DI", "1"}, {"DS", "023"}, {"SQ", "2"}, {"VQ", "1"}, {"AT", "2"}},
         {{"Frequency", "0146.00000"},
          {"Alpha Tag", "Dcs"},
          {"Mode", "FM"},
          {"SQ Mode", "DCS"},
          {"DCS", "023"},
          {"IF Bandwidth", "100 kHz"},
          {"Squelch", "Level"},
          {"Voice Sql", "On"},
          {"Attenuator", attenuator_10dB}}},
        {0,
         49,
         "RF0118.10000 MP0 MD0F1 ST008.33 SH000.00 TTTower",
         {{"IF", "1"}, {"OF", "+05"}},
         {{"Frequency", "0118.10000"},
          {"Alpha Tag", "Tower"},
          {"Mode", "AM"},
          {"Step", "008.33"},
          {"IF Bandwidth", "8 kHz"},
          {"Offset", "+05: +" + g_offset_presets[5]}}},
        {1,
         5,
         "RF0440.00000 MP0 MD070 ST012.50 SH000.00 TTDmr",
         {{"OT", "2"}, {"CC", "07"}, {"CM", "1"}},
         {{"Frequency", "0440.00000"},
          {"Alpha Tag", "Dmr"},
          {"Mode", "DMR"},
          {"DMR Slot", "1"},
          {"DMR Color", "07"}}},
        {1,
         6,
         "RF0851.01250 MP0 MD050 ST012.50 SH000.00 TTP25",
         {{"PC", QString::fromLatin1(c.nac)}},
         {{"Frequency", "0851.01250"},
          {"Alpha Tag", "P25"},
          {"Mode", "P-25"},
          {"P25NAC", QString::fromLatin1(c.nac)}}},
        {39,
         9,
         "RF0390.00000 MP0 MD080 ST025.00 SH000.00 TTTetra",
         {{"TS", "3"}},
         {{"Frequency", "0390.00000"},
          {"Alpha Tag", "Tetra"},
          {"Mode", "TETRA-DM"},
          {"Step", "025.00"},
          {"Tetra Slot", "3"}}},
    };
    for (SeededChannel& s : image) {
        for (const auto& [code, value] : base_settings())
            s.settings.emplace(code, value);
        s.cells = common(s.cells);
        for (auto it = s.cells.begin(); it != s.cells.end();)
            it = it->second.isEmpty() ? s.cells.erase(it) : std::next(it);
    }
    return image;
}

} // namespace

class TransferDialectTest : public TransferTest, public ::testing::WithParamInterface<DialectCase> {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        rx.set_model_name(QString::fromLatin1(GetParam().model));
        rx.set_dialect(GetParam().dialect);
    }

    void seed(const std::vector<SeededChannel>& image) {
        for (const SeededChannel& s : image)
            rx.seed_channel(s.bank, s.channel, s.fields, s.settings);
        rx.seed_bank_name(1, QStringLiteral("Digital"));
        rx.seed_search_bank(3, QStringLiteral("SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir"),
                            {{"IF", "2"}, {"AT", "2"}});
    }

    // The read sequence for the ticked banks of the seeded receiver: per bank
    // its name, then per channel the recall, "MA" after a 3-character reply
    // and the 24 queries unless "MA" came back with 13 characters.
    QStringList expected_read(const std::vector<int>& banks) const {
        const bool digit = GetParam().dialect.recall == Recall::Digit;
        QStringList wire;
        for (int b : banks) {
            const QString bb = QString::number(b).rightJustified(2, QLatin1Char('0'));
            wire << QStringLiteral("MW") + bb + QStringLiteral("\r\n");
            for (int ch = 0; ch <= 50; ++ch) {
                const QString key = bb + QString::number(ch).rightJustified(2, QLatin1Char('0'));
                wire << QStringLiteral("MR") + key + QStringLiteral("\r\n");
                const bool exists = ch < 50;
                if (!exists && !digit) continue; // "ERR": 5 characters
                wire << QStringLiteral("MA") + key + QStringLiteral("\r\n");
                if (exists && rx.channel(b, ch).empty()) continue; // "MXbbcc --- ": 13
                for (const char* q : kDialectQueries)
                    wire << QString::fromLatin1(q) + QStringLiteral("\r\n");
            }
        }
        for (int s = 0; s < 40; ++s) {
            const QString nn = QString::number(s).rightJustified(2, QLatin1Char('0'));
            wire << QStringLiteral("SR") + nn + QStringLiteral("\r")
                 << QStringLiteral("SS") + nn + QStringLiteral("\r") << QStringLiteral("IF\r")
                 << QStringLiteral("AT\r");
        }
        wire << QStringLiteral("VFA\r") << QStringLiteral("AG5\r\n") << QStringLiteral("EX\r\n");
        return wire;
    }

    // Every cell of every row of bank `b`: the seeded channels' cells, empty
    // elsewhere. Channels in `missing` ("bank/cc") may instead be empty.
    void expect_bank(int b, const std::vector<SeededChannel>& image,
                     const QStringList& missing = {}) {
        FlexGrid* g = bank(b);
        for (int row = 1; row <= 50; ++row) {
            std::map<QString, QString> want;
            for (const SeededChannel& s : image)
                if (s.bank == b && s.channel == row - 1) want = s.cells;
            const QString unit = QString::number(b) + QLatin1Char('/') +
                                 QString::number(row - 1).rightJustified(2, QLatin1Char('0'));
            const bool may_be_missing = missing.contains(unit);
            bool row_empty = true;
            for (int col = 1; col < g->Cols(); ++col)
                row_empty = row_empty && g->TextMatrix(row, col).isEmpty();
            if (may_be_missing && row_empty) continue;
            for (int col = 1; col < g->Cols(); ++col) {
                const QString caption = g->TextMatrix(0, col);
                const auto it = want.find(col == 1 ? QStringLiteral("Frequency") : caption);
                const QString expected = it == want.end() ? QString() : it->second;
                EXPECT_EQ(g->TextMatrix(row, col), expected)
                    << "bank " << b << " row " << row << " " << caption.toStdString();
            }
        }
    }

    // The banks that hold the image, an empty one between them and the
    // last, and the search banks: every path of the read, without the
    // thousands of round trips of the empty banks.
    void tick_the_image(Choice& choice) const {
        choice.search = true;
        choice.ticked = {0, 1, 2, 38, 39};
    }
};

TEST_P(TransferDialectTest, AFullReadGivesTheSeededGridAndFollowsTheReadSequence) {
    const std::vector<SeededChannel> image = seeded_image(GetParam());
    seed(image);
    Choice choice;
    tick_the_image(choice);
    read(choice);

    for (int b = 0; b < 40; ++b)
        expect_bank(b, image);
    EXPECT_EQ(g_bank_names[1], QStringLiteral("Digital"));
    EXPECT_EQ(g_sub_model, GetParam().sub_model);
    FlexGrid* lim = form->limgrid[0];
    EXPECT_EQ(lim->TextMatrix(4, 1), QStringLiteral("0118.00000"));
    EXPECT_EQ(lim->TextMatrix(4, 6), QStringLiteral("5.5 kHz"));

    // From the first bank name on, command for command.
    const QStringList wire = rx.wire_log();
    const int from = static_cast<int>(wire.indexOf(QStringLiteral("MW00\r\n")));
    ASSERT_GT(from, 0);
    const QStringList expected = expected_read(choice.ticked);
    // A command sent again straight after itself is the read asking once
    // more for a reply that came later than its (test-clock) pause allows,
    // as a loaded machine makes it do: the sequence is that of the commands
    // without such repeats. The read sequence itself never repeats a command
    // back to back.
    QStringList got;
    for (const QString& command : wire.mid(from))
        if (got.isEmpty() || got.last() != command) got << command;
    for (int i = 1; i < expected.size(); ++i)
        ASSERT_NE(expected[i], expected[i - 1]) << i;
    EXPECT_EQ(got.size(), expected.size());
    for (int i = 0; i < std::min(got.size(), expected.size()); ++i)
        if (got[i] != expected[i]) {
            ADD_FAILURE() << "command " << i << ": " << got[i].toStdString() << " where "
                          << expected[i].toStdString() << " was due";
            break;
        }
}

TEST_P(TransferDialectTest, ANoisyReadEndsWithEveryRowRightOrNamesWhatIsMissing) {
    const std::vector<SeededChannel> image = seeded_image(GetParam());
    seed(image);
    QStringList read_commands = {"MW", "MR", "MA", "SR", "SS"};
    for (const char* q : kDialectQueries)
        read_commands << QString::fromLatin1(q);
    rx.set_noise(30, 36u + static_cast<unsigned>(GetParam().sub_model), read_commands);
    Choice choice;
    choice.search = true;
    choice.ticked = {0, 1, 39};
    QString status;
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        drive(w, choice, [](frm_com_aor* win) { return !win->isVisible() || !win->running(); });
        status = window->Label2->text();
        const QString failure = window->failure();
        if (!failure.isEmpty()) window->close();
        return 0;
    });
    // A read that misses something says so in one box (whether it does
    // depends on where the noise falls); one that misses nothing closes
    // itself. Any other question goes to the script, which has none.
    int boxes = 0;
    const platform::DialogResponder scripted = platform::set_dialog_responder({});
    platform::set_dialog_responder([&](const platform::DialogQuestion& q) {
        if (q.kind != platform::DialogQuestion::Kind::Message) return scripted(q);
        ++boxes;
        EXPECT_TRUE(q.prompt.startsWith(QStringLiteral("Error, the read is incomplete: no "
                                                       "clear reply came for ")))
            << q.prompt.toStdString();
        platform::DialogAnswer answer;
        answer.code = platform::kAnswerOk;
        return answer;
    });
    press(Qt::Key_F5);
    platform::set_dialog_responder(scripted);
    dialogs.verify();
    EXPECT_LE(boxes, 1);
    const bool failed = boxes > 0;
    EXPECT_GT(rx.noise_count(), 20);
    RecordProperty("read_outcome", status.toStdString());

    // What the message names; everything else is right to the cell.
    QStringList missing;
    if (failed) {
        const QRegularExpression unit(QStringLiteral("\\b(\\d{1,2}/\\d\\d)\\b"));
        for (auto m = unit.globalMatch(status); m.hasNext();)
            missing << m.next().captured(1);
        EXPECT_FALSE(status.contains(QStringLiteral(" more"))) << status.toStdString();
        // A search bank is given up only when one of its steps had its
        // tries, so the search banks are lost at no more than the channels'
        // rate: a few of 40, not a third of them.
        const QRegularExpression banks(QStringLiteral("search banks ([0-9, ]+)"));
        const QRegularExpressionMatch lost = banks.match(status);
        if (lost.hasMatch()) {
            EXPECT_LE(lost.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 4)
                << status.toStdString();
        }
    } else {
        EXPECT_FALSE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
    }
    for (int b : choice.ticked)
        expect_bank(b, image, missing);
    if (!status.contains(QStringLiteral("search banks"))) {
        EXPECT_EQ(form->limgrid[0]->TextMatrix(4, 6), QStringLiteral("5.5 kHz"));
    }
    if (!status.contains(QStringLiteral("names of banks"))) {
        EXPECT_EQ(g_bank_names[1], QStringLiteral("Digital"));
    }
}

TEST_P(TransferDialectTest, AWriteReadsBackAsWritten) {
    const bool notch = GetParam().dialect.level_query == LevelQuery::Notch;
    FlexGrid* g = bank(0);
    struct Cell {
        int row;
        const char* caption;
        QString text;
    };
    const Cell cells[] = {
        {1, "Frequency", "145.5"},
        {1, "Alpha Tag", "Repeater"},
        {1, "Mode", "FM"},
        {1, "SQ Mode", "CTCSS"},
        {1, "CTCSS", "77.0"},
        {1, "IF Bandwidth", "15 kHz"},
        {1, "Squelch", "Level"},
        {1, "Notch", "High"},
        {1, "NR", "Low"},
        {1, "AGC", "Slow"},
        {1, "Pass", "On"},
        {1, "Offset", "None"},
        {1, "Attenuator", "-10 dB"},
        {3, "Frequency", "118.1"},
        {3, "Mode", "AM"},
        {3, "IF Bandwidth", "8 kHz"},
        {4, "Frequency", "440.1"},
        {4, "Mode", "DMR"},
        {4, "DMR Slot", "2"},
        {4, "DMR Color", "12"},
        {5, "Frequency", "851.0125"},
        {5, "Mode", "P-25"},
        {5, "P25NAC", QString::fromLatin1(GetParam().nac)},
        {6, "Frequency", "390.0"},
        {6, "Mode", "TETRA-DM"},
        {6, "Tetra Slot", "2"},
    };
    for (const Cell& c : cells) {
        const int at = QLatin1String(c.caption) == QLatin1String("Frequency")
                           ? 1
                           : gridedit::g_get_colnum(g, QString::fromLatin1(c.caption));
        ASSERT_GT(at, 0) << c.caption;
        g->setTextMatrix(c.row, at, c.text);
    }
    // A search range among empty ones: the write selects it, sets it and
    // deletes the others, each step acknowledged in the dialect's way.
    FlexGrid* lim = form->limgrid[0];
    const Cell ranges[] = {
        {2, "Start Frequency", "118"}, {2, "Stop Frequency", "137"},
        {2, "Alpha Tag", "Air"},       {2, "Mode", "AM"},
        {2, "IF Bandwidth", "8 kHz"},
    };
    for (const Cell& c : ranges) {
        const int at = gridedit::g_get_colnum(lim, QString::fromLatin1(c.caption));
        ASSERT_GT(at, 0) << c.caption;
        lim->setTextMatrix(c.row, at, c.text);
    }
    Choice with_search;
    with_search.search = true;
    write(with_search);
    EXPECT_TRUE(rx.search_bank(0).empty());
    EXPECT_FALSE(rx.search_bank(1).empty());
    EXPECT_TRUE(rx.search_bank(2).empty());
    const std::vector<QStringList> sent = rows_of(g, 1, 6);
    const std::vector<QStringList> sent_ranges = rows_of(lim, 1, 3);
    rx.clear_log();
    g_doc_modified = 0;
    for (int c = 1; c < lim->Cols(); ++c)
        lim->setTextMatrix(2, c, QString());
    read(with_search);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < lim->Cols(); ++c) {
            const QString was = sent_ranges[static_cast<size_t>(r - 1)][c];
            const QString now = lim->TextMatrix(r, c);
            const QString caption = lim->TextMatrix(0, c);
            if (r != 2) {
                EXPECT_EQ(now, QString()) << r << " " << caption.toStdString();
            } else if (c <= 2) {
                EXPECT_DOUBLE_EQ(now.toDouble(), was.toDouble()) << caption.toStdString();
            } else if (!was.isEmpty() && caption != QLatin1String("Attenuator") &&
                       caption != QLatin1String("Step")) {
                EXPECT_EQ(now, was) << caption.toStdString();
            }
        }
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c < g->Cols(); ++c) {
            const QString caption = g->TextMatrix(0, c);
            QString was = sent[static_cast<size_t>(r - 1)][c];
            const QString now = g->TextMatrix(r, c);
            // A receiver whose "LQ" gives the level squelch never says the
            // notch: the read leaves that cell as F5 left it, empty.
            if (caption == QLatin1String("Notch") && !notch) {
                EXPECT_EQ(now, QString()) << r;
                continue;
            }
            // The AR-DV1 has no attenuator to report.
            if (caption == QLatin1String("Attenuator") && GetParam().sub_model == 0 &&
                !g->TextMatrix(r, 1).isEmpty())
                was = QStringLiteral("n/a");
            // An empty cell goes out as the receiver's default setting and
            // comes back named; the frequency and step keep their value.
            if (was.isEmpty()) continue;
            if (c == 1 || caption == QLatin1String("Step"))
                EXPECT_DOUBLE_EQ(now.toDouble(), was.toDouble())
                    << r << " " << caption.toStdString();
            else
                EXPECT_EQ(now, was) << r << " " << caption.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Dialects, TransferDialectTest, ::testing::ValuesIn(kDialectCases),
                         [](const ::testing::TestParamInfo<DialectCase>& info) {
                             return std::string(info.param.name);
                         });

// A failure text far longer than the window is wide leaves the window as it
// was, no wider than the screen, Stop and Close in reach; the status line
// shows what fits and its tooltip the whole; the message box has the text.
TEST_F(TransferTest, ALongFailureTextKeepsTheWindowOnTheScreen) {
    // No channel of bank 0 answers its recall in a form a reply can have.
    rx.set_command(QStringLiteral("MR"), [](const QString&) -> SimulatedReceiver::Reply {
        return QStringLiteral("no such thing");
    });
    QString message;
    QRect before, after, stop, close, screen;
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        auto* win = qobject_cast<frm_com_aor*>(w);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        QApplication::processEvents();
        before = win->frameGeometry();
        drive(w, Choice{}, [](frm_com_aor* t) { return !t->running(); });
        QApplication::processEvents();
        after = window->frameGeometry();
        screen = window->screen()->availableGeometry();
        stop = QRect(window->command2->mapToGlobal(QPoint(0, 0)), window->command2->size());
        close = QRect(window->Command4->mapToGlobal(QPoint(0, 0)), window->Command4->size());
        EXPECT_TRUE(
            window->Label2->text().startsWith(QStringLiteral("Error, the read is incomplete")));
        EXPECT_EQ(window->Label2->toolTip(), window->Label2->text());
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        EXPECT_TRUE(testing_support::wait_for([&] { return !window->isVisible(); }, 20000));
        return 0;
    });
    dialogs.expect_message(QStringLiteral("Error, the read is incomplete"));
    press(Qt::Key_F5);
    for (const platform::DialogQuestion& q : dialogs.asked())
        if (q.kind == platform::DialogQuestion::Kind::Message) message = q.prompt;
    dialogs.verify();
    EXPECT_TRUE(
        message.contains(QStringLiteral("0/00, 0/01")) &&
        message.endsWith(QStringLiteral("and 31 more. These were not read; read them again.")))
        << message.toStdString();
    // The same size as before the read, no wider than the screen, and
    // Stop and Close inside it.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_LE(after.width(), screen.width());
    EXPECT_TRUE(after.contains(stop));
    EXPECT_TRUE(after.contains(close));
}

// Each answer to the recall takes the path its length gives: a 3-character
// one goes on with "MA" and the queries whatever it holds; "ERR" leaves the
// channel out; the memory line itself is the channel, with no "MA".
TEST_F(TransferTest, EachRecallReplyTakesThePathItsLengthGives) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"),
                    {{"CI", "1"}, {"CN", "5"}});
    struct Case {
        const char* reply; // to "MR0000"
        bool asks_ma;
        const char* frequency;
        const char* ctcss;
    };
    const Case cases[] = {
        {"*", true, "0145.50000", "74.4"},
        {"1", true, "0145.50000", "74.4"},
        {"0", true, "0145.50000", "74.4"},
        {"ERR", false, "", ""},
        // The memory line in place of the recall's answer is the channel's
        // memory line: the channel goes on with its queries.
        {"MX0000 RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne", false, "0145.50000", "74.4"},
    };
    const auto standard = [](const QString& cmd) -> SimulatedReceiver::Reply {
        return cmd.mid(2, 4).toInt() % 100 < 50 ? QStringLiteral("*") : QStringLiteral("ERR");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        rx.set_command(QStringLiteral("MR"), [&](const QString& cmd) -> SimulatedReceiver::Reply {
            if (cmd == QLatin1String("MR0000")) return QString::fromLatin1(c.reply);
            return standard(cmd);
        });
        rx.clear_log();
        g_doc_modified = 0;
        read(Choice{});
        const QStringList commands = rx.commands();
        EXPECT_EQ(commands.contains(QStringLiteral("MA0000")), c.asks_ma);
        EXPECT_EQ(commands.count(QStringLiteral("MR0000")), 1); // none asked again
        EXPECT_EQ(bank(0)->TextMatrix(1, 1), QString::fromLatin1(c.frequency));
        EXPECT_EQ(bank(0)->TextMatrix(1, gridedit::g_get_colnum(bank(0), QStringLiteral("CTCSS"))),
                  QString::fromLatin1(c.ctcss));
    }
}
