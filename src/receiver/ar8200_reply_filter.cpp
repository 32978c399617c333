/*
 * Scans a receiver's read reply for search-bank and memory-channel records and turns each record
 * found into captioned cells. For each possible key, window_of cuts the text from the key's first
 * occurrence to the next key of either kind. value_after, tag_after and add_flags then read tokens
 * only inside that window. Search banks 1..40 are scanned first, then banks 0..19 with channels
 * 00..99. A channel whose frequency is all zeros is skipped.
 */
#include "receiver/ar8200_reply_filter.h"

#include "core/hex_numbers.h"

#include <QRegularExpression>

namespace mod_scanner_specific {

namespace {

// Where the next record of either kind begins after `from`; the text's end
// when none.
qsizetype next_key(const QString& text, qsizetype from) {
    // A record key is "MX" with a bank letter and two digits, or "SR" with a letter and a blank.
    // Matching starts after the current key, so that key itself is never found.
    static const QRegularExpression key(QStringLiteral("MX[A-Ja-j][0-9][0-9]|SR[A-Ta-t] "));
    const QRegularExpressionMatch m = key.match(text, from);
    return m.hasMatch() ? m.capturedStart() : text.size();
}

QString window_of(const QString& text, const QString& key) {
    const qsizetype at = text.indexOf(key);
    if (at < 0) return QString();
    // Only the key's first occurrence is used. In "SRA SL… MXA00 …", the window for "SRA " ends
    // just before "MXA00".
    return text.mid(at, next_key(text, at + key.size()) - at);
}

// The text after `token` up to the next blank; nullopt-like "" with found
// false when the token is absent.
QString value_after(const QString& window, const QString& token, bool* found) {
    // found is reported apart from the value, so a token followed directly by a blank still yields
    // a cell, with empty text.
    const qsizetype at = window.indexOf(token);
    *found = at >= 0;
    if (at < 0) return QString();
    const qsizetype from = at + token.size();
    qsizetype end = window.indexOf(QLatin1Char(' '), from);
    if (end < 0) end = window.size();
    return window.mid(from, end - from).trimmed();
}

// The tag after `token`: up to the next field (a blank, two capitals and a
// digit, " AT1"), a reply marker "**", or the record's end; trimmed.
QString tag_after(const QString& window, qsizetype token_at) {
    static const QRegularExpression field(QStringLiteral(" [A-Z][A-Z][0-9]|\\*\\*"));
    // Skips the three characters of the " TT" or " TM" token the callers pass. The tag may contain
    // blanks: " TTRADIO ONE AF1" gives "RADIO ONE", because " ON" is not followed by a digit.
    const qsizetype from = token_at + 3;
    const QRegularExpressionMatch m = field.match(window, from);
    const qsizetype end = m.hasMatch() ? m.capturedStart() : window.size();
    return window.mid(from, end - from).trimmed();
}

void add(Record8200& r, const QString& caption, const QString& text) {
    // A cell with an empty caption is dropped, so empty alpha or tone captions produce no tag or
    // tone cells.
    if (!caption.isEmpty()) r.cells.emplace_back(caption, text);
}

void add_flags(Record8200& r, const QString& window,
               std::initializer_list<std::pair<const char*, const char*>> flags) {
    // A flag yields the text "On" only when its token is present; an absent flag adds no cell.
    for (const auto& [token, caption] : flags)
        if (window.contains(QLatin1String(token)))
            add(r, QLatin1String(caption), QStringLiteral("On"));
}

} // namespace

QString bank_letter_8200(int bank) {
    // Banks 0..9 give "A".."J" and 10..19 give "a".."j"; for example, 12 gives "c".
    if (bank >= 0 && bank < 10) return QString(QChar('A' + bank));
    if (bank >= 10 && bank < 20) return QString(QChar('a' + bank - 10));
    return QString();
}

QString search_letter_8200(int search_bank) {
    // Search banks are counted from 1: 20 gives "T" and 21 gives "a".
    if (search_bank >= 1 && search_bank <= 20) return QString(QChar('A' + search_bank - 1));
    if (search_bank >= 21 && search_bank <= 40) return QString(QChar('a' + search_bank - 21));
    return QString();
}

Filtered8200 filter_8200_replies(const QString& text, const std::vector<QString>& tones,
                                 const QString& alpha, const QString& tone) {
    Filtered8200 out;
    for (int s = 1; s <= 40; ++s) {
        const QString window =
            window_of(text, QStringLiteral("SR") + search_letter_8200(s) + QLatin1Char(' '));
        if (window.isEmpty()) continue;
        Record8200 r;
        r.index = s;
        bool found = false;
        const std::pair<const char*, QString> values[] = {
            {" SL", QStringLiteral("Start Frequency")},
            {" SU", QStringLiteral("Stop Frequency")},
            {" ST", QStringLiteral("Step")}};
        for (const auto& [token, caption] : values) {
            const QString v = value_after(window, QLatin1String(token), &found);
            if (found) add(r, caption, v);
        }
        const qsizetype tt = window.indexOf(QLatin1String(" TT"));
        if (tt >= 0) add(r, alpha, tag_after(window, tt));
        // Search flags are matched as bare tokens, while the channel flags below must be followed
        // by a blank.
        add_flags(r, window,
                  {{" AT1", "Attenuator"}, {" AF1", "AFC"}, {" AU1", "AutoMode"}, {" NL1", "NB"}});
        out.searches.push_back(std::move(r));
    }

    static const char* const kModes[] = {"WFM", "NFM", "AM",  "USB", "LSB",
                                         "CW",  "SFM", "WAM", "NAM"};
    for (int b = 0; b < 20; ++b) {
        for (int c = 0; c <= 99; ++c) {
            const QString key = QStringLiteral("MX") + bank_letter_8200(b) +
                                QString::number(c).rightJustified(2, QLatin1Char('0'));
            const QString window = window_of(text, key);
            // An all-zero RF field marks an empty channel, which gets no record.
            if (window.isEmpty() || window.contains(QLatin1String(" RF0000000000"))) continue;
            Record8200 r;
            r.bank = b;
            r.index = c;
            bool found = false;
            const QString rf = value_after(window, QStringLiteral(" RF"), &found);
            // The first eight characters are shown as four digits, a dot and four digits:
            // "0145500000" gives "0145.5000". Shorter values add no cell.
            if (found && rf.size() >= 8)
                add(r, QStringLiteral("Frequency"), rf.left(4) + QLatin1Char('.') + rf.mid(4, 4));
            const QString step = value_after(window, QStringLiteral(" ST"), &found);
            if (found) add(r, QStringLiteral("Step"), step);
            const qsizetype tm = window.indexOf(QLatin1String(" TM"));
            if (tm >= 0) add(r, alpha, tag_after(window, tm));
            const qsizetype cn = window.indexOf(QLatin1String("**CN"));
            if (cn >= 0) {
                // The two characters after "**CN" are parsed into a tone number that indexes
                // tones. An unparsable value, an index out of range or an empty entry adds no tone
                // cell.
                const std::optional<double> n = algmeen::parse_hex_meter(window.mid(cn + 4, 2));
                const qsizetype i = n ? static_cast<qsizetype>(*n) : -1;
                if (i >= 0 && i < static_cast<qsizetype>(tones.size()) &&
                    !tones[static_cast<size_t>(i)].isEmpty())
                    add(r, tone, tones[static_cast<size_t>(i)]);
            }
            add_flags(r, window,
                      {{" AT1 ", "Attenuator"},
                       {" AU1 ", "AutoMode"},
                       {"GA1 ", "Select"},
                       {" MP1 ", "Pass"},
                       {"PC1 ", "Protect"},
                       {"AF1 ", "AFC"},
                       {"NL1 ", "NB"}});
            // The mode number indexes kModes, so " MD2 " gives "AM".
            for (int m = 0; m <= 8; ++m)
                if (window.contains(QStringLiteral(" MD%1 ").arg(m)))
                    add(r, QStringLiteral("Mode"), QLatin1String(kModes[m]));
            out.channels.push_back(std::move(r));
        }
    }
    return out;
}

} // namespace mod_scanner_specific
