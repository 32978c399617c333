// An hmf data file's bytes as record lines: the encoding, the line ends and
// the lines an editor broke inside a quoted field.

#include "mainwindow/hmf_lines.h"

#include "platform/text_file.h"

#include <QStringList>

#include <algorithm>
#include <array>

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

bool holds_line_break(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

void append_without_breaks(QByteArray& out, QByteArrayView text) {
    for (const char c : text)
        if (c != '\r' && c != '\n') out += c;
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

QString decode(QByteArrayView bytes, TextCode code) {
    if (code == TextCode::utf8) return QString::fromUtf8(bytes);
    return platform::from_ansi(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

QStringList fields_of(const QString& line) {
    QStringList fields = line.split(u',');
    for (QString& f : fields) {
        qsizetype from = 0;
        qsizetype to = f.size();
        while (from < to && is_blank(f[from]))
            ++from;
        while (to > from && is_blank(f[to - 1]))
            --to;
        if (from > 0 || to < f.size()) f = f.mid(from, to - from);
        if (f.startsWith(u'"')) f.remove(0, 1);
        if (f.endsWith(u'"')) f.chop(1);
    }
    return fields;
}

namespace {

// Whether the last field of a line of that record opens a quote it does not
// close.
bool quote_left_open(QByteArrayView last_field, const RecordShape& shape) {
    const QByteArrayView last = without_blanks(last_field);
    if (!last.startsWith('"')) return false;
    // "[OMS]" ends in a lone double quote of its own.
    if (shape.last == RecordShape::Last::lone_quote && last.size() == 1) return false;
    return last.size() < 2 || !last.endsWith('"');
}

} // namespace

bool stops_inside_quotes(QByteArrayView line, const ReadContext& context) {
    const RecordShape shape = written_shape(line, context);
    if (shape.fields == 0) return false;
    if (std::count(line.begin(), line.end(), ',') + 1 > shape.fields) return false;
    return quote_left_open(line.sliced(line.lastIndexOf(',') + 1), shape);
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
    if (holds_line_break(text)) {
        joined_.clear();
        append_without_breaks(joined_, text);
        text = joined_;
        copied = true;
    }
    pos_ = piece.next;
    number_ += piece.breaks;

    // A line an editor broke inside a quoted field takes the lines that
    // carry the rest of its record, as long as none of them begins a record
    // of its own. The fields are counted as the line grows, so a long run of
    // short lines costs no more than their length.
    const RecordShape shape = written_shape(text, context_);
    qsizetype fields = std::count(text.begin(), text.end(), ',') + 1;
    qsizetype last_field = text.lastIndexOf(',') + 1;
    const auto open = [&] {
        return shape.fields > 0 && fields <= shape.fields &&
               quote_left_open(text.sliced(last_field), shape);
    };
    bool unclosed = open();
    while (unclosed && piece.ended && pos_ < bytes_.size()) {
        const Piece more = piece_at(pos_);
        const QByteArrayView rest = bytes_.sliced(more.begin, more.end - more.begin);
        if (begins_record(rest) || text.size() + rest.size() > kMaxLineBytes) break;
        if (!copied) {
            joined_ = text.toByteArray();
            copied = true;
        }
        const qsizetype from = joined_.size();
        append_without_breaks(joined_, rest);
        for (qsizetype i = from; i < joined_.size(); ++i) {
            if (joined_[i] != ',') continue;
            ++fields;
            last_field = i + 1;
        }
        text = joined_;
        piece = more;
        pos_ = piece.next;
        number_ += piece.breaks;
        unclosed = open();
    }
    line.text = text;
    line.ended = piece.ended;
    line.unclosed = unclosed;
    return true;
}

} // namespace hmf
