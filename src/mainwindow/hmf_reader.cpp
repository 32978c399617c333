// Reading an hmf data file: the limits a file must keep to, the counting pass
// over the bank sections, and the main pass that turns each record into grid
// rows or table writes. Nothing is applied here, so a file that fails at its
// last line leaves the program's data exactly as it was.
//
// Memory stays within a small multiple of the file's size whatever the file
// holds: the lines are decoded one at a time from the file's bytes (the only
// copy of them), a grid row read twice is merged into the row already staged,
// and a table entry written twice keeps one pending write.

#include "mainwindow/hmf_codec.h"
#include "mainwindow/hmf_lines.h"

#include "core/column_sets.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "mainwindow/main_state.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace hmf {

namespace {

// Error numbers the message shows.
constexpr int kOverflow = 6;
constexpr int kSubscript = 9;
constexpr int kFileNotFound = 53;
constexpr int kDeviceIo = 57;
constexpr int kPastEnd = 62;
constexpr int kPermission = 70;
constexpr int kAccess = 75;
constexpr int kInvalidRow = 381;

// Room for this many bank sections in one file.
constexpr int kMaxSections = 101;

// The rows of one grid as the records leave them: a row read again is
// merged into the row already there (its cells overwrite the ones it has),
// as the staging grid would end up, so a grid never holds more rows than it
// has, however many records a file repeats.
class RowStage {
public:
    explicit RowStage(int rows) : rows_(static_cast<std::size_t>(std::max(rows, 0))) {}
    void put(int row, QStringList cells) {
        std::optional<QStringList>& slot = rows_[static_cast<std::size_t>(row)];
        if (!slot) {
            slot = std::move(cells);
            return;
        }
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c < slot->size())
                (*slot)[c] = std::move(cells[c]);
            else
                slot->append(std::move(cells[c]));
        }
    }
    std::vector<GridRow> take() {
        std::vector<GridRow> out;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (!rows_[r]) continue;
            out.push_back({static_cast<int>(r), std::move(*rows_[r])});
            rows_[r].reset();
        }
        return out;
    }

private:
    std::vector<std::optional<QStringList>> rows_;
};

QString field(const QStringList& fields, int n) {
    return fields.value(n);
}

// A number field as a whole number (rounded), held within a range wide enough
// that every index test below sees a value outside its table as such.
int whole(const QString& text) {
    const double v = std::nearbyint(platform::val(text));
    if (!(v > -1e9)) return -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(v);
}

// The numeric value of a field written back as text ("007" gives "7", "" "0").
QString number_text(const QString& text) {
    return platform::num_text(platform::val(text));
}

