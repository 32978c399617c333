#pragma once
// Banks 00 and 01 and ten search banks of a simulated receiver, each channel
// with a frequency, tag and tone of its own, read through the transfer
// window; the rows the read leaves against the receiver's memory. For reads
// with late answers.

#include "receiver/transfer_fixture.h"

#include "core/tone_tables.h"
#include "grid/grid_primitives.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace late_read {

// The used channels: bank 00 channels 00 to 07, bank 01 channels 04 to 15,
// each with a frequency, tag and tone of its own, so that an answer taken
// for the wrong channel, or a channel passed over, shows in a cell.
inline bool seeded_used(int b, int c) {
    return (b == 0 && c <= 7) || (b == 1 && c >= 4 && c <= 15);
}
// 01/05 is a TETRA channel with a slot; the others are FM with a tone.
inline bool is_tetra(int b, int c) {
    return b == 1 && c == 5;
}
inline int tone_of(int b, int c) {
    return 1 + (b * 50 + c) % 40;
}

} // namespace late_read

class LateReadBase : public TransferTest {
protected:
    using FaultKind = testing_support::SimulatedReceiver::FaultKind;
    static bool seeded_used(int b, int c) { return late_read::seeded_used(b, c); }
    static bool is_tetra(int b, int c) { return late_read::is_tetra(b, c); }
    static int tone_of(int b, int c) { return late_read::tone_of(b, c); }

