// Conventional frequencies of the temp-file models as a kind C temp file:
// one system whose groups are the numbered sub-categories of the ticked
// frequencies, the lines in group order, with the system record, the group
// records and the browser-tree nodes. Frequencies whose group got no number
// (past the 20th) are left out and counted in one message.

#include "directory_converters/bank_converters.h"
#include "directory_converters/temp_file_records.h"

#include "core/model_state.h"
#include "directory_import/frm_import_rr.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace bank_converters {

namespace {

// The directory's description, shortened the way these editors want a long
// one.
QString short_description(const FrmImportRR& w, const QTreeWidgetItem* row) {
    // Takes column 1 without double quotes and keeps it as is up to 16 characters. A longer one
    // loses its blanks when Check3 is ticked, then has its words shortened in table order. For
    // example, "North Police Dispatch Main" with Check3 becomes "NPDDisp.Main". The result can
    // still be longer than 16.
    QString description = row->text(1);
    description.remove(QLatin1Char('"'));
    if (description.size() <= 16) return description;
    if (w.Check3->isChecked()) description.remove(QLatin1Char(' '));
    static const std::pair<const char*, const char*> kShort[] = {
        {"East", "E"},    {"West", "W"},         {"North", "N"},        {"South", "S"},
        {"Police", "PD"}, {"Fire", "FD"},        {"Tactical", "Tac"},   {"Channel", "Ch."},
        {"Chan.", "Ch."}, {"Dispatch", "Disp."}, {"Operations", "Ops."}};
    for (const auto& [from, to] : kShort)
        description.replace(QLatin1String(from), QLatin1String(to));
    return description;
}

struct Tone {
    QString value;
    QString type;
};

// The last marker found sets the kind, so " NAC" beats " PL". The value keeps digits, '.', '/' and
// characters outside 32..128, so "88.5 PL" gives value "88.5" and type Analog. DCS is Analog even
// with no value, P25 drops the value and is Digital, and CSQ leaves both empty.
Tone temp_file_tone(const QString& column) {
    QString kind;
    if (column.contains(QLatin1String("CSQ"))) kind = QStringLiteral("SEARCH");
    if (column.contains(QLatin1String(" PL"))) kind = QStringLiteral("CTCSS");
    if (column.contains(QLatin1String(" DPL"))) kind = QStringLiteral("DCS");
    if (column.contains(QLatin1String(" NAC"))) kind = QStringLiteral("P25");
    Tone tone;
    for (QChar c : column) {
        const ushort code = c.unicode();
        if ((code >= 32 && code <= 45) || (code >= 58 && code <= 128)) continue;
        tone.value += c;
    }
    if (platform::val(tone.value) == 0) tone.value.clear();
    if (kind == QLatin1String("DCS") || (kind == QLatin1String("CTCSS") && !tone.value.isEmpty()))
        tone.type = QStringLiteral("Analog");
    if (kind == QLatin1String("P25")) {
        tone.value.clear();
        tone.type = QStringLiteral("Digital");
    }
    return tone;
}

} // namespace

void maak_detemp330(FrmImportRR& w) {
    const int slot = 0;
    // The name is cut to 16 before the variant check, so the window shows it cut even when nothing
    // is written.
    w.Text1->setText(w.Text1->text().left(16));
    if (temp_files::refuse_unknown_variant()) return;
    const auto& table = w.group_table;
    // group_table row 0 holds each group's count as text (unparsable text reads as 0) and row 1
    // holds its name; g runs 1..20.
    auto count_of = [&table](int g) { return table[0][static_cast<std::size_t>(g)].toInt(); };

    temp_files::add_system_node(slot, w.Text1->text(), 1, 2);
    temp_files::reset_group_records(slot);
    int running = 0;
    for (int g = 1; g <= 20; ++g) {
        if (count_of(g) <= 0) continue;
        // Running numbers cycle 1..10 over the groups that have a count, so the 11th such group
        // gets 1 again.
        if (++running > 10) running = 1;
        QString name = table[1][static_cast<std::size_t>(g)];
        // The node and the record use the name without blanks, cut to 16, while the matching below
        // uses the raw name.
        name.remove(QLatin1Char(' '));
        name = name.left(16);
        temp_files::add_group_node(slot, g, name);
        temp_files::set_group_record(slot, g, name, running);
    }
    temp_files::write_system_record(w, slot, w.Text1->text(), false, QString());

    QStringList header1, header2;
    for (int g = 1; g <= 20; ++g) {
        // Two header lines of 20 fields each: the count plus 5, then the count itself, so an empty
        // group gives "5" and "0".
        header1 << QString::number(count_of(g) + 5);
        header2 << QString::number(count_of(g));
    }
    QStringList lines{temp_files::record_line(QStringLiteral("C"), header1),
                      temp_files::record_line(QStringLiteral("C"), header2)};
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView3);
    int written = 0;
    // Groups are walked by number so the lines come out in group order. A row is written under
    // each named group whose name equals its column 4, and a row that matches none is skipped.
    for (int g = 1; g <= 20; ++g) {
        const QString& key = table[1][static_cast<std::size_t>(g)];
        if (key.isEmpty()) continue;
        for (const QTreeWidgetItem* row : rows) {
            if (row->text(4) != key) continue;
            const QString description = short_description(w, row);
            QString tag = row->text(2);
            // The alpha tag (column 2) is used only when Check5 is ticked and the tag is not
            // empty. Upper case is applied before filter_sp here.
            if (tag.isEmpty() || !w.Check5->isChecked()) tag = description;
            tag = tag.left(16);
            if (w.Check7->isChecked()) tag = tag.toUpper();
            tag = FrmImportRR::filter_sp(tag);
            const Tone tone = temp_file_tone(row->text(3));
            const QString label = tag + QLatin1Char('/') + description;
            lines << temp_files::record_line(
                QStringLiteral("CHN"),
                temp_files::conventional_fields(row->text(0), tag, tone.value, tone.type, label));
            ++written;
        }
    }
    // Rows left unwritten are reported only once the file has been written.
    if (temp_files::write_temp_file(slot, lines))
        report_not_fitted({{static_cast<int>(rows.size()) - written, "frequency", "frequencies"}});
}

} // namespace bank_converters