// A field for a one-byte value; empty when it does not fit.
std::optional<std::uint8_t> byte_value(const QString& text) {
    const double v = std::nearbyint(platform::val(text));
    if (!(v >= 0 && v <= 255)) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

// The grid cells of a record: fields 2 .. on, ";" turned back into ",", as
// many as the grid has columns after column 0.
QStringList grid_cells(const QStringList& fields, int grid_cols) {
    QStringList cells;
    for (int c = 1; c <= fields.size() - 2 && c < grid_cols; ++c) {
        const QString& cell = fields[c + 1];
        cells << (cell.contains(u';') ? QString(cell).replace(u';', u',') : cell);
    }
    return cells;
}

struct Fail {
    ReadError error;
};

// What a table write assigns to: a later write to the same place replaces
// the pending one (each write sets every field it touches).
enum class Target : std::uint32_t {
    categories_reset,
    category,
    lockout_counts,
    lockout_entry,
    bank,
    trunk_system,
    trunk_plan,
    p25_plan,
    marine,
    cb,
    frs,
    sr3,
    sr4,
    sr5,
    sr6,
    sr7,
    limit,
    stalk1,
    stalk2,
    search_range,
    website
};

class Parser {
public:
    Parser(const ReadContext& context, Content& content, LineEnds ends, TextCode code)
        : ctx_(context), out_(content), ends_(ends), code_(code),
          staged_(context.channels_per_bank + 1), talkgroups_(context.talkgroup_rows),
          search_(context.search_rows) {}

    // Throws Fail on the first error, as the reader stops at it.
    void run(QByteArrayView bytes);

private:
    [[noreturn]] void fail(int number, const QString& line) {
        throw Fail{ReadError{number, line, QString(), QString()}};
    }
    void write(Target target, int index, std::function<void()> f) {
        const std::uint64_t key = (std::uint64_t(target) << 32) | std::uint32_t(index);
        const auto [at, added] = pending_.try_emplace(key, out_.table_writes.size());
        if (added)
            out_.table_writes.push_back(std::move(f));
        else
            out_.table_writes[at->second] = std::move(f);
    }

    void count_sections(QByteArrayView bytes);
    // The grid a bank section's channels go to.
    int grid_of_section(int section) const;
    void main_pass(QByteArrayView bytes);
    void read_line(const QString& line);
    void bank_record(const QString& line);
    void channel_record(const QString& line);
    void trunk_bank_record();
    void trunk_system_record(const QString& line);
    void trunk_plan_record(const QString& line, bool p25);
    void talkgroup_record(const QString& line);
    void search_row_record(const QString& line);
    // A frequency cell written with a decimal comma takes the point.
    void read_frequency(QStringList& cells, int at);
    void settings_record(const QString& line);

    const ReadContext& ctx_;
    Content& out_;
    LineEnds ends_;
    TextCode code_;
    std::unordered_map<std::uint64_t, std::size_t> pending_;
    std::vector<int> section_counts_;
    // The bank number each section's record names, and whether the channels
    // go by those numbers (see count_sections).
    std::vector<int> section_banks_;
    bool by_bank_number_ = false;
    int bank_ = -1;
    RowStage staged_;
    int talkgroup_bank_ = -1;
    int talkgroup_count_ = 0;
    RowStage talkgroups_;
    RowStage search_;
    // Of the line being read: how the reader had to choose its reading, and
    // what it was read into ("" for the record itself).
    QStringList hows_;
    QString where_;
};

// The number the user knows a bank, row or search bank by.
QString two_digits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Where a channel stands for the user: "bank 02, row 5", the bank's and the
// grid's own numbers.
QString channel_place(int bank, int row, const ReadContext& ctx) {
    return QStringLiteral("bank %1, row %2")
        .arg(two_digits(bank + ctx.bank_number_base))
        .arg(row - 1 + ctx.channel_number_base);
}

// How a line's quotes were read where they are not as the writer writes
// them; "" where they are.
QString quote_reading(QByteArrayView line, const RecordShape& shape) {
    switch (quote_fault(line, shape)) {
    case QuoteFault::closing_missing:
        return QStringLiteral("a closing double quote is missing, so the line was split at "
                              "every comma");
    case QuoteFault::one_ended:
        return QStringLiteral("a field lacks one of its double quotes");
    case QuoteFault::none:
        break;
    }
    return QString();
}

// A frequency written with a decimal comma, as spreadsheets of many
// countries write it ("155,47500"), read with the point the grid holds; the
// text as it is when it is no such number.
QString with_decimal_point(const QString& cell) {
    const qsizetype comma = cell.indexOf(u',');
    if (comma <= 0 || comma + 1 >= cell.size() || cell.indexOf(u',', comma + 1) >= 0) return cell;
    const auto digits = [](QStringView part) {
        part = part.trimmed();
        return !part.isEmpty() &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    if (!digits(QStringView(cell).first(comma)) || !digits(QStringView(cell).sliced(comma + 1)))
        return cell;
    QString point = cell;
    point[comma] = u'.';
    return point;
}

void Parser::run(QByteArrayView bytes) {
    // Every load starts from no categories.
    write(Target::categories_reset, 0, [] {
        g_categories_loaded = false;
        for (int i = 0; i <= 99; ++i) {
            g_bank_category[i].clear();
            g_bank_category_id[i] = 0;
        }
    });
    count_sections(bytes);
    // A section's channels go to the bank its record names, so that a file
    // that leaves out banks (an older or hand-edited one) puts every channel
    // in its own bank. Only numbers that each name a different bank of the
    // model are taken; otherwise the channels go by the order of the
    // sections, as in every file this program writes, where the two agree.
    std::vector<bool> named(static_cast<std::size_t>(std::max(ctx_.bank_count, 0)), false);
    by_bank_number_ = std::all_of(section_banks_.begin(), section_banks_.end(), [&named](int n) {
        if (n < 0 || n >= static_cast<int>(named.size()) || named[static_cast<std::size_t>(n)])
            return false;
        named[static_cast<std::size_t>(n)] = true;
        return true;
    });
    main_pass(bytes);
}

void Parser::count_sections(QByteArrayView bytes) {
    LineCursor lines(bytes, ends_, ctx_);
    Line record;
    while (lines.next(record)) {
        if (!record.text.startsWith('[')) continue;
        const QString line = decode(record.text, code_);
        if (line.startsWith(QLatin1String("[C-BANK]"))) {
            if (static_cast<int>(section_counts_.size()) >= kMaxSections) fail(kSubscript, line);
            section_counts_.push_back(0);
            section_banks_.push_back(whole(field(fields_of(line), 1)));
        } else if (line.startsWith(QLatin1String("[C-CHAN]"))) {
            if (section_counts_.empty()) fail(kSubscript, line);
            ++section_counts_.back();
        } else if (ctx_.model_code == 1031 && line.startsWith(QLatin1String("[CAT_NAME]"))) {
            const QStringList f = fields_of(line);
            const int i = whole(field(f, 1));
            if (i < 0 || i >= static_cast<int>(g_category_table.size())) fail(kSubscript, line);
            write(Target::category, i, [i, name = field(f, 2), icon = field(f, 3)] {
                g_category_table[i].name = name;
                g_category_table[i].icon = icon;
                g_categories_loaded = true;
            });
        }
    }
}

int Parser::grid_of_section(int section) const {
    return by_bank_number_ ? section_banks_[static_cast<std::size_t>(section)] : section;
}

void Parser::main_pass(QByteArrayView bytes) {
    LineCursor lines(bytes, ends_, ctx_);
    Line record;
    while (lines.next(record)) {
        if (!record.text.startsWith('[')) continue;
        const QString line = decode(record.text, code_);
        // Read as far as it goes; the user is told which line it was.
        if (record.unclosed) out_.unclosed.push_back({record.number, line});
        hows_.clear();
        where_.clear();
        if (!record.unclosed) {
            const QString quotes = quote_reading(record.text, written_shape(record.text, ctx_));
            if (!quotes.isEmpty()) hows_ << quotes;
        }
        if (record.joined_outside_quotes) hows_ << QStringLiteral("its lines were joined into one");
        if (record.break_as_comma) hows_ << QStringLiteral("a line break was read as a comma");
        if (record.untagged_number > 0)
            hows_ << QStringLiteral("it lacks the end of its record, and line %1 after it (\"%2\") "
                                    "is no part of it: that line was left out, and the record "
                                    "was read as far as it goes")
                         .arg(record.untagged_number)
                         .arg(decode(record.untagged, code_).trimmed().left(40));
        read_line(line);
        if (!hows_.isEmpty())
            out_.guessed.push_back(
                {record.number, record.last_number,
                 where_.isEmpty() ? QStringLiteral("the record ") + line.left(60) : where_,
                 hows_.join(QStringLiteral("; "))});
    }
    // The last section is moved whatever it holds.
    if (bank_ >= 0) out_.channel_loads.push_back({grid_of_section(bank_), staged_.take()});
    if (ctx_.has_trunking && talkgroup_bank_ >= 0 && talkgroup_bank_ <= ctx_.bank_count)
        out_.talkgroup_loads.push_back({talkgroup_bank_, talkgroups_.take()});
    out_.search_rows = search_.take();
}

void Parser::read_line(const QString& line) {
    if (!line.startsWith(u'[')) return;
    const auto is = [&line](const char* tag) { return line.startsWith(QLatin1String(tag)); };

    if (is("[LO-FREQS]")) {
        const QStringList f = fields_of(line);
        std::array<std::int16_t, 8> values{};
        for (int i = 0; i < 8; ++i) {
            QString text = number_text(field(f, i + 1));
            values[i] =
                static_cast<std::int16_t>(whole(algmeen::clamp_number_text(text, 0, 255, 0)));
        }
        write(Target::lockout_counts, 0, [values] { g_lo_freq_flags = values; });
    } else if (is("[LO-FREQ]")) {
        const QStringList f = fields_of(line);
        const int l = whole(field(f, 1));
        const int e = whole(field(f, 2));
        if (l >= 0 && l <= 7 && e >= 0 && e <= 50)
            write(Target::lockout_entry, l * 64 + e,
                  [l, e, v = field(f, 3)] { g_lockout_lists[e][l] = v; });
    } else if (is("[C-BANK]")) {
        bank_record(line);
    } else if (is("[C-CHAN]")) {
        if (bank_ >= 0 && bank_ < ctx_.bank_count) channel_record(line);
    } else if (is("[T-BANK]")) {
        if (ctx_.has_trunking && bank_ < ctx_.bank_count) trunk_bank_record();
    } else if (is("[T-SYS]")) {
        if (ctx_.has_trunking) trunk_system_record(line);
    } else if (is("[T-PLAN]")) {
        if (ctx_.has_trunking) trunk_plan_record(line, false);
    } else if (is("[P25-PLAN]")) {
        if (ctx_.has_trunking) trunk_plan_record(line, true);
    } else if (is("[SRLIMIT]")) {
        if (ctx_.has_search_banks) search_row_record(line);
    } else if (is("[T-CHAN]")) {
        if (ctx_.has_trunking && talkgroup_bank_ >= 0) talkgroup_record(line);
    } else {
        settings_record(line);
    }
}

void Parser::bank_record(const QString& line) {
    if (bank_ >= ctx_.bank_count) return;
    if (bank_ >= 0 && section_counts_[bank_] > 0)
        out_.channel_loads.push_back({grid_of_section(bank_), staged_.take()});
    const QStringList f = fields_of(line);
    const int n = whole(field(f, 1));
    if (n < 0 || n >= kMaxBanks) fail(kSubscript, line);
    const QString enabled =
        field(f, 3) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    int category = -1;
    if (ctx_.model_code == 1031) {
        category = whole(field(f, 4));
        if (category < 0 || category >= static_cast<int>(g_category_table.size()))
            fail(kSubscript, line);
    }
    staged_.take();
    ++bank_;
    // A bank's name, flag and category go where its channels go: by the
    // number the record names, or by the order of the sections, where a
    // section beyond the model's banks has no bank to name.
    const int target = grid_of_section(bank_);
    if (target >= ctx_.bank_count) return;
    where_ = QStringLiteral("bank %1, named \"%2\", switched %3")
                 .arg(two_digits(target + ctx_.bank_number_base), field(f, 2),
                      enabled == QLatin1String("0") ? QStringLiteral("off") : QStringLiteral("on"));
    write(Target::bank, target, [target, name = field(f, 2), enabled, category] {
        if (!g_global_bank_names) g_bank_names[target] = name;
        g_bank_enabled[target] = enabled;
        if (category >= 0) {
            g_bank_category_id[target] = category;
            g_bank_category[target] = g_category_table[category].name;
        }
    });
}

void Parser::channel_record(const QString& line) {
    QString text = line;
    if ((ctx_.model_code == 1030 || ctx_.model_code == 1031) && text.contains(QLatin1String("DCS")))
        text.replace(QLatin1String("DCS"), QLatin1String("DTCS"));
    QStringList f = fields_of(text);
    // The DV1's IF bandwidth list has "2.6 kHz" where older files say "2.4 kHz".
    // Only the bandwidth's own slot means that: a tag or comment holding the
    // same text keeps it.
    constexpr int kIfBandwidthSlot = 13; // record field slot + 1
    if (ctx_.model_code == 101 && f.size() > kIfBandwidthSlot + 1 &&
        f[kIfBandwidthSlot + 1] == QLatin1String("2.4 kHz"))
        f[kIfBandwidthSlot + 1] = QStringLiteral("2.6 kHz");
    const int r = whole(field(f, 1));
    // Row 0 is the staging grid's row of slot keys, not a channel.
    if (r > ctx_.channels_per_bank || r < 1) return;
    where_ = channel_place(grid_of_section(bank_), r, ctx_);
    QStringList cells = grid_cells(f, ctx_.channel_slots);
    read_frequency(cells, 0);
    staged_.put(r, std::move(cells));
}

void Parser::read_frequency(QStringList& cells, int at) {
    if (at >= cells.size()) return;
    const QString point = with_decimal_point(cells[at]);
    if (point == cells[at]) return;
    hows_ << QStringLiteral("the decimal comma of \"%1\" was read as a point").arg(cells[at]);
    cells[at] = point;
}

void Parser::trunk_bank_record() {
    // A section beyond the last talkgroup grid has nowhere to go.
    if (talkgroup_bank_ >= 0 && talkgroup_bank_ <= ctx_.bank_count)
        out_.talkgroup_loads.push_back({talkgroup_bank_, talkgroups_.take()});
    talkgroup_count_ = 0;
    ++talkgroup_bank_;
    talkgroups_.take();
}

void Parser::trunk_system_record(const QString& line) {
    const int k = talkgroup_bank_;
    if (k < 0 || k >= kTrunkTableBanks) fail(kSubscript, line);
    const QStringList f = fields_of(line);
    QString type = number_text(field(f, 2));
    if (type == QLatin1String("4") && !ctx_.has_mode_edacs_scat) type = QStringLiteral("2");
    std::array<std::optional<QString>, 13> settings;
    for (int s = 0; s <= 8; ++s)
        settings[s] = number_text(field(f, s + 4));
    settings[9] = field(f, 13);
    settings[10] = field(f, 14);
    if (ctx_.model_code == 96) {
        settings[11] = number_text(field(f, 15));
        settings[12] = number_text(field(f, 16));
    }
    write(Target::trunk_system, k, [k, type, settings] {
        g_bank_trunk_type[k] = type;
        for (int s = 0; s < 13; ++s)
            if (settings[s]) g_bank_trunk_settings[s][k] = *settings[s];
    });
}

void Parser::trunk_plan_record(const QString& line, bool p25) {
    const int k = talkgroup_bank_;
    const QStringList f = fields_of(line);
    const int row = whole(field(f, 1));
    const int banks = p25 ? static_cast<int>(g_bank_bandplan[0][0].size()) : kTrunkTableBanks;
    if (k < 0 || k >= banks || row < 0 || row > 16) fail(kSubscript, line);
    if (p25) {
        std::array<QString, 6> cols;
        for (int c = 0; c < 6; ++c)
            cols[c] = field(f, c + 2);
        write(Target::p25_plan, k * 32 + row, [k, row, cols] {
            for (int c = 0; c < 6; ++c)
                g_bank_bandplan[c + 1][row][k] = cols[c];
        });
    } else {
        const std::array<QString, 5> cols = {field(f, 2), number_text(field(f, 3)), field(f, 4),
                                             number_text(field(f, 5)), number_text(field(f, 6))};
        write(Target::trunk_plan, k * 32 + row, [k, row, cols] {
            for (int c = 0; c < 5; ++c)
                g_trunk_bandplan[c + 1][row][k] = cols[c];
        });
    }
}

void Parser::talkgroup_record(const QString& line) {
    ++talkgroup_count_;
    if (talkgroup_count_ >= ctx_.talkgroup_rows) return;
    const QStringList f = fields_of(line);
    const int r = whole(field(f, 1));
    if (r < 0 || r >= ctx_.talkgroup_rows) fail(kInvalidRow, line);
    talkgroups_.put(r, grid_cells(f, ctx_.talkgroup_slots));
}

void Parser::search_row_record(const QString& line) {
    const QStringList f = fields_of(line);
    const int r = whole(field(f, 1));
    // Row 0 holds the grid's captions, which its column look-ups go by.
    if (r >= ctx_.search_rows || r < 1) return;
    where_ = QStringLiteral("search bank %1").arg(two_digits(r - 1));
    QStringList cells = grid_cells(f, ctx_.search_cols);
    read_frequency(cells, 0); // start
    read_frequency(cells, 1); // stop
    search_.put(r, std::move(cells));
}

void Parser::settings_record(const QString& line) {
    const auto is = [&line](const char* tag) { return line.startsWith(QLatin1String(tag)); };
    const QStringList f = fields_of(line);

    // "[SR-MAR]", "[SR-CB]", "[SR-FRS]": one option digit per channel, taken
    // only at its exact length.
    const auto flags = [&](Target which, QString* target, int length) {
        const QString v = field(f, 1);
        if (v.size() == length) write(which, 0, [target, v] { *target = v; });
    };
    // "[SR-3]" .. "[SR-7]", "[STALK-n]": one-byte values.
    const auto byte_at = [&](int n) {
        const auto v = byte_value(field(f, n));
        if (!v) fail(kOverflow, line);
        return *v;
    };
    const auto three = [&](Target which, std::uint8_t* a, std::uint8_t* b, std::uint8_t* c) {
        const std::uint8_t va = byte_at(1), vb = byte_at(2), vc = byte_at(3);
        write(which, 0, [=] {
            *a = va;
            *b = vb;
            *c = vc;
        });
    };
    const auto one = [&](Target which, std::uint8_t* target, int n) {
        const std::uint8_t v = byte_at(n);
        write(which, 0, [=] { *target = v; });
    };

    if (is("[SR-MAR]")) {
        flags(Target::marine, &g_marine_flags, 60);
    } else if (is("[SR-CB]")) {
        flags(Target::cb, &g_cb_flags, 40);
    } else if (is("[SR-FRS]")) {
        flags(Target::frs, &g_frs_flags, 34);
    } else if (is("[SR-3]")) {
        three(Target::sr3, &g_sr3_field1, &g_sr3_field2, &g_sr3_field3);
    } else if (is("[SR-4]")) {
        three(Target::sr4, &g_sr4_field1, &g_sr4_field2, &g_sr4_field3);
    } else if (is("[SR-5]")) {
        three(Target::sr5, &g_sr5_field1, &g_sr5_field2, &g_sr5_field3);
    } else if (is("[SR-6]")) {
        one(Target::sr6, &g_sr6_field1, 1);
    } else if (is("[SR-7]")) {
        one(Target::sr7, &g_sr7_field1, 1);
    } else if (is("[LIMIT]")) {
        write(Target::limit, 0, [low = field(f, 2), high = field(f, 3), tag = field(f, 4)] {
            g_search_limit_low = low;
            g_search_limit_high = high;
            g_search_limit_tag = tag;
        });
    } else if (is("[STALK-1]")) {
        one(Target::stalk1, &g_stalk1_mask, 2);
    } else if (is("[STALK-2]")) {
        one(Target::stalk2, &g_stalk2_mask, 2);
    } else if (is("[SLIMIT]")) {
        const int i = whole(field(f, 1));
        if (i < 0 || i >= static_cast<int>(g_search_ranges[0].size())) fail(kSubscript, line);
        write(Target::search_range, i,
              [i, start = field(f, 2), end = field(f, 3), tag = field(f, 4)] {
                  g_search_ranges[0][i] = start;
                  g_search_ranges[1][i] = end;
                  g_search_ranges[2][i] = tag;
              });
    } else if (is("[WEBSITE]")) {
        const int i = whole(field(f, 1));
        if (i < 0 || i >= static_cast<int>(g_web_addresses.size())) fail(kSubscript, line);
        write(Target::website, i, [i, web = field(f, 2)] { g_web_addresses[i] = web; });
    }
}

// Whether the file's bytes can be a data file at all, and the reason when
// not. `any_record` tells whether a line carries a record; a file whose lines
// after the first are all blank is an empty document.
// The last line of the bytes is kept in `last` (its text only until the
// next line is read, so it is copied).
bool check_lines(QByteArrayView bytes, LineEnds ends, const ReadContext& ctx, ReadError& error,
                 bool& any_record, bool& only_first_line, Line& last, QByteArray& last_text) {
    any_record = false;
    only_first_line = true;
    LineCursor lines(bytes, ends, ctx);
    Line line;
    bool first = true;
    while (lines.next(line)) {
        if (line.text.size() > kMaxLineBytes) {
            error.reason = QStringLiteral("line %1 is longer than %2 characters, which no line "
                                          "of a data file is.")
                               .arg(line.number)
                               .arg(kMaxLineBytes);
            return false;
        }
        if (!any_record && begins_record(line.text)) any_record = true;
        if (!first && !line.text.trimmed().isEmpty()) only_first_line = false;
        first = false;
        last = line;
        if (!line.ended) last_text = line.text.toByteArray();
    }
    last.text = last_text;
    return true;
}

bool is_grid_record(QByteArrayView line) {
    return line.startsWith("[C-CHAN]") || line.startsWith("[T-CHAN]") ||
           line.startsWith("[SRLIMIT]");
}

// Whether a line is visibly less than the record its writer writes: fewer
// fields, a last field whose double quote is left open, or an empty last
// field where the writer always writes quotes. A line that is no record of the
// writer cannot tell.
bool visibly_cut(QByteArrayView line, const ReadContext& ctx) {
    const RecordShape shape = written_shape(line, ctx);
    if (shape.fields == 0) return false;
    const RecordEnd end = record_end(line, ctx);
    if (end.inside_quotes || end.fewer_fields || end.last_quote_open) return true;
    return end.empty_last && shape.last != RecordShape::Last::plain;
}

// The number in field 1 of a record (its bank, row or index); -1 when none.
int index_of(QByteArrayView raw) {
    const QByteArrayView head = raw.first(std::min<qsizetype>(raw.size(), 48));
    const qsizetype comma = head.indexOf(',');
    if (comma < 0) return -1;
    QString rest = QString::fromLatin1(head.sliced(comma + 1));
    return whole(rest.section(u',', 0, 0).remove(u'"'));
}

// Whether a line of the bytes begins with `tag` and, unless `index` is -1,
// has that number in its field 1.
bool holds_line(QByteArrayView bytes, LineEnds ends, const ReadContext& ctx, const char* tag,
                int index) {
    LineCursor lines(bytes, ends, ctx);
    Line line;
    while (lines.next(line))
        if (line.text.startsWith(tag) && (index == -1 || index_of(line.text) == index)) return true;
    return false;
}

bool holds_line(QByteArrayView bytes, LineEnds ends, const ReadContext& ctx, const RecordKey& key) {
    return holds_line(bytes, ends, ctx, key.tag, key.index);
}

// Where a file stops in the order of writing, and what it holds of the
// records the writer writes after that point.
struct HmfEndScan {
    // The part of the file its last record belongs to, in the order of
    // writing.
    enum class Stage { none, header, bank, settings, search, after } stage = Stage::none;
    int bank = -1;      // Stage::bank: the bank section the file stops in
    int row = -1;       // and the last channel record read in it (-1: none)
    int search_row = 0; // Stage::search: the last search-bank row read

    int numbanks = -1; // "[NUMBANKS]": the banks the writer wrote
    std::vector<bool> banks;
    bool settings = false;       // any record of the settings
    bool settings_whole = false; // the settings' last record, the last web address
    std::vector<bool> search_rows;
};

HmfEndScan scan_hmf_end(QByteArrayView bytes, LineEnds ends, const ReadContext& ctx) {
    using Stage = HmfEndScan::Stage;
    HmfEndScan scan;
    scan.banks.assign(kMaxBanks, false);
    scan.search_rows.assign(static_cast<std::size_t>(std::max(ctx.search_rows, 0)), false);
    static const std::array<const char*, 7> header_tags = {
        "[MDL]", "[VELK]", "[NUMBANKS]", "[NUMCHAN]", "[NUMOFFS]", "[NUM_BANK_OFFS]", "[HASFLAGS]"};
    static const std::array<const char*, 9> settings_tags = {"[SETTINGS]", "[SR-",     "[STALK-",
                                                             "[LIMIT]",    "[SLIMIT]", "[LO-FREQ",
                                                             "[OMS]",      "[FIPS]",   "[WEBSITE]"};
    const auto tagged = [](QByteArrayView raw, const auto& tags) {
        return std::any_of(tags.begin(), tags.end(),
                           [raw](const char* tag) { return raw.startsWith(tag); });
    };
    const RecordKey last_address{"[WEBSITE]", last_written_record(ReadContext{}).index};
    int section = -1; // the bank section the reader is in
    LineCursor lines(bytes, ends, ctx);
    Line line;
    while (lines.next(line)) {
        const QByteArrayView raw = line.text;
        if (!raw.startsWith('[')) continue;
        if (tagged(raw, header_tags)) {
            if (raw.startsWith("[NUMBANKS]")) scan.numbanks = index_of(raw);
            scan.stage = Stage::header;
        } else if (raw.startsWith("[C-BANK]")) {
            const int n = index_of(raw);
            if (n >= 0 && n < kMaxBanks) scan.banks[static_cast<std::size_t>(n)] = true;
            section = n;
            scan.stage = Stage::bank;
            scan.bank = n;
            scan.row = -1;
        } else if (raw.startsWith("[C-CHAN]") || raw.startsWith("[T-")) {
            if (section < 0) continue;
            if (scan.stage != Stage::bank || scan.bank != section) scan.row = -1;
            scan.stage = Stage::bank;
            scan.bank = section;
            if (raw.startsWith("[C-CHAN]")) scan.row = index_of(raw);
        } else if (raw.startsWith("[SRLIMIT]")) {
            const int r = index_of(raw);
            if (r >= 0 && r < static_cast<int>(scan.search_rows.size()))
                scan.search_rows[static_cast<std::size_t>(r)] = true;
            scan.stage = Stage::search;
            scan.search_row = r;
        } else if (raw.startsWith("[SLIMIT]") && scan.settings_whole && ctx.has_search_banks) {
            // The search ranges after the web addresses open the search banks.
            scan.stage = Stage::search;
            scan.search_row = 0;
        } else if (tagged(raw, settings_tags)) {
            scan.settings = true;
            scan.stage = Stage::settings;
            if (raw.startsWith(last_address.tag) && index_of(raw) == last_address.index)
                scan.settings_whole = true;
        } else if (raw.startsWith("[CAT_NAME]")) {
            scan.stage = Stage::after;
        }
    }
    return scan;
}

// The numbers from..to as the user reads them: "bank 05", "banks 02 to 39".
QString hmf_number_range(const QString& what, int from, int to) {
    if (from == to) return what + u' ' + two_digits(from);
    return what + QStringLiteral("s ") + two_digits(from) + QStringLiteral(" to ") + two_digits(to);
}

// One thing a file lacks, as the message names it.
struct Missing {
    QString text;
    bool plural = false;
};

// The runs of entries that are false in seen[from .. last], as ranges of
// user numbers (index - first + base).
void hmf_missing_runs(const std::vector<bool>& seen, int first, int from, int last, int base,
                      const QString& what, std::vector<Missing>& out) {
    int start = -1;
    for (int i = std::max(from, first); i <= last + 1; ++i) {
        const bool missing = i <= last && !seen[static_cast<std::size_t>(i)];
        if (missing && start < 0) start = i;
        if (!missing && start >= 0) {
            out.push_back({hmf_number_range(what, start - first + base, i - 1 - first + base),
                           i - 1 > start});
            start = -1;
        }
    }
}

// What a file cut inside its last line lost: the record on that line, which
// is left out whole rather than read with values it does not hold. `tail`
// is that line; `scan` is of what comes before it.
QString left_out_text(QByteArrayView tail, const HmfEndScan& scan, const ReadContext& ctx) {
    if (tail.isEmpty()) return QStringLiteral("its last record is missing.");
    const QString cut = QStringLiteral("its last line stops part-way, so ");
    const int row = index_of(tail);
    if (tail.startsWith("[C-CHAN]")) {
        const QString where = scan.bank >= 0 && row >= 1
                                  ? QStringLiteral(" (%1)").arg(channel_place(scan.bank, row, ctx))
                                  : QString();
        return cut + QStringLiteral("the channel on it%1 was left out.").arg(where);
    }
    if (tail.startsWith("[T-CHAN]"))
        return cut + QStringLiteral("the talkgroup on it was left out.");
    if (tail.startsWith("[SRLIMIT]")) {
        const QString where = row >= 1 ? QStringLiteral(" (number %1)").arg(row - 1) : QString();
        return cut + QStringLiteral("the search bank on it%1 was left out.").arg(where);
    }
    return cut + QStringLiteral("the record on it was left out: ") +
           QString::fromLatin1(tail.first(std::min<qsizetype>(tail.size(), 60))) +
           QStringLiteral(".");
}

// The user's message for what the writer writes after the point where a
// file stops and the file does not hold; `left_out` when that is nothing
// but the record on its last line.
QString hmf_missing_text(HmfEndScan scan, const ReadContext& ctx, QByteArrayView tail,
                         const QString& left_out) {
    using Stage = HmfEndScan::Stage;
    const int banks =
        std::min({ctx.bank_count, kMaxBanks, scan.numbanks > 0 ? scan.numbanks : kMaxBanks});
    std::vector<Missing> parts;
    const int first_bank = scan.stage < Stage::bank    ? 0
                           : scan.stage == Stage::bank ? scan.bank + 1
                                                       : banks;
    hmf_missing_runs(scan.banks, 0, first_bank, banks - 1, ctx.bank_number_base,
                     QStringLiteral("bank"), parts);

    const bool no_settings = scan.stage < Stage::settings && !scan.settings;
    if (no_settings)
        parts.push_back({QStringLiteral("the settings"), true});
    else if (scan.stage <= Stage::settings && !scan.settings_whole)
        parts.push_back({QStringLiteral("part of the settings"), false});

    const int rows = static_cast<int>(scan.search_rows.size());
    if (ctx.has_search_banks && rows > 1) {
        // Search-grid row r is search bank r - 1.
        const int first_row = scan.stage < Stage::search    ? 1
                              : scan.stage == Stage::search ? scan.search_row + 1
                                                            : rows;
        std::vector<Missing> runs;
        hmf_missing_runs(scan.search_rows, 1, first_row, rows - 1, 0, QStringLiteral("search bank"),
                         runs);
        const bool all =
            runs.size() == 1 && first_row <= 1 &&
            runs[0].text == hmf_number_range(QStringLiteral("search bank"), 0, rows - 2);
        if (all)
            parts.push_back({QStringLiteral("the search banks"), true});
        else if (!all)
            parts.insert(parts.end(), runs.begin(), runs.end());
    }

    QString text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += parts[i].text;
    }
    if (!parts.empty())
        text += parts.size() > 1 || parts[0].plural ? QStringLiteral(" are missing.")
                                                    : QStringLiteral(" is missing.");
    // A channel the last line stops inside is named, as nothing else names
    // it; its bank's later channels are what may be missing then.
    const bool cut_channel = tail.startsWith("[C-CHAN]") || tail.startsWith("[T-CHAN]");
    if (parts.empty() || cut_channel) {
        if (!text.isEmpty()) text = u' ' + text.front().toUpper() + text.mid(1);
        text.prepend(left_out);
    }
    if (tail.startsWith("[C-CHAN]") && scan.stage == Stage::bank)
        scan.row = std::max(scan.row, index_of(tail));

    // The bank the file stops in may have lost its later channels too; one
    // whose last row was read has not. Rows go by the grid's own numbers.
    if (scan.stage == Stage::bank && scan.bank >= 0 && scan.bank < banks &&
        scan.row < ctx.channels_per_bank) {
        const QString bank =
            hmf_number_range(QStringLiteral("Bank"), scan.bank + ctx.bank_number_base,
                             scan.bank + ctx.bank_number_base);
        text += scan.row >= 1 ? QStringLiteral(" %1 may also lack channels after row %2.")
                                    .arg(bank)
                                    .arg(scan.row - 1 + ctx.channel_number_base)
                              : QStringLiteral(" %1 may also lack its channels.").arg(bank);
    }
    return text;
}

} // namespace