    void SetUp() override {
        TransferTest::SetUp();
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c < 50; ++c) {
                if (!seeded_used(b, c)) continue;
                const QString frequency = QStringLiteral("0%1.50000").arg(100 + b * 50 + c);
                if (is_tetra(b, c))
                    rx.seed_channel(b, c,
                                    QStringLiteral("RF%1 MP0 MD080 ST012.50 SH000.00 TTTETRA DM")
                                        .arg(frequency),
                                    {{"TS", "2"}});
                else
                    rx.seed_channel(
                        b, c,
                        QStringLiteral("RF%1 MP0 MD0F0 ST012.50 SH000.00 TTB%2C%3")
                            .arg(frequency)
                            .arg(b)
                            .arg(c),
                        {{"CI", c % 2 ? "1" : "0"}, {"CN", QString::number(tone_of(b, c))}});
            }
        rx.seed_bank_name(0, QStringLiteral("Home"));
        rx.seed_bank_name(1, QStringLiteral("Away"));
        for (int s = 0; s < 10; ++s)
            rx.seed_search_bank(
                s, QStringLiteral("SL01%1.00000 SU0137.00000 MD001 ST025.000 TTAir%1").arg(10 + s),
                {{"IF", QString::number(s % 2)}, {"AT", "2"}});
    }

    // Reads banks 00 and 01 (or the search banks alone); returns the status
    // line as the read ended (any box but `box` fails the test as
    // unexpected; `box`, when given, must come) and keeps the window's
    // trace of the read.
    QString read_to_end(bool search = false, const QString& box = QString()) {
        Choice choice;
        choice.banks = !search;
        choice.search = search;
        choice.ticked = search ? std::vector<int>{} : std::vector<int>{0, 1};
        QString status;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
            status = window->Label2->text();
            trace.clear();
            for (int i = 0; i < window->List3->count(); ++i)
                trace << window->List3->item(i)->text();
            window->close();
            return 0;
        });
        if (!box.isEmpty()) dialogs.expect_message(box);
        g_doc_modified = 0;
        press(Qt::Key_F5);
        dialogs.verify();
        return status;
    }
    QStringList trace;

    // Every other reply comes a little later than the read's next step is
    // due (a receiver takes its time over each command), so that a reply
    // taken for the wrong request shifts the ones after it.
    void answer_with_latency() { rx.add_fault({FaultKind::Delay, QString(), -1, 5}); }

    long asked(const QString& command) const {
        const QStringList commands = rx.commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    // Every channel of both banks recalled once and its memory line asked
    // once (channel 50 is no channel: its recall's error ends the bank), but
    // `late` (bank and channel, "0105"), whose answer came late: the read
    // gives up on it at its limit and asks it again from its recall, once,
    // unless the late answer came before the read's timer ran out, as it may
    // on a busy machine. Returns whether the read asked it again.
    bool expect_each_channel_asked_once_but(const QString& late) {
        for (int b = 0; b <= 1; ++b)
            for (int ch = 0; ch <= 50; ++ch) {
                const QString key = QStringLiteral("%1%2")
                                        .arg(b, 2, 10, QLatin1Char('0'))
                                        .arg(ch, 2, 10, QLatin1Char('0'));
                if (key == late) continue;
                EXPECT_EQ(asked(QStringLiteral("MR") + key), 1) << key.toStdString();
                EXPECT_EQ(asked(QStringLiteral("MA") + key), ch < 50 ? 1 : 0) << key.toStdString();
            }
        const long recalls = asked(QStringLiteral("MR") + late);
        EXPECT_GE(recalls, 1) << late.toStdString();
        EXPECT_LE(recalls, 2) << late.toStdString();
        return recalls > 1;
    }

    static QString cell(FlexGrid* g, int row, const char* caption) {
        return g->TextMatrix(row, gridedit::g_get_colnum(g, QString::fromLatin1(caption)));
    }

    // Every row of both banks against the receiver's memory: each used
    // channel with its own frequency, tag, squelch and tone, each empty one
    // empty.
    void expect_receivers_memory() {
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c < 50; ++c) {
                SCOPED_TRACE(QStringLiteral("%1/%2").arg(b).arg(c).toStdString());
                const QString fields = rx.channel(b, c).fields;
                FlexGrid* g = bank(b);
                EXPECT_EQ(g->TextMatrix(c + 1, 1), fields.mid(2, 10));
                if (!seeded_used(b, c)) continue;
                EXPECT_EQ(cell(g, c + 1, "Alpha Tag"), fields.mid(fields.indexOf("TT") + 2));
                if (is_tetra(b, c)) {
                    EXPECT_EQ(cell(g, c + 1, "Tetra Slot"), QStringLiteral("2"));
                    continue;
                }
                EXPECT_EQ(cell(g, c + 1, "SQ Mode"), c % 2 ? QStringLiteral("CTCSS") : QString());
                EXPECT_EQ(cell(g, c + 1, "CTCSS"),
                          g_ctcss_tones[static_cast<size_t>(tone_of(b, c))]);
            }
        EXPECT_EQ(g_bank_names[0], QStringLiteral("Home"));
        EXPECT_EQ(g_bank_names[1], QStringLiteral("Away"));
    }
    // Search banks 00 to `read - 1` as the receiver holds them, the rest
    // of the ten unread (empty rows).
    void expect_search_banks(int read = 10) {
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(s);
            FlexGrid* g = form->limgrid[0];
            if (s >= read) {
                EXPECT_EQ(g->TextMatrix(s + 1, 1), QString());
                continue;
            }
            EXPECT_EQ(g->TextMatrix(s + 1, 1), QStringLiteral("01%1.00000").arg(10 + s));
            EXPECT_EQ(cell(g, s + 1, "Alpha Tag"), QStringLiteral("Air%1").arg(10 + s));
            EXPECT_EQ(g->TextMatrix(s + 1, 6),
                      s % 2 ? QStringLiteral("8 kHz") : QStringLiteral("15 kHz"));
        }
    }
    // The read met the late answer while it ran, and dropped it or took it
    // for its own request (in turn, or for the step it gave up on while it
    // asked that channel or search bank again).
    void expect_late_answer_met(const char* pattern) {
        EXPECT_FALSE(trace.filter(QRegularExpression(QString::fromLatin1(pattern))).isEmpty())
            << trace.join(QLatin1Char('\n')).toStdString();
    }
};
