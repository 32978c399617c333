// The record of a write and the account of a write cut short.

#include "receiver/write_record.h"

#include <QStringList>
#include <algorithm>

namespace receiver_write {

namespace {

// Pads to two digits with a leading zero: 3 gives "03", 12 stays "12"; a number of three or more
// digits is kept whole.
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// One thing the account names, and whether it is more than one.
struct Part {
    QString text;
    bool plural = false;
};

// Plural when more than one number is named. A single run such as "channels 01/00 to 01/02" has
// more than one number, so it takes "were".
Part numbers_part(const QString& noun, const std::vector<int>& numbers,
                  const std::function<QString(int)>& name = {}) {
    return {numbers_text(noun, numbers, name), numbers.size() > 1};
}

// "bank 00 and channels 01/00 to 01/02 were written".
QString phrase(const std::vector<Part>& parts, const QString& what) {
    QStringList texts;
    for (const Part& p : parts)
        texts << p.text;
    const QString last = texts.takeLast();
    const bool one = parts.size() == 1 && !parts.front().plural;
    return (texts.isEmpty() ? last
                            : texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last) +
           (one ? QStringLiteral(" was ") : QStringLiteral(" were ")) + what;
}

// The setting commands of a unit that the receiver has not confirmed: sent
// without an answer, and not sent. A bare line end sets nothing and is
// never named.
struct SettingsLeft {
    QStringList sent;
    QStringList not_sent;
    bool empty() const { return sent.isEmpty() && not_sent.isEmpty(); }
};

// Walks the first `count` commands, never past N. An empty command (the bare line end) and an
// answered one are skipped. A Sent step goes to `sent` and a NotSent step to `not_sent`. A count
// of 0 leaves both lists empty.
template <size_t N>
SettingsLeft settings_left(const std::array<Step, N>& steps, const std::array<QString, N>& commands,
                           int count) {
    SettingsLeft left;
    for (int k = 0; k < count && k < static_cast<int>(N); ++k) {
        const auto i = static_cast<size_t>(k);
        if (commands[i].isEmpty() || steps[i] == Step::Answered) continue;
        (steps[i] == Step::Sent ? left.sent : left.not_sent) << commands[i];
    }
    return left;
}

// Each non-empty list becomes one group, singular for one command. The groups are joined with ";
// ", for example "channel 01/02 is partly written (setting sent, not confirmed: X; settings not
// sent: Y, Z)".
QString partly_text(const QString& unit, const SettingsLeft& left) {
    const auto group = [](const QStringList& commands, const QString& what) {
        return (commands.size() == 1 ? QStringLiteral("setting ") : QStringLiteral("settings ")) +
               what + QStringLiteral(": ") + commands.join(QStringLiteral(", "));
    };
    QStringList groups;
    if (!left.sent.isEmpty()) groups << group(left.sent, QStringLiteral("sent, not confirmed"));
    if (!left.not_sent.isEmpty()) groups << group(left.not_sent, QStringLiteral("not sent"));
    return unit + QStringLiteral(" is partly written (") + groups.join(QStringLiteral("; ")) +
           QLatin1Char(')');
}

// Untouched: the line was never sent. Unconfirmed: the line was sent without an answer. Done: the
// line and every setting it needs were answered. Partly: the line was answered but some settings
// were not.
enum class UnitState { Untouched, Done, Partly, Unconfirmed };

// Where one unit of the write (a channel, a search bank) stands; `left`
// takes the settings a partly written unit lacks.
template <size_t N>
UnitState unit_state(Step line, bool line_alone, const std::array<Step, N>& steps,
                     const std::array<QString, N>& commands, int count, SettingsLeft& left) {
    // The line's step decides first, so settings never count for a unit whose line is unanswered.
    // A unit whose line carries everything (`line_alone`) is done on the line's answer alone.
    if (line == Step::NotSent) return UnitState::Untouched;
    if (line == Step::Sent) return UnitState::Unconfirmed;
    if (line_alone) return UnitState::Done;
    left = settings_left(steps, commands, count);
    return left.empty() ? UnitState::Done : UnitState::Partly;
}

// Looks only at lines, bank deletes and bank names, not at settings or at whether a bank is
// ticked. When it finds nothing sent, account() gives "".
bool any_sent(const std::vector<SearchBankRecord>& search, const std::vector<BankRecord>& banks) {
    for (const SearchBankRecord& s : search)
        if (s.line != Step::NotSent) return true;
    for (const BankRecord& b : banks) {
        if (b.erase != Step::NotSent || b.name != Step::NotSent) return true;
        for (const ChannelRecord& c : b.channels)
            if (c.line != Step::NotSent) return true;
    }
    return false;
}

} // namespace

// Only moves NotSent forward. A step that is already Sent or Answered keeps its state, so marking
// it again never undoes an answer.
void mark_sent(Step& step) {
    if (step == Step::NotSent) step = Step::Sent;
}

// Collapses each run of numbers rising by exactly one. "channel" with {1,2,3,5} gives "channels 01
// to 03, 05". A single number drops the "s". Runs follow input order, so unsorted or repeated
// numbers stay as separate items. An empty list gives just the plural noun, so callers check for
// emptiness first.
QString numbers_text(const QString& noun, const std::vector<int>& numbers,
                     const std::function<QString(int)>& name) {
    const auto named = [&name](int n) { return name ? name(n) : two(n); };
    QStringList runs;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        runs << (j == i ? named(numbers[i])
                        : named(numbers[i]) + QStringLiteral(" to ") + named(numbers[j]));
        i = j + 1;
    }
    return noun + (numbers.size() == 1 ? QString() : QStringLiteral("s")) + QLatin1Char(' ') +
           runs.join(QStringLiteral(", "));
}