ReadContext ReadContext::current() {
    ReadContext c;
    c.model_code = g_model_code;
    c.bank_count = g_bank_count;
    c.channels_per_bank = g_channels_per_bank;
    const bool wide = g_model_code == 101 || g_model_code == 1030 || g_model_code == 1031 ||
                      g_model_code == 2300 || g_model_code == 5001 || g_model_code == 8200;
    c.channel_slots = wide ? 55 : 31;
    c.talkgroup_slots = 19;
    c.talkgroup_rows = g_trunk_bank_count * g_talkgroups_per_bank + 1;
    c.search_rows = g_search_grid_rows;
    c.search_cols = 0;
    for (int i = 1; i < static_cast<int>(g_search_range_columns.size()); ++i)
        if (!g_search_range_columns[i].isEmpty()) c.search_cols = i + 1;
    c.has_trunking = g_has_trunking;
    c.has_search_banks = g_has_search_banks;
    c.has_mode_edacs_scat = g_has_mode_edacs_scat;
    c.bank_number_base = g_bank_number_base;
    c.channel_number_base = g_channel_number_base;
    return c;
}

QString ReadError::message(const QString& path) const {
    if (!reason.isEmpty())
        return (path.isEmpty()
                    ? QStringLiteral("The file was not opened: ")
                    : QStringLiteral("The file ") + path + QStringLiteral(" was not opened: ")) +
               reason;
    const QString text = QStringLiteral("File format error or file not found. Are you using the "
                                        "latest version of the software? Data: ") +
                         line.left(200) + QStringLiteral(" Error: ") + QString::number(number);
    if (path.isEmpty()) return text;
    const QString why = system_reason.isEmpty() ? QString() : QStringLiteral(": ") + system_reason;
    return QStringLiteral("The file ") + path + QStringLiteral(" was not opened") + why +
           QStringLiteral(".\r") + text;
}

