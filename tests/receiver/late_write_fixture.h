/*
 * Test support for a write that ends early: it parses the "The write is incomplete: ..." account
 * into per-unit claims and checks each claim against the simulated receiver. read_claims turns the
 * message into an AccountClaims, using late_numbers and late_channels to expand runs such as "01
 * to 03". LateWriteFixture::SetUp fills bank 00 of the document and seeds the receiver with older
 * contents, so a claim of "written" or "not written" can be told apart. expect_claims_hold then
 * walks every claim kind through expect_written and expect_untouched, which compare the receiver's
 * slots with the document's frequencies or with the older contents.
 */
#pragma once
// A write whose answers come late, and the account of a write that ended
// before its end: bank 00 of the document and the receiver's older memory
// the write replaces, and the claims of the account ("The write is
// incomplete: ...") read and checked one by one against what the simulated
// receiver then holds.

#include "grid/grid_primitives.h"
#include "receiver/transfer_fixture.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace late_write {

using testing_support::SimulatedReceiver;

// The older contents SetUp seeds into receiver channels 00/00 to 00/03; expect_untouched compares
// slots with this exact string.
inline const QString kLateOld = QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld");
// The older search-bank contents seeded into search banks 0 to 39; search banks claimed not
// written must still hold exactly this.
inline const QString kLateOldSearch =
    QStringLiteral("SL0400.00000 SU0500.00000 MD000 ST010.00 TTOld");
inline const QString kLateStoppedAnswering =
    QStringLiteral("Error, the receiver stopped answering");
// The prefix of a stopped write's message; read_claims reads only the text after its "incomplete:
// ".
inline const QString kLateWriteStopped =
    QStringLiteral("The write was stopped. The write is incomplete: ");

// What an account claims, unit by unit.
struct AccountClaims {
    std::vector<std::pair<int, int>> channels_written;
    // (bank, channel) pairs; entry i here belongs with entry i of partly_unconfirmed, because
    // read_claims pushes both together.
    std::vector<std::pair<int, int>> channels_partly;
    // A partly written channel's settings the account does not name as
    // unconfirmed or not sent: the receiver holds those.
    std::vector<QStringList> partly_unconfirmed;
    std::vector<std::pair<int, int>> channels_untouched;
    // "the channels from bb/cc on" (not written): bank, first channel.
    std::vector<std::pair<int, int>> untouched_from;
    std::vector<int> banks_written;
    std::vector<int> banks_untouched;
    std::vector<int> names_written;
    std::vector<int> names_untouched;
    std::vector<int> search_written;
    std::vector<int> search_untouched;
    // Banks whose delete was sent: their channels may be empty whatever else
    // is said of them.
    std::vector<int> delete_sent;
};

