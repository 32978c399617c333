// An hmf data file's bytes as record lines: the encoding, the line ends and
// the lines an editor broke inside a quoted field.

#include "mainwindow/hmf_lines.h"

#include "platform/text_file.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace hmf {

namespace {

// How many readings of a short line's breaks the reader tries at most:
// a line broken in a few places outside quotes is read whichever way it was
// meant, and a file of many short lines cannot make it try them all.
constexpr int kMaxJoinTries = 32;

// Every tag a file of this format carries, read back or not.
const std::array<const char*, 34> kTags = {
    "[MDL]",      "[VELK]",    "[NUMBANKS]", "[NUMCHAN]",  "[NUMOFFS]", "[NUM_BANK_OFFS]",
    "[HASFLAGS]", "[C-BANK]",  "[C-CHAN]",   "[T-BANK]",   "[T-SYS]",   "[T-PLAN]",
    "[P25-PLAN]", "[T-CHAN]",  "[SETTINGS]", "[SR-MAR]",   "[SR-CB]",   "[SR-FRS]",
    "[SR-3]",     "[SR-4]",    "[SR-5]",     "[SR-6]",     "[SR-7]",    "[STALK-1]",
    "[STALK-2]",  "[LIMIT]",   "[SLIMIT]",   "[LO-FREQS]", "[LO-FREQ]", "[OMS]",
    "[FIPS]",     "[WEBSITE]", "[SRLIMIT]",  "[CAT_NAME]",
};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_blank(QChar c) {
    return c == u' ' || c == u'\t';
}

QByteArrayView without_leading_blanks(QByteArrayView text) {
    qsizetype from = 0;
    while (from < text.size() && is_blank(text[from]))
        ++from;
    return text.sliced(from);
}

QByteArrayView without_blanks(QByteArrayView text) {
    text = without_leading_blanks(text);
    qsizetype to = text.size();
    while (to > 0 && is_blank(text[to - 1]))
        --to;
    return text.first(to);
}

// A line break inside a line, or a stray NUL byte (an editor's slip, or a
// byte a transfer left), is no part of any field.
bool is_dropped(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

bool holds_dropped(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(), is_dropped);
}

void append_without_dropped(QByteArray& out, QByteArrayView text) {
    for (const char c : text)
        if (!is_dropped(c)) out += c;
}

// Whether the bytes are UTF-8 and hold a character of more than one byte. A
// character the bytes end inside (a file cut there) does not spoil them, but
// is no proof of UTF-8 either.
bool utf8_with_wide_characters(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    bool wide = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return false;
        // The second byte's range keeps out overlong forms, surrogates and
        // code points beyond U+10FFFF.
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        for (int k = 1; k < length; ++k) {
            if (i + k >= n) return wide;
            const unsigned next = p[i + k];
            if (next < (k == 1 ? low : 0x80u) || next > (k == 1 ? high : 0xBFu)) return false;
        }
        wide = true;
        i += length;
    }
    return wide;
}

} // namespace

bool begins_record(QByteArrayView line) {
    line = without_leading_blanks(line);
    if (!line.startsWith('[')) return false;
    return std::any_of(kTags.begin(), kTags.end(),
                       [line](const char* tag) { return line.startsWith(tag); });
}

FileText file_text(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return {bytes.sliced(3), TextCode::utf8};
    return {bytes, utf8_with_wide_characters(bytes) ? TextCode::utf8 : TextCode::ansi};
}

QString not_text(QByteArrayView bytes) {
    // NUL bytes at even and at odd offsets, and the control bytes no text
    // holds (tab, line ends, form feed and the end-of-file mark aside).
    std::array<qsizetype, 2> nuls{};
    qsizetype controls = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20) continue;
        if (c == 0) ++nuls[static_cast<std::size_t>(i % 2)];
        if (c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1A) ++controls;
    }
    if (nuls[0] + nuls[1] == 0) return QString();
    // UTF-16 text of Latin letters has a NUL in every other byte.
    const qsizetype most = std::max(nuls[0], nuls[1]);
    const qsizetype fewest = std::min(nuls[0], nuls[1]);
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (marked || (most >= bytes.size() / 4 && fewest <= most / 16))
        return QStringLiteral("it is UTF-16 text, which a data file never is. Save it from the "
                              "editor as ANSI or UTF-8 and open it again.");
    if (controls > std::max<qsizetype>(1, bytes.size() / 512))
        return QStringLiteral("it holds binary data, not the records of a data file.");
    return QString();
}

