// The receiver's tables in the simulated receiver: pass lists, offsets,
// priority channel, bank links, equaliser presets, SD card, Tetra lists.

#include "support/simulated_receiver.h"

namespace testing_support {

namespace {

// Returns the decimal value of exactly `count` characters starting at `pos`, or -1 when the text
// is too short or any of them is not a digit; e.g. digits_at("PR07", 2, 2) gives 7 and
// digits_at("PR7", 2, 2) gives -1.
int digits_at(const QString& text, int pos, int count) {
    if (text.size() < pos + count) return -1;
    for (int i = pos; i < pos + count; ++i)
        if (!text[i].isDigit()) return -1;
    return text.mid(pos, count).toInt();
}

// Pads with leading zeros without ever cutting: zeros(7, 2) is "07", while zeros(123, 2) stays
// "123".
QString zeros(int n, int width) {
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

// The text after `tag` up to the next blank-led field (" XX"), trimmed.
QString field_after(const QString& cmd, const QString& tag) {
    // Only the first occurrence of `tag` counts, and a missing tag gives an empty string; e.g. for
    // "TK GSX ID123 LT1" and " ID" the rest is "123 LT1", the next blank is at 3, so the result is
    // "123".
    const int at = static_cast<int>(cmd.indexOf(tag));
    if (at < 0) return QString();
    const QString rest = cmd.mid(at + tag.size());
    const int next = static_cast<int>(rest.indexOf(QLatin1Char(' ')));
    return next < 0 ? rest : rest.left(next);
}

} // namespace

// An out-of-range bank is ignored silently; the list given replaces the whole bank, gaps included.
void SimulatedReceiver::seed_pass_list(int bank, const QStringList& frequencies) {
    std::lock_guard lock(mutex_);
    if (bank >= 0 && bank < kBanks) pass_lists_[bank] = frequencies;
}

// An out-of-range bank answers an empty list, the same as an empty bank.
QStringList SimulatedReceiver::pass_list(int bank) const {
    std::lock_guard lock(mutex_);
    return bank >= 0 && bank < kBanks ? pass_lists_[bank] : QStringList();
}

// Slots 0..19; an empty value is what OL reports as "---".
void SimulatedReceiver::seed_offset(int number, const QString& value) {
    std::lock_guard lock(mutex_);
    if (number >= 0 && number < 20) offsets_[number] = value;
}

QString SimulatedReceiver::offset(int number) const {
    std::lock_guard lock(mutex_);
    return number >= 0 && number < 20 ? offsets_[number] : QString();
}

void SimulatedReceiver::seed_priority(const Priority& priority) {
    std::lock_guard lock(mutex_);
    priority_ = priority;
}

SimulatedReceiver::Priority SimulatedReceiver::priority() const {
    std::lock_guard lock(mutex_);
    return priority_;
}

// Groups 0..9 are the ones MG reads and writes, 10..19 the ones SG does.
void SimulatedReceiver::seed_link_group(int group, const QString& fields) {
    std::lock_guard lock(mutex_);
    if (group >= 0 && group < 20) link_groups_[group] = fields;
}

QString SimulatedReceiver::link_group(int group) const {
    std::lock_guard lock(mutex_);
    return group >= 0 && group < 20 ? link_groups_[group] : QString();
}

void SimulatedReceiver::seed_eq_preset(int preset, const QString& code) {
    std::lock_guard lock(mutex_);
    if (preset >= 0 && preset < 5) eq_presets_[preset] = code;
}

QString SimulatedReceiver::eq_preset(int preset) const {
    std::lock_guard lock(mutex_);
    return preset >= 0 && preset < 5 ? eq_presets_[preset] : QString();
}

// Set only by the EQ command; nothing checks that the chosen preset was ever written.
int SimulatedReceiver::eq_selected() const {
    std::lock_guard lock(mutex_);
    return eq_selected_;
}

// info answers SD INF, state SD PST, rsq SD RSQ and files SD DIR, one listing line per file.
void SimulatedReceiver::seed_sd_card(const QString& info, int state, int rsq,
                                     const QStringList& files) {
    std::lock_guard lock(mutex_);
    sd_info_ = info;
    sd_state_ = state;
    sd_rsq_ = rsq;
    sd_files_ = files;
}

// After an SD MM command, `polls` SD PST polls answer busy (PST3) before the state shows; a
// negative end_state leaves sd_state_ as it was.
void SimulatedReceiver::set_sd_card_work(int polls, int end_state) {
    std::lock_guard lock(mutex_);
    sd_work_polls_ = polls;
    sd_work_end_state_ = end_state;
}

// The slot must already exist: the list's size is never changed here, so a slot past the end is
// ignored.
void SimulatedReceiver::seed_gssi(int slot, const TetraEntry& entry) {
    std::lock_guard lock(mutex_);
    if (slot >= 0 && slot < static_cast<int>(gssi_.size())) gssi_[slot] = entry;
}

void SimulatedReceiver::seed_favourite(int slot, const TetraEntry& entry) {
    std::lock_guard lock(mutex_);
    if (slot >= 0 && slot < static_cast<int>(favourites_.size())) favourites_[slot] = entry;
}

std::vector<SimulatedReceiver::TetraEntry> SimulatedReceiver::gssi_list() const {
    std::lock_guard lock(mutex_);
    return gssi_;
}

std::vector<SimulatedReceiver::TetraEntry> SimulatedReceiver::favourite_list() const {
    std::lock_guard lock(mutex_);
    return favourites_;
}

// Chooses how TK GSA and TK FAA listings end: "<head> ---" when on, "OK" otherwise.
void SimulatedReceiver::set_lists_end_with_head(bool on) {
    std::lock_guard lock(mutex_);
    lists_end_with_head_ = on;
}

// The defaults set below overwrite any link groups or presets seeded earlier, so seeding has to
// come after this. PP, MR and SS are wrapped around handlers already in commands_, so those must
// be registered first; MR and SS forward to theirs without checking for an empty handler.
void SimulatedReceiver::install_table_commands() {
    const auto ok = [](const QString&) -> Reply { return QStringLiteral("OK"); };
    for (int g = 0; g < 20; ++g)
        link_groups_[g] = QStringLiteral("DL020 FR00 BK99");
    eq_presets_.fill(QStringLiteral("000000000"));

    // Pass lists.
    commands_["PR"] = [this](const QString& cmd) -> Reply {
        // Lists bank bb one line per non-empty entry, keeping the entry's index so cleared entries
        // leave gaps, then "---"; e.g. bank 7 holding {"156.8", "", "156.3"} gives "PR0700 156.8",
        // "PR0702 156.3", "---".
        const int bank = digits_at(cmd, 2, 2);
        if (bank < 0 || bank >= kBanks) return QStringLiteral("ERR");
        QStringList lines;
        const QStringList& list = pass_lists_[bank];
        for (int n = 0; n < list.size(); ++n)
            if (!list[n].isEmpty())
                lines << QStringLiteral("PR") + zeros(bank, 2) + zeros(n, 2) + QLatin1Char(' ') +
                             list[n];
        lines << QStringLiteral("---");
        return lines.join(QStringLiteral("\r\n"));
    };
    commands_["PD"] = [this](const QString& cmd) -> Reply {
        // "PD%%" empties every bank.
        if (cmd == QLatin1String("PD%%")) {
            for (QStringList& list : pass_lists_)
                list.clear();
            return QStringLiteral("OK");
        }
        const int bank = digits_at(cmd, 2, 2);
        if (bank < 0 || bank >= kBanks) return QStringLiteral("ERR");
        // "PDbb" with no index removes all entries of the bank.
        if (cmd.size() == 4) {
            pass_lists_[bank].clear();
            return QStringLiteral("OK");
        }
        // "PDbbnn" blanks entry nn but keeps its place, so the PR indexes of later entries do not
        // shift.
        const int n = digits_at(cmd, 4, 2);
        if (n < 0 || n >= pass_lists_[bank].size()) return QStringLiteral("ERR");
        pass_lists_[bank][n].clear();
        return QStringLiteral("OK");
    };
    commands_["PW"] = [this](const QString& cmd) -> Reply {
        const int bank = digits_at(cmd, 2, 2);
        if (bank < 0 || bank >= kBanks) return QStringLiteral("ERR");
        // Appends everything after the four-character prefix, with no blank skipped: "PW07156.8"
        // appends "156.8".
        pass_lists_[bank] << cmd.mid(4);
        return QStringLiteral("OK");
    };

    // Offsets.
    commands_["OL"] = [this](const QString& cmd) -> Reply {
        const int n = digits_at(cmd, 2, 2);
        if (n < 0 || n >= 20) return QStringLiteral("ERR");
        const QString key = QStringLiteral("OL") + zeros(n, 2);
        // With " RF" the command stores the text after it ("OL03 RF12.5" stores "12.5"); without
        // it the command reads, and "OL03" then answers "OL03 RF12.5".
        const int rf = static_cast<int>(cmd.indexOf(QStringLiteral(" RF")));
        if (rf >= 0) {
            offsets_[n] = cmd.mid(rf + 3);
            return QStringLiteral("OK");
        }
        if (offsets_[n].isEmpty()) return key + QStringLiteral(" ---");
        return key + QStringLiteral(" RF") + offsets_[n];
    };

    // Priority channel. "PP" is also the channel's own setting: it means the
    // priority channel only in the priority exchange.
    commands_["PO"] = [this](const QString& cmd) -> Reply {
        // Entering the priority exchange lets a bare "PP" read the priority channel. Any value
        // other than exactly "1" turns the priority channel off.
        priority_context_ = true;
        if (cmd.size() == 2)
            return priority_.enabled ? QStringLiteral("PO1") : QStringLiteral("PO0");
        priority_.enabled = cmd.mid(2) == QLatin1String("1");
        return QStringLiteral("OK");
    };
    // The earlier PP handler is kept so that every PP command not taken here still reaches it.
    const Handler channel_pp = commands_["PP"];
    commands_["PP"] = [this, channel_pp](const QString& cmd) -> Reply {
        // Six characters with four digits set bank and channel: "PP0412" gives bank 4, channel 12.
        if (cmd.size() == 6 && digits_at(cmd, 2, 4) >= 0) {
            priority_context_ = true;
            priority_.bank = digits_at(cmd, 2, 2);
            priority_.channel = digits_at(cmd, 4, 2);
            return QStringLiteral("OK");
        }
        // A bare "PP" reads the priority channel only between a PO, TI or setting PP and the next
        // MR or SS.
        if (cmd.size() == 2 && priority_context_)
            return QStringLiteral("PP") + zeros(priority_.bank, 2) + zeros(priority_.channel, 2);
        // With no earlier handler the answer is "?".
        return channel_pp ? channel_pp(cmd) : Reply(QStringLiteral("?"));
    };
    commands_["TI"] = [this](const QString& cmd) -> Reply {
        priority_context_ = true;
        if (cmd.size() == 2) return QStringLiteral("TI") + QString::number(priority_.interval);
        // The value is read from every character after "TI", so "TI5" and "TI05" both give 5,
        // while "TI100" (100) and "TIx" (-1) are refused.
        const int seconds = digits_at(cmd, 2, static_cast<int>(cmd.size()) - 2);
        if (seconds < 1 || seconds > 99) return QStringLiteral("ERR");
        priority_.interval = seconds;
        return QStringLiteral("OK");
    };
    // MR and SS leave the priority exchange before the earlier handler answers.
    for (const char* code : {"MR", "SS"}) {
        const Handler before = commands_[QString::fromLatin1(code)];
        commands_[QString::fromLatin1(code)] = [this, before](const QString& cmd) -> Reply {
            priority_context_ = false;
            return before(cmd);
        };
    }

    // Bank links.
    const auto link = [this](const QString& key, int base) {
        return [this, key, base](const QString& cmd) -> Reply {
            const int space = static_cast<int>(cmd.indexOf(QLatin1Char(' ')));
            if (space < 0) {
                const int g = digits_at(cmd, 2, 2);
                // The query needs two digits ("MG03"), but the reply carries the number unpadded:
                // "MG3 DL020 FR00 BK99".
                if (g < 0 || g >= 10 || cmd.size() != 4) return QStringLiteral("ERR");
                return key + QString::number(g) + QLatin1Char(' ') + link_groups_[base + g];
            }
            // The set form takes every character before the blank as the number, so "SG3 fields"
            // stores into group 13 while "SG12 fields" is refused.
            const int g = digits_at(cmd, 2, space - 2);
            if (g < 0 || g >= 10) return QStringLiteral("ERR");
            link_groups_[base + g] = cmd.mid(space + 1);
            return QStringLiteral("OK");
        };
    };
    commands_["MG"] = link(QStringLiteral("MG"), 0);
    commands_["SG"] = link(QStringLiteral("SG"), 10);
    // MS and MD are acknowledged without changing anything.
    commands_["MS"] = ok;
    commands_["MD"] = ok;

    // Equaliser presets.
    commands_["EP"] = [this](const QString& cmd) -> Reply {
        const int p = digits_at(cmd, 2, 1);
        if (p < 0 || p >= 5) return QStringLiteral("ERR");
        // "EP2" reads preset 2; "EP2 123456789" stores from index 4, past the blank.
        if (cmd.size() == 3)
            return QStringLiteral("EP") + QString::number(p) + QLatin1Char(' ') + eq_presets_[p];
        eq_presets_[p] = cmd.mid(4);
        return QStringLiteral("OK");
    };
    commands_["EQ"] = [this](const QString& cmd) -> Reply {
        const int p = digits_at(cmd, 2, 1);
        if (p < 0 || p >= 5) return QStringLiteral("ERR");
        eq_selected_ = p;
        return QStringLiteral("OK");
    };

    // SD card.
    commands_["SD"] = [this](const QString& cmd) -> Reply {
        if (cmd == QLatin1String("SD INF")) return QStringLiteral("SD INF ") + sd_info_;
        if (cmd == QLatin1String("SD PST")) {
            // While work is pending each poll answers busy and counts down, and the last busy poll
            // applies the end state; e.g. polls 2, end state 1: MM, PST3, PST3, then PST1.
            if (sd_work_left_ > 0) {
                if (--sd_work_left_ == 0 && sd_work_end_state_ >= 0) sd_state_ = sd_work_end_state_;
                return QStringLiteral("SD PST3");
            }
            return QStringLiteral("SD PST") + QString::number(sd_state_);
        }
        // Any "SD MM..." starts the work; with zero polls the end state applies at once. It
        // matches none of the tests below, so it is answered "OK".
        if (cmd.startsWith(QLatin1String("SD MM"))) {
            sd_work_left_ = sd_work_polls_;
            if (sd_work_left_ == 0 && sd_work_end_state_ >= 0) sd_state_ = sd_work_end_state_;
        }
        if (cmd == QLatin1String("SD RSQ"))
            return QStringLiteral("SD RSQ") + QString::number(sd_rsq_);
        if (cmd == QLatin1String("SD DIR")) {
            QStringList lines;
            for (const QString& file : sd_files_)
                lines << QStringLiteral("SD DIR ") + file;
            lines << QStringLiteral("SD DIR ---");
            return lines.join(QStringLiteral("\r\n"));
        }
        // All other SD commands are acknowledged.
        return QStringLiteral("OK");
    };

    // Tetra lists.
    const auto listing = [this](const QString& head, bool names) {
        return [this, head, names]() -> Reply {
            const std::vector<TetraEntry>& list = names ? favourites_ : gssi_;
            // Slots after the last used one are not listed; empty slots before it show as "---".
            // E.g. ids in slots 0 and 2 give "TK GSA000 ID…", "TK GSA001 ---", "TK GSA002 ID…".
            int last = -1;
            for (int i = 0; i < static_cast<int>(list.size()); ++i)
                if (!list[i].id.isEmpty()) last = i;
            QStringList lines;
            for (int i = 0; i <= last; ++i) {
                const TetraEntry& e = list[i];
                QString line = head + zeros(i, 3);
                if (e.id.isEmpty()) {
                    lines << line + QStringLiteral(" ---");
                    continue;
                }
                // Ids are zero-padded to ten digits without cutting: "123" becomes "0000000123".
                line += QStringLiteral(" ID") + e.id.rightJustified(10, QLatin1Char('0')) +
                        QStringLiteral(" LI") + e.monitor;
                if (names) line += QStringLiteral(" TT") + e.name;
                lines << line;
            }
            lines << (lists_end_with_head_ ? head + QStringLiteral(" ---") : QStringLiteral("OK"));
            return lines.join(QStringLiteral("\r\n"));
        };
    };
    // Fills the first slot whose id is empty and answers "ERR" when none is. A command without "
    // ID" leaves the id empty, so that slot still counts as free and is not listed.
    const auto add = [](std::vector<TetraEntry>& list, const QString& cmd, bool names) -> Reply {
        for (TetraEntry& e : list) {
            if (!e.id.isEmpty()) continue;
            e.id = field_after(cmd, QStringLiteral(" ID"));
            e.monitor = field_after(cmd, QStringLiteral(" LT"));
            if (names) {
                const int tt = static_cast<int>(cmd.indexOf(QStringLiteral(" TT")));
                // The name takes everything after " TT", blanks included, so TT must be the last
                // field.
                e.name = tt < 0 ? QString() : cmd.mid(tt + 3);
            }
            return QStringLiteral("OK");
        }
        return QStringLiteral("ERR");
    };
    const auto gssi_listing = listing(QStringLiteral("TK GSA"), false);
    const auto fav_listing = listing(QStringLiteral("TK FAA"), true);
    commands_["TK"] = [this, gssi_listing, fav_listing, add](const QString& cmd) -> Reply {
        if (cmd == QLatin1String("TK GSA")) return gssi_listing();
        if (cmd == QLatin1String("TK FAA")) return fav_listing();
        // Clearing empties every slot but keeps the number of slots.
        if (cmd == QLatin1String("TK GSQ%")) {
            gssi_.assign(gssi_.size(), {});
            return QStringLiteral("OK");
        }
        if (cmd == QLatin1String("TK FAQ%")) {
            favourites_.assign(favourites_.size(), {});
            return QStringLiteral("OK");
        }
        if (cmd.startsWith(QLatin1String("TK GSX"))) return add(gssi_, cmd, false);
        if (cmd.startsWith(QLatin1String("TK FAX"))) return add(favourites_, cmd, true);
        // Any other TK command is acknowledged unchanged.
        return QStringLiteral("OK");
    };
}

} // namespace testing_support