// Expands a list of number runs: "01 to 03, 07" gives 1, 2, 3, 7. A run without " to " has the
// same first and last end, so it gives one number.
inline std::vector<int> late_numbers(const QString& runs) {
    std::vector<int> numbers;
    for (const QString& run : runs.split(QStringLiteral(", "))) {
        const QStringList ends = run.split(QStringLiteral(" to "));
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

// Expands runs of "bb/cc": "00/01 to 00/03, 01/05" gives (0,1), (0,2), (0,3), (1,5). The bank is
// read from the run's first end, and channels from characters 3 and 4 of each end.
inline std::vector<std::pair<int, int>> late_channels(const QString& runs) {
    std::vector<std::pair<int, int>> channels;
    for (const QString& run : runs.split(QStringLiteral(", "))) {
        const QStringList ends = run.split(QStringLiteral(" to "));
        const int bank = ends.first().left(2).toInt();
        for (int c = ends.first().mid(3, 2).toInt(); c <= ends.last().mid(3, 2).toInt(); ++c)
            channels.push_back({bank, c});
    }
    return channels;
}

// Reads the claims of a write's account ("The write is incomplete: ...").
inline AccountClaims read_claims(const QString& message) {
    AccountClaims claims;
    // 12 is the length of "incomplete: ", so the text starts just after it.
    QString text = message.mid(message.indexOf(QStringLiteral("incomplete: ")) + 12);
    // When " Write them again." is absent, indexOf gives -1 and left(-1) keeps the whole text.
    text = text.left(text.indexOf(QStringLiteral(" Write them again.")));
    // Deleted banks are collected before the cut below, because these sentences follow the first
    // ". ".
    static const QRegularExpression deleted(QStringLiteral("Bank (\\d\\d) was deleted"));
    for (auto m = deleted.globalMatch(text); m.hasNext();)
        claims.delete_sent.push_back(m.next().captured(1).toInt());
    // Only the first sentence holds the semicolon-separated clauses.
    text = text.left(text.indexOf(QStringLiteral(". ")));
    // The clauses, split at "; " outside the parentheses of a partly
    // written channel.
    QStringList clauses{QString()};
    // Paren depth: a partly written channel lists its setting groups inside parentheses, separated
    // by "; ", and these must not split the clause.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        depth += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && text.mid(i, 2) == QLatin1String("; ")) {
            clauses << QString();
            // Skips the space of "; " so the next clause does not begin with a blank.
            ++i;
            continue;
        }
        clauses.last() += text[i];
    }
    for (QString clause : clauses) {
        if (clause.endsWith(QLatin1Char('.'))) clause.chop(1);
        static const QRegularExpression delete_sent(QStringLiteral("^bank (\\d\\d): delete sent"));
        if (const auto m = delete_sent.match(clause); m.hasMatch()) {
            claims.delete_sent.push_back(m.captured(1).toInt());
            continue;
        }
        // Other clauses with a colon carry no written or not-written claim; partly written ones go
        // on to the match below.
        if (clause.contains(QLatin1Char(':')) && !clause.contains(QStringLiteral("partly")))
            continue;
        static const QRegularExpression partly(
            QStringLiteral("^channel (\\d\\d)/(\\d\\d) is partly written"));
        if (const auto m = partly.match(clause); m.hasMatch()) {
            claims.channels_partly.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
            QStringList named;
            // For "channel 00/02 is partly written (unconfirmed: AT2; not sent: MM1)", the text
            // between the parentheses is split into groups. Each group's settings after ": " are
            // gathered, giving AT2 and MM1.
            const QString groups = clause.section(QLatin1Char('('), 1).chopped(1);
            for (const QString& group : groups.split(QStringLiteral("; ")))
                named << group.section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
            claims.partly_unconfirmed.push_back(named);
            continue;
        }
        if (clause.contains(QStringLiteral("partly"))) continue;
        // "not written" also ends in " written", so it has to be excluded here.
        const bool written = clause.endsWith(QStringLiteral(" written")) &&
                             !clause.endsWith(QStringLiteral("not written"));
        const bool untouched = clause.endsWith(QStringLiteral("not written"));
        if (!written && !untouched) continue;
        static const QRegularExpression from(
            QStringLiteral("the channels from (\\d\\d)/(\\d\\d) on"));
        for (auto m = from.globalMatch(clause); m.hasNext();) {
            const auto f = m.next();
            claims.untouched_from.push_back({f.captured(1).toInt(), f.captured(2).toInt()});
        }
        // Each phrase is removed once counted, so later, more general patterns do not count it
        // again: "the name of bank 00" and "search banks 01" would otherwise also match the banks
        // pattern.
        clause.remove(from);
        static const QRegularExpression name(QStringLiteral("the name of bank (\\d\\d)"));
        for (auto m = name.globalMatch(clause); m.hasNext();)
            (written ? claims.names_written : claims.names_untouched)
                .push_back(m.next().captured(1).toInt());
        clause.remove(name);
        static const QRegularExpression search(
            QStringLiteral("search banks? (\\d\\d(?: to \\d\\d)?(?:, \\d\\d(?: to \\d\\d)?)*)"));
        for (auto m = search.globalMatch(clause); m.hasNext();)
            for (int n : late_numbers(m.next().captured(1)))
                (written ? claims.search_written : claims.search_untouched).push_back(n);
        clause.remove(search);
        static const QRegularExpression channels(
            QStringLiteral("channels? (\\d\\d/\\d\\d(?: to \\d\\d/\\d\\d)?(?:, \\d\\d/\\d\\d(?: to "
                           "\\d\\d/\\d\\d)?)*)"));
        for (auto m = channels.globalMatch(clause); m.hasNext();)
            for (const auto& at : late_channels(m.next().captured(1)))
                (written ? claims.channels_written : claims.channels_untouched).push_back(at);
        clause.remove(channels);
        static const QRegularExpression banks(
            QStringLiteral("banks? (\\d\\d(?: to \\d\\d)?(?:, \\d\\d(?: to \\d\\d)?)*)"));
        for (auto m = banks.globalMatch(clause); m.hasNext();)
            for (int n : late_numbers(m.next().captured(1)))
                (written ? claims.banks_written : claims.banks_untouched).push_back(n);
    }
    return claims;
}

} // namespace late_write

