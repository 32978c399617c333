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

QStringList fields_of(const QString& line) {
    // Where the fields end: at each "," the line reader's own scan takes
    // as the end of one (a letter beyond ASCII is field text to it).
    FieldScan scan;
    std::vector<qsizetype> ends;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (scan.step(c < 0x80 ? static_cast<char>(c) : 'x')) ends.push_back(i);
    }
    // A quote the line never closes holds no ",": from that field on,
    // every "," splits.
    if (scan.in_quotes())
        for (qsizetype at = ends.empty() ? 0 : ends.back() + 1;
             (at = line.indexOf(u',', at)) >= 0; ++at)
            ends.push_back(at);
    ends.push_back(line.size());

    QStringList fields;
    qsizetype from = 0;
    for (const qsizetype end : ends) {
        qsizetype begin = from;
        qsizetype to = end;
        while (begin < to && is_blank(line[begin]))
            ++begin;
        while (to > begin && is_blank(line[to - 1]))
            --to;
        QString f = line.mid(begin, to - begin);
        if (f.startsWith(u'"')) f.remove(0, 1);
        if (f.endsWith(u'"')) f.chop(1);
        fields << f;
        from = end + 1;
    }
    return fields;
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
        // Blanks may stand between the closing quote and the ",".
        if (!blank && c != '"' && c != ',') state_ = State::quoted;
        break;
    }
    ++size_;
    if (c != ',') return false;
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
    const bool whole_when_split =
        fields == shape.fields && !end.empty_last && !end.last_quote_open;
    end.inside_quotes = scan.in_quotes() && scan.fields_before_quotes() < shape.fields &&
                        !whole_when_split;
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
    Piece piece = piece_at(pos_);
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

    // A line an editor broke short of its record takes the lines that carry
    // the rest of it, as long as none of them begins a record of its own.
    // The fields are read on as the line grows, so a long run of short
    // lines costs no more than their length.
    const RecordShape shape = written_shape(text, context_);
    FieldScan scan;
    scan.feed(text);
    RecordEnd end = record_end(text, scan, shape);
    while (!end.whole() && piece.ended && pos_ < bytes_.size()) {
        const Piece more = piece_at(pos_);
        const QByteArrayView rest = bytes_.sliced(more.begin, more.end - more.begin);
        if (begins_record(rest) || text.size() + rest.size() > kMaxLineBytes) break;
        if (!copied) {
            joined_ = text.toByteArray();
            copied = true;
        }
        const qsizetype from = joined_.size();
        append_without_dropped(joined_, rest);
        text = joined_;
        scan.feed(text.sliced(from));
        piece = more;
        pos_ = piece.next;
        number_ += piece.breaks;
        end = record_end(text, scan, shape);
    }
    line.text = text;
    line.ended = piece.ended;
    line.unclosed = end.inside_quotes;
    return true;
}

} // namespace hmf