QString decode(QByteArrayView bytes, TextCode code) {
    if (code == TextCode::utf8) return QString::fromUtf8(bytes);
    return platform::from_ansi(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

namespace {

// Where a line's fields end: at each "," the quote scan takes as the end of
// one (the reading the quotes give), and at every "," (the reading of a line
// whose quoting is broken).
struct FieldEnds {
    std::vector<qsizetype> quoted;
    std::vector<qsizetype> every;
    bool broken = false;
};

char ascii_at(const QString& line, qsizetype i) {
    const char16_t c = line[i].unicode();
    return c < 0x80 ? static_cast<char>(c) : 'x'; // a letter beyond ASCII is field text
}

char ascii_at(QByteArrayView line, qsizetype i) {
    return line[i];
}

// `Text` is a QString or a QByteArrayView.
template <typename Text> FieldEnds field_ends(const Text& line) {
    FieldEnds ends;
    FieldScan scan;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = ascii_at(line, i);
        if (c == ',') ends.every.push_back(i);
        if (scan.step(c)) ends.quoted.push_back(i);
    }
    // A quote the line never closes holds no ",": from that field on,
    // every "," splits.
    if (scan.quote_open()) {
        const qsizetype from = ends.quoted.empty() ? 0 : ends.quoted.back() + 1;
        for (const qsizetype at : ends.every)
            if (at >= from) ends.quoted.push_back(at);
    }
    ends.broken = scan.broken();
    return ends;
}

// The fields between the ends, blanks around each dropped, then one double
// quote removed from each end. `Text` is a QString or a QByteArrayView.
template <typename Text>
QList<Text> split_fields(const Text& line, const std::vector<qsizetype>& ends) {
    QList<Text> fields;
    qsizetype from = 0;
    const auto add = [&](qsizetype end) {
        qsizetype begin = from;
        qsizetype to = end;
        while (begin < to && is_blank(line[begin]))
            ++begin;
        while (to > begin && is_blank(line[to - 1]))
            --to;
        Text f = line.sliced(begin, to - begin);
        if (f.startsWith('"')) f = f.sliced(1);
        if (f.endsWith('"')) f.chop(1);
        fields << f;
        from = end + 1;
    };
    for (const qsizetype end : ends)
        add(end);
    add(line.size());
    return fields;
}

// The fields of a line as they stand in it, quotes and blanks kept.
QList<QByteArrayView> raw_fields(QByteArrayView line, const FieldEnds& ends) {
    QList<QByteArrayView> fields;
    qsizetype from = 0;
    for (const qsizetype end : ends.broken ? ends.every : ends.quoted) {
        fields << line.sliced(from, end - from);
        from = end + 1;
    }
    fields << line.sliced(from);
    return fields;
}

bool is_whole_number(QByteArrayView text) {
    if (text.startsWith('-')) text = text.sliced(1);
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QStringList fields_of(const QString& line) {
    const FieldEnds ends = field_ends(line);
    return split_fields(line, ends.broken ? ends.every : ends.quoted);
}

bool fits_form(QByteArrayView raw, char form) {
    const QByteArrayView f = without_blanks(raw);
    switch (form) {
    case 'i':
        return is_whole_number(f);
    case 'n':
        return f.isEmpty() || is_whole_number(f);
    case 'b':
        return f == "0" || f == "1";
    case 'f':
        return f == "True" || f == "False";
    case 'q':
        return f.size() >= 2 && f.startsWith('"') && f.endsWith('"');
    case '"':
        return f == "\"";
    case 't':
        return true;
    default:
        return false; // beyond the record
    }
}

bool fits_written_form(QByteArrayView line, const RecordShape& shape) {
    if (shape.fields == 0) return false;
    const FieldEnds ends = field_ends(line);
    if (ends.broken) return false;
    const QList<QByteArrayView> fields = raw_fields(line, ends);
    if (fields.size() < shape.fields || fields.size() > shape.max_fields) return false;
    for (int n = 1; n < fields.size(); ++n)
        if (!fits_form(fields[n], shape.form_at(n))) return false;
    return true;
}

QuoteFault quote_fault(QByteArrayView line, const RecordShape& shape) {
    const FieldEnds ends = field_ends(line);
    if (ends.broken && split_fields(line, ends.every) != split_fields(line, ends.quoted))
        return QuoteFault::closing_missing;
    const QList<QByteArrayView> fields = raw_fields(line, ends);
    for (int n = 1; n < fields.size(); ++n) {
        if (shape.form_at(n) != 'q') continue;
        const QByteArrayView f = without_blanks(fields[n]);
        if ((f.startsWith('"') || f.endsWith('"')) && !fits_form(f, 'q'))
            return QuoteFault::one_ended;
    }
    return QuoteFault::none;
}

void FieldScan::feed(QByteArrayView piece) {
    for (const char c : piece)
        step(c);
}

bool FieldScan::step(char c) {
    const bool blank = is_blank(c);
    switch (state_) {
    case State::field_start:
        if (c == '"') {
            state_ = State::quoted;
            open_commas_ = 0;
        } else if (!blank && c != ',') {
            state_ = State::plain;
        }
        break;
    case State::plain:
        break;
    case State::quoted:
        if (c == '"') state_ = State::quote_seen;
        if (c == ',') ++open_commas_;
        break;
    case State::quote_seen:
        // Blanks may stand between the closing quote and the ",". Anything
        // else after it means the quote closed nothing: the line's quoting
        // is broken.
        if (!blank && c != '"' && c != ',') {
            state_ = State::quoted;
            broken_ = true;
        }
        break;
    }
    ++size_;
    if (c != ',') return false;
    ++commas_;
    last_comma_field_ = size_;
    if (state_ == State::quoted) return false;
    ++closed_;
    state_ = State::field_start;
    return true;
}

namespace {

// Whether the last field of a line of that record, split at every ",", opens
// a quote it does not close.
bool quote_left_open(QByteArrayView last_field, const RecordShape& shape) {
    const QByteArrayView last = without_blanks(last_field);
    if (!last.startsWith('"')) return false;
    // "[OMS]" ends in a lone double quote of its own.
    if (shape.last == RecordShape::Last::lone_quote && last.size() == 1) return false;
    return last.size() < 2 || !last.endsWith('"');
}

} // namespace

RecordEnd record_end(QByteArrayView line, const FieldScan& scan, const RecordShape& shape) {
    RecordEnd end;
    if (shape.fields == 0) return end;
    const QByteArrayView last = without_blanks(line.sliced(scan.last_comma_field()));
    const qsizetype fields = scan.fields();
    end.fewer_fields = fields < shape.fields;
    end.empty_last = last.isEmpty();
    end.last_quote_open = quote_left_open(last, shape);
    // Split at every ",", the line may still be the whole record: a bank
    // name that starts with a double quote of its own.
    const bool whole_when_split = fields == shape.fields && !end.empty_last && !end.last_quote_open;
    end.inside_quotes =
        scan.in_quotes() && scan.fields_before_quotes() < shape.fields && !whole_when_split;
    return end;
}

RecordEnd record_end(QByteArrayView line, const ReadContext& context) {
    FieldScan scan;
    scan.feed(line);
    return record_end(line, scan, written_shape(line, context));
}

LineEnds line_ends_of(QByteArrayView bytes) {
    qsizetype lf = 0;
    qsizetype lone_cr = 0;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n')
            ++lf;
        else if (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'))
            ++lone_cr;
    }
    return lone_cr > lf ? LineEnds::cr : LineEnds::lf;
}

LineCursor::Piece LineCursor::piece_at(qsizetype pos) const {
    Piece piece;
    piece.begin = pos;
    const char* data = bytes_.data();
    const qsizetype size = bytes_.size();
    for (qsizetype i = pos; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        const bool cr_lf = c == '\r' && i + 1 < size && data[i + 1] == '\n';
        const qsizetype after = i + (cr_lf ? 2 : 1);
        ++piece.breaks;
        // CR LF is one line end in either kind of file.
        const bool own = ends_ == LineEnds::lf ? (c == '\n' || cr_lf) : c == '\r';
        if (own || begins_record(bytes_.sliced(after))) {
            piece.end = i;
            piece.next = after;
            piece.ended = true;
            return piece;
        }
        i = after - 1;
    }
    piece.end = size;
    piece.next = size;
    return piece;
}

bool LineCursor::next(Line& line) {
    if (pos_ >= bytes_.size()) return false;
    const Piece piece = piece_at(pos_);
    line = Line();
    line.start = piece.begin;
    line.number = number_;
    QByteArrayView text =
        without_leading_blanks(bytes_.sliced(piece.begin, piece.end - piece.begin));
    bool copied = false;
    if (holds_dropped(text)) {
        joined_.clear();
        append_without_dropped(joined_, text);
        text = joined_;
        copied = true;
    }
    pos_ = piece.next;
    number_ += piece.breaks;
    line.ended = piece.ended;
    line.last_number = number_ - (piece.ended ? 1 : 0);

    const RecordShape shape = written_shape(text, context_);
    FieldScan scan;
    scan.feed(text);
    RecordEnd end = record_end(text, scan, shape);
    if (!end.whole() && piece.ended) {
        // The lines after it that carry no tag, as far as a line may grow.
        pieces_.clear();
        qsizetype size = text.size();
        for (qsizetype at = pos_; at < bytes_.size();) {
            const Piece more = piece_at(at);
            const QByteArrayView rest = bytes_.sliced(more.begin, more.end - more.begin);
            size += rest.size();
            if (begins_record(rest) || size > kMaxLineBytes) break;
            pieces_.push_back(more);
            if (!more.ended) break;
            at = more.next;
        }
        if (!pieces_.empty()) {
            if (!copied) joined_ = text.toByteArray();
            int tries = kMaxJoinTries;
            const Joined joined = join_from(0, scan, shape, Joined{}, tries);
            for (std::size_t i = 0; i < joined.used; ++i) {
                pos_ = pieces_[i].next;
                number_ += pieces_[i].breaks;
                line.ended = pieces_[i].ended;
                line.last_number = number_ - (line.ended ? 1 : 0);
            }
            line.joined_outside_quotes = joined.outside_quotes;
            line.break_as_comma = joined.as_comma;
            if (!joined.whole && joined.used < pieces_.size()) {
                const Piece& left = pieces_[joined.used];
                line.untagged_number = number_;
                line.untagged = bytes_.sliced(left.begin, left.end - left.begin);
            }
            text = joined_;
            scan = FieldScan();
            scan.feed(text);
            end = record_end(text, scan, shape);
        }
    }
    line.text = text;
    line.unclosed = end.inside_quotes;
    return true;
}

LineCursor::Joined LineCursor::join_from(std::size_t i, const FieldScan& scan,
                                         const RecordShape& shape, Joined so_far, int& tries) {
    FieldScan now = scan;
    for (;; ++i) {
        so_far.used = i;
        if (record_end(joined_, now, shape).whole()) {
            so_far.whole = true;
            return so_far;
        }
        if (i == pieces_.size()) return so_far;
        const Piece& piece = pieces_[i];
        const QByteArrayView rest = bytes_.sliced(piece.begin, piece.end - piece.begin);
        const qsizetype mark = joined_.size();
        const QByteArrayView after = without_blanks(rest);
        // A blank line adds nothing; a break inside quotes, or next to the
        // "," that ends a field, leaves the fields as they stand.
        if (after.isEmpty() || now.in_quotes() ||
            without_blanks(QByteArrayView(joined_)).endsWith(',') || after.startsWith(',')) {
            append_without_dropped(joined_, rest);
            now.feed(QByteArrayView(joined_).sliced(mark));
            continue;
        }
        // Anywhere else the break is read as nothing, or as the "," it
        // stands in place of, whichever makes the record whole and of its
        // writer's form; if neither does, the lines from here on are no
        // part of it.
        for (const bool comma : {false, true}) {
            if (--tries < 0) break;
            Joined how = so_far;
            (comma ? how.as_comma : how.outside_quotes) = true;
            if (comma) joined_ += ',';
            append_without_dropped(joined_, rest);
            FieldScan more = now;
            more.feed(QByteArrayView(joined_).sliced(mark));
            const Joined tried = join_from(i + 1, more, shape, how, tries);
            if (tried.whole && fits_written_form(joined_, shape)) return tried;
            joined_.truncate(mark);
        }
        return so_far;
    }
}

} // namespace hmf