// Clamps the slot count to 0..kChannelSlots, so settings_left never reads past a channel's arrays.
// It also drops the records of any earlier write.
void WriteRecord::begin(bool search, bool delete_banks, int slot_count) {
    search_ = search;
    delete_banks_ = delete_banks;
    slots_ = std::clamp(slot_count, 0, kChannelSlots);
    search_banks_.clear();
    banks_.clear();
}

// Resets the recall and settings to NotSent after the line's answer. A setting therefore only
// counts toward Done when it is confirmed after this line.
void WriteRecord::channel_line_answered(ChannelRecord& channel) {
    channel.line = Step::Answered;
    channel.recall = Step::NotSent;
    channel.settings.fill(Step::NotSent);
}

void WriteRecord::search_line_answered(SearchBankRecord& search) {
    search.line = Step::Answered;
    search.select = Step::NotSent;
    search.settings.fill(Step::NotSent);
}

// The account follows a fixed order: what was written, partly written units, unconfirmed commands,
// what was not written, the sentences about deleted banks, and then the closing request.
QString WriteRecord::account() const {
    if (!any_sent(search_banks_, banks_)) return QString();
    std::vector<Part> written;
    std::vector<Part> not_written;
    QStringList partly;
    QStringList unconfirmed;
    // "channels 01/02 to 01/04: sent, not confirmed".
    const auto note_unconfirmed =
        [&unconfirmed](const QString& noun, const std::vector<int>& numbers, const QString& sent,
                       const std::function<QString(int)>& name = {}) {
            if (!numbers.empty())
                unconfirmed << numbers_text(noun, numbers, name) + QStringLiteral(": ") + sent +
                                   QStringLiteral(", not confirmed");
        };
    QString deleted;

    if (search_) {
        std::vector<int> done, deletes_sent, lines_sent, untouched;
        for (int n = 0; n < static_cast<int>(search_banks_.size()); ++n) {
            const SearchBankRecord& s = search_banks_[static_cast<size_t>(n)];
            SettingsLeft left;
            // Its "SS" carries nothing of its own: the settings say it all.
            switch (unit_state(s.line, s.deletes, s.settings, s.commands, kSearchSlots, left)) {
            case UnitState::Untouched:
                untouched.push_back(n);
                break;
            case UnitState::Unconfirmed:
                (s.deletes ? deletes_sent : lines_sent).push_back(n);
                break;
            case UnitState::Done:
                done.push_back(n);
                break;
            case UnitState::Partly:
                partly << partly_text(QStringLiteral("search bank ") + two(n), left);
                break;
            }
        }
        if (!done.empty()) written.push_back(numbers_part(QStringLiteral("search bank"), done));
        note_unconfirmed(QStringLiteral("search bank"), deletes_sent,
                         QStringLiteral("delete sent"));
        note_unconfirmed(QStringLiteral("search bank"), lines_sent, QStringLiteral("sent"));
        if (!untouched.empty())
            not_written.push_back(numbers_part(QStringLiteral("search bank"), untouched));
    }

    std::vector<int> done_banks, banks_untouched;
    std::vector<Part> bank_written, bank_not_written;
    for (int b = 0; b < static_cast<int>(banks_.size()); ++b) {
        const BankRecord& bank = banks_[static_cast<size_t>(b)];
        // Banks that are not ticked are not part of the write, so they are neither written nor not
        // written.
        if (!bank.ticked) continue;
        // Only a delete the receiver confirmed counts as erased. A delete that was sent but not
        // confirmed leaves the bank's empty channels still to be cleared.
        const bool erased = delete_banks_ && bank.erase == Step::Answered;
        std::vector<int> done, clears_sent, lines_sent, missing;
        int first_untouched = -1;
        bool channel_touched = false;
        for (int c = 0; c < static_cast<int>(bank.channels.size()); ++c) {
            const ChannelRecord& ch = bank.channels[static_cast<size_t>(c)];
            // An empty channel of a deleted bank is emptied by the delete.
            if (ch.clears && erased) continue;
            SettingsLeft left;
            const int count = ch.clears ? 0 : slots_;
            const UnitState state =
                unit_state(ch.line, ch.clears, ch.settings, ch.commands, count, left);
            channel_touched = channel_touched || state != UnitState::Untouched;
            switch (state) {
            case UnitState::Untouched:
                if (first_untouched < 0) first_untouched = c;
                // Once its bank is erased, a channel with content that was never sent is missing
                // from the receiver, not merely unchanged.
                if (erased && !ch.clears) missing.push_back(c);
                break;
            case UnitState::Unconfirmed:
                (ch.clears ? clears_sent : lines_sent).push_back(c);
                break;
            case UnitState::Done:
                done.push_back(c);
                break;
            case UnitState::Partly:
                partly << partly_text(
                    QStringLiteral("channel ") + two(b) + QLatin1Char('/') + two(c), left);
                break;
            }
        }
        // A bank is done when its delete (if one was asked), its name (if it has one) and every
        // channel that must be written are confirmed. For example, 4 channels with one empty one
        // in an erased bank need 3 Done channels.
        const bool erase_pending = delete_banks_ && bank.erase != Step::Answered;
        const bool name_pending = bank.named && bank.name != Step::Answered;
        const bool channels_pending =
            static_cast<int>(done.size()) <
            std::count_if(
                bank.channels.begin(), bank.channels.end(),
                [erased](const ChannelRecord& ch) { return !(ch.clears && erased); });
        if (!erase_pending && !name_pending && !channels_pending) {
            done_banks.push_back(b);
            continue;
        }
        // A bank with nothing of it sent is listed among the untouched banks, not itemised.
        const bool touched =
            bank.erase != Step::NotSent || bank.name != Step::NotSent || channel_touched;
        if (!touched) {
            banks_untouched.push_back(b);
            continue;
        }
        const QString of_bank = QStringLiteral(" of bank ") + two(b);
        if (bank.erase == Step::Sent)
            note_unconfirmed(QStringLiteral("bank"), {b}, QStringLiteral("delete sent"));
        if (bank.name == Step::Answered)
            bank_written.push_back({QStringLiteral("the name") + of_bank});
        else if (bank.name == Step::Sent)
            unconfirmed << QStringLiteral("the name") + of_bank +
                               QStringLiteral(": sent, not confirmed");
        else if (bank.named)
            bank_not_written.push_back({QStringLiteral("the name") + of_bank});
        const auto at = [b](int c) { return two(b) + QLatin1Char('/') + two(c); };
        if (!done.empty())
            bank_written.push_back(numbers_part(QStringLiteral("channel"), done, at));
        note_unconfirmed(QStringLiteral("channel"), clears_sent, QStringLiteral("clear sent"), at);
        note_unconfirmed(QStringLiteral("channel"), lines_sent, QStringLiteral("sent"), at);
        // When only the last channel is untouched it is named singly. Otherwise the text names
        // "the channels from 01/02 on", counting from the first untouched channel.
        const int last = static_cast<int>(bank.channels.size()) - 1;
        if (first_untouched >= 0)
            bank_not_written.push_back(first_untouched == last
                                           ? Part{QStringLiteral("channel ") + at(last)}
                                           : Part{QStringLiteral("the channels from ") +
                                                      at(first_untouched) + QStringLiteral(" on"),
                                                  true});
        // Only a delete the receiver confirmed has emptied the bank.
        if (erased) {
            // For example, bank 01 erased with channels 2 and 3 missing gives " Bank 01 was
            // deleted and not written again in full: the receiver is missing its channels 02, 03
            // (2 channels of the document)."
            deleted += QStringLiteral(" Bank ") + two(b) +
                       QStringLiteral(" was deleted and not written again in full");
            if (!missing.empty()) {
                const bool one = missing.size() == 1;
                QStringList numbers;
                for (int c : missing)
                    numbers << two(c);
                deleted += QStringLiteral(": the receiver is missing its channel") +
                           (one ? QStringLiteral(" ") : QStringLiteral("s ")) +
                           numbers.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                           QString::number(missing.size()) +
                           (one ? QStringLiteral(" channel") : QStringLiteral(" channels")) +
                           QStringLiteral(" of the document)");
            }
            deleted += QLatin1Char('.');
        }
    }
    // Whole banks that are done come before the names and channel runs of banks that are not done,
    // so a bank that is fully written reads as one item.
    if (!done_banks.empty()) written.push_back(numbers_part(QStringLiteral("bank"), done_banks));
    written.insert(written.end(), bank_written.begin(), bank_written.end());
    not_written.insert(not_written.end(), bank_not_written.begin(), bank_not_written.end());
    if (!banks_untouched.empty())
        not_written.push_back(numbers_part(QStringLiteral("bank"), banks_untouched));

    // Each item joins with "; ". The deleted-bank sentences follow the full stop, since each of
    // them already starts with a space.
    QString text = QStringLiteral("The write is incomplete: ") +
                   (written.empty() ? QStringLiteral("nothing was written")
                                    : phrase(written, QStringLiteral("written")));
    for (const QString& p : partly)
        text += QStringLiteral("; ") + p;
    for (const QString& u : unconfirmed)
        text += QStringLiteral("; ") + u;
    if (!not_written.empty())
        text += QStringLiteral("; ") + phrase(not_written, QStringLiteral("not written"));
    return text + QLatin1Char('.') + deleted + QStringLiteral(" Write them again.");
}

} // namespace receiver_write