bool parse(const QByteArray& bytes, const ReadContext& context, Content& content,
           ReadError& error) {
    content = Content();
    error = ReadError();
    if (bytes.isEmpty()) {
        error.number = kPastEnd;
        return false;
    }
    error.reason = not_text(bytes);
    if (!error.reason.isEmpty()) return false;
    const FileText text = file_text(bytes);
    const LineEnds ends = line_ends_of(text.bytes);
    bool any_record = false;
    bool only_first_line = false;
    Line last;
    QByteArray last_text;
    if (!check_lines(text.bytes, ends, context, error, any_record, only_first_line, last,
                     last_text))
        return false;
    // The first line is never read: a file of that line alone is a document
    // with nothing in it. Lines of text that are no records are some other
    // file.
    if (!any_record && !only_first_line) {
        error.reason = QStringLiteral("it holds none of the records of a data file.");
        return false;
    }

    // A file is cut short when its last line stops part-way (no line end,
    // and less than the record its writer writes: fewer fields, a quote left
    // open), or when a file this program wrote lacks the record its writer
    // writes last. (A record missing before that is a file of another
    // version or one edited by hand.) It opens with what comes before the
    // cut, and the user is told what is missing: a document that looks whole
    // would be saved back over the file short. The last line is judged as
    // the field reader takes it, without the line breaks inside it.
    const qsizetype tail_start = last.ended ? text.bytes.size() : last.start;
    const QByteArrayView tail = last.ended ? QByteArrayView() : QByteArrayView(last.text);
    const bool tail_cut = visibly_cut(tail, context);
    const bool written_here = holds_line(text.bytes, ends, context, "[MDL]", -1);
    QByteArrayView body = text.bytes;
    QString missing;
    if (tail_cut ||
        (written_here && !holds_line(text.bytes, ends, context, last_written_record(context)))) {
        // Nothing of the line it stops in is read: it may have lost its last
        // value unseen (a frequency, a bank flag, a number), and a grid
        // record cut part-way would bring a channel back with cells missing.
        // A grid record whose every cell is there and closed is whole.
        if (tail_cut || (!tail.isEmpty() && !is_grid_record(tail)))
            body = text.bytes.first(tail_start);
        // What a file of another kind of writer would have held after the
        // cut cannot be told, only what of its last line was left out.
        const HmfEndScan scan = scan_hmf_end(body, ends, context);
        const QString left_out = left_out_text(tail, scan, context);
        missing = written_here ? hmf_missing_text(scan, context, tail, left_out) : left_out;
    }

    try {
        Parser(context, content, ends, text.code).run(body);
    } catch (const Fail& f) {
        content = Content();
        error = f.error;
        return false;
    }
    content.missing = missing;
    return true;
}

bool read_file(const QString& path, const ReadContext& context, Content& content,
               ReadError& error) {
    content = Content();
    error = ReadError();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error.number = kFileNotFound;
        return false;
    }
    if (info.isDir()) {
        error.number = kAccess;
        return false;
    }
    const QString too_big = QStringLiteral("it holds more than %1 MB, far more than any data file.")
                                .arg(kMaxFileBytes / (1024 * 1024));
    if (info.size() > kMaxFileBytes) {
        error.reason = too_big;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error.number = file.error() == QFileDevice::PermissionsError ? kPermission : kAccess;
        error.system_reason = file.errorString();
        return false;
    }
    // A device or a file that grows while it is read stops at the limit too.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error.number = kDeviceIo;
        error.system_reason = file.errorString();
        return false;
    }
    if (bytes.size() > kMaxFileBytes) {
        error.reason = too_big;
        return false;
    }
    return parse(bytes, context, content, error);
}

void apply_tables(const Content& content) {
    for (const auto& write : content.table_writes)
        write();
}

} // namespace hmf