class LateWriteFixture : public TransferTest {
protected:
    using AccountClaims = late_write::AccountClaims;

    // Document rows are the channel number plus one, and column 1 holds the frequency. Channel 1
    // gets 146.5 and channel 2 gets 147.5, both FM, and row 3 sets channel 2's attenuator.
    void SetUp() override {
        TransferTest::SetUp();
        // Bank 00 "Home": 00 empty, 01 and 02 in use (02 with its attenuator
        // at -10 dB, its last setting "AT2"). Search bank 00 empty, 01 a
        // range.
        for (int c : {1, 2}) {
            bank(0)->setTextMatrix(c + 1, 1, QString::number(145 + c) + QStringLiteral(".5"));
            bank(0)->setTextMatrix(c + 1, gridedit::g_get_colnum(bank(0), QStringLiteral("Mode")),
                                   QStringLiteral("FM"));
        }
        bank(0)->setTextMatrix(3, gridedit::g_get_colnum(bank(0), QStringLiteral("Attenuator")),
                               QStringLiteral("-10 dB"));
        g_bank_names[0] = QStringLiteral("Home");
        // Row 2 of limgrid[0] is search bank 01; its lower edge 218 is what expect_claims_hold
        // looks for as "SL0218.00000".
        form->limgrid[0]->setTextMatrix(2, 1, QStringLiteral("218"));
        form->limgrid[0]->setTextMatrix(2, 2, QStringLiteral("237"));
        // Only receiver channels 0 to 3 of bank 00 are seeded, which is why expect_untouched
        // checks nothing above channel 3.
        for (int c = 0; c <= 3; ++c)
            rx.seed_channel(0, c, late_write::kLateOld);
        rx.seed_bank_name(0, QStringLiteral("Old"));
        for (int s = 0; s < 40; ++s)
            rx.seed_search_bank(s, late_write::kLateOldSearch);
    }
    bool document_used(int b, int c) const { return !bank(b)->TextMatrix(c + 1, 1).isEmpty(); }
    // Formats as the receiver does: "146.5" gives "146.50000", which is padded to ten characters
    // as "0146.50000" and then prefixed with "RF".
    QString document_frequency(int b, int c) const {
        return QStringLiteral("RF") +
               QString::number(bank(b)->TextMatrix(c + 1, 1).toDouble(), 'f', 5)
                   .rightJustified(10, QLatin1Char('0'));
    }
    // A channel the account calls written holds the document's.
    void expect_written(int b, int c) const {
        // A document channel in use must begin with its frequency on the receiver; an empty one
        // must be empty there.
        const testing_support::SimulatedReceiver::Slot slot = rx.channel(b, c);
        if (document_used(b, c))
            EXPECT_TRUE(slot.fields.startsWith(document_frequency(b, c)))
                << b << "/" << c << " " << slot.fields.toStdString();
        else
            EXPECT_TRUE(slot.empty()) << b << "/" << c << " " << slot.fields.toStdString();
    }
    // One the account calls not written still holds what it held.
    void expect_untouched(const AccountClaims& claims, int b, int c) const {
        // Banks whose delete was sent are exempt, since their channels may have been emptied.
        if (std::find(claims.delete_sent.begin(), claims.delete_sent.end(), b) !=
            claims.delete_sent.end())
            return;
        if (c <= 3) {
            EXPECT_EQ(rx.channel(b, c).fields, late_write::kLateOld) << b << "/" << c;
        }
    }
    void expect_claims_hold(const QString& message) const {
        const AccountClaims claims = late_write::read_claims(message);
        for (const auto& [b, c] : claims.channels_written)
            expect_written(b, c);
        // The commands the receiver received, in order; the partly written check searches these
        // for each channel's recall.
        const QStringList commands = rx.commands();
        for (size_t i = 0; i < claims.channels_partly.size(); ++i) {
            const auto [b, c] = claims.channels_partly[i];
            const testing_support::SimulatedReceiver::Slot slot = rx.channel(b, c);
            EXPECT_TRUE(slot.fields.startsWith(document_frequency(b, c))) << b << c;
            // The settings sent after the channel's first recall that the
            // account does not name were confirmed: the receiver holds them.
            const QString recall = QStringLiteral("MR%1%2")
                                       .arg(b, 2, 10, QLatin1Char('0'))
                                       .arg(c, 2, 10, QLatin1Char('0'));
            static const QRegularExpression setting(
                QStringLiteral("^(?!MX|MQ|MR|VF)[A-Z]{2}\\S+$"));
            // The check starts just after the first "MRbbcc" and stops at the first command that
            // is not a bare setting. When the recall is absent, indexOf gives -1, so k starts at 0
            // and the k > 0 test skips the loop.
            for (qsizetype k = commands.indexOf(recall) + 1;
                 k > 0 && k < commands.size() && setting.match(commands[k]).hasMatch(); ++k) {
                // For "AT2" the code is "AT", and the slot's setting for AT must be "2". Settings
                // the account names, and MM, CI and DI, are not checked.
                const QString code = commands[k].left(2);
                if (claims.partly_unconfirmed[i].contains(commands[k]) ||
                    code == QLatin1String("MM") || code == QLatin1String("CI") ||
                    code == QLatin1String("DI"))
                    continue;
                EXPECT_EQ(slot.settings.count(code) ? slot.settings.at(code) : QString(),
                          commands[k].mid(2))
                    << b << "/" << c << " " << commands[k].toStdString();
            }
        }
        for (const auto& [b, c] : claims.channels_untouched)
            expect_untouched(claims, b, c);
        // "From 00/05 on" means channels 5 to 49; banks here have 50 channels.
        for (const auto& [b, from] : claims.untouched_from)
            for (int c = from; c < 50; ++c)
                expect_untouched(claims, b, c);
        for (int b : claims.banks_written) {
            for (int c = 0; c < 50; ++c)
                expect_written(b, c);
            // A written bank also carries the document's bank name.
            EXPECT_EQ(rx.bank_name(b), g_bank_names[static_cast<size_t>(b)]);
        }
        for (int b : claims.banks_untouched)
            for (int c = 0; c < 50; ++c)
                expect_untouched(claims, b, c);
        for (int b : claims.names_written)
            EXPECT_EQ(rx.bank_name(b), g_bank_names[static_cast<size_t>(b)]);
        for (int b : claims.names_untouched)
            EXPECT_EQ(rx.bank_name(b), QStringLiteral("Old"));
        for (int s : claims.search_written) {
            const QString fields = rx.search_bank(s).fields;
            // Search bank 1 is the only one the document fills; every other written search bank
            // must be empty.
            if (s == 1)
                EXPECT_TRUE(fields.startsWith(QStringLiteral("SL0218.00000")))
                    << fields.toStdString();
            else
                EXPECT_TRUE(fields.isEmpty()) << s << " " << fields.toStdString();
        }
        for (int s : claims.search_untouched)
            EXPECT_EQ(rx.search_bank(s).fields, late_write::kLateOldSearch) << s;
    }
};
