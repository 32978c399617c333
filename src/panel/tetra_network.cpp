/*
 * Turns the decoded network fields of a PanelDisplay into a one-line record and appends it to text
 * logs in g_data_folder whenever it differs from the previous record. The caller keeps that
 * previous record and hands it back to log_network each time. Frequencies travel as integers in 10
 * Hz units, so 43512500 is 435.125 MHz, and the sweep stepping and the RF text use the same unit.
 * The GSSI log and bookmark lists go to files of their own.
 */
#include "panel/tetra_network.h"

#include "core/fixed_digits.h"
#include "mainwindow/main_state.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

#include <QFile>
#include <QLocale>
#include <cmath>

namespace tetra_network {

namespace {

QString data_file(const QString& name) {
    return g_data_folder + QLatin1Char('/') + name;
}

QString mhz_text(qint32 freq_10hz) {
    return platform::num_text(freq_10hz / 100000.0);
}

// Rounded with std::nearbyint so that "435.125" yields 43512500 even when the double product falls
// just below it.
qint32 mhz_to_10hz(const QString& mhz) {
    return static_cast<qint32>(std::nearbyint(platform::val(mhz) * 100000.0));
}

} // namespace

QString network_record(const PanelDisplay& d, const QString& location) {
    return QStringLiteral("Freq:") + mhz_text(d.freq_10hz) + QStringLiteral(",MCC:") + d.mcc +
           QStringLiteral(",MNC:") + d.mnc + QStringLiteral(",ColourCode:") + d.colour_code +
           QStringLiteral(",MainCarrier:") + d.main_carrier + QStringLiteral(",Location:") +
           location;
}

QString short_date(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString short_time(const QTime& time) {
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString sweep_log_date(const QDate& date) {
    QString text = short_date(date);
    // Separators and control characters alike become "_", so that the short date fits in a file
    // name.
    static const QString unsafe = QStringLiteral("-/\\:*?\"<>| ");
    for (QChar& c : text)
        if (unsafe.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return text;
}

QString sweep_csv_path(const QString& log_date) {
    return data_file(QStringLiteral("tetra_sweep_log_") + log_date + QStringLiteral(".csv"));
}

void append_sweep_csv(const QString& log_date, const QString& line) {
    const QString path = sweep_csv_path(log_date);
    QStringList lines;
    // The header goes in only while the file does not exist yet, so it heads each day's file once.
    if (!QFile::exists(path))
        lines << QStringLiteral(
            "Frequency,MCC,MNC,ColorCode,MainCarrier_Hz,Time,Date,Location1,Location2,GPS");
    lines << line;
    platform::append_lines(path, lines);
}

bool log_network(const PanelDisplay& d, const QString& location, bool log_ticked, bool sweeping,
                 QString& last_record, const QString& log_date, const QDateTime& now) {
    const QString record = network_record(d, location);
    // Measured before last_record is overwritten below. Because last_record takes every record,
    // one first seen while logging was off is not written when logging is ticked later and the
    // record stays the same.
    const bool changed = record != last_record;
    const QString date = short_date(now.date());
    const QString time = short_time(now.time());
    if (changed && log_ticked) {
        platform::append_lines(
            data_file(QStringLiteral("tetra_log.txt")),
            {record + QStringLiteral(",LocalTime:") + time + QStringLiteral(",LocalDate:") + date});
        QString raw = d.text12;
        // Trailing CR and LF are chopped so that the raw box ends without line breaks in the
        // raw-data log.
        while (raw.endsWith(QLatin1Char('\n')) || raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        platform::append_lines(data_file(QStringLiteral("tetra_rawdata.txt")), {raw});
    }
    if (changed && sweeping) {
        platform::append_lines(
            data_file(QStringLiteral("tetra_sweep.txt")),
            {QStringLiteral("Tetra system data: ") + date + QLatin1Char(' ') + time,
             QStringLiteral("Freq:") + mhz_text(d.freq_10hz), QStringLiteral("MCC:") + d.mcc,
             QStringLiteral("MNC:") + d.mnc, QStringLiteral("ColourCode:") + d.colour_code,
             QStringLiteral("MainCarrier:") + d.main_carrier, QStringLiteral(" ")});
        append_sweep_csv(log_date, QStringList{mhz_text(d.freq_10hz), d.mcc, d.mnc,
                                               d.colour_code, d.main_carrier, time, date}
                                       .join(QLatin1Char(',')));
    }
    last_record = record;
    return changed;
}

qint32 next_sweep_step(qint32 freq_10hz, const QString& start_mhz, const QString& stop_mhz) {
    // The stop is compared in unrounded MHz times 100000, then 625 units (6.25 kHz) are added.
    // With start "380" and stop "400", 40000000 wraps to 38000625, while 39000000 becomes
    // 39000625.
    if (freq_10hz >= platform::val(stop_mhz) * 100000.0) freq_10hz = mhz_to_10hz(start_mhz);
    return freq_10hz + 625;
}

QString rf_text(qint32 freq_10hz) {
    return algmeen::format_fixed_digits(mhz_text(freq_10hz), 10, 5);
}

QString list_file_text(const QString& received) {
    QString text = received;
    // A " TT " that already has its space gains a second one, since the replace does not look
    // ahead.
    text.replace(QLatin1String(" TT"), QLatin1String(" TT "));
    return text;
}

QString write_list_file(const QString& received, bool gssi_log) {
    const QString path = data_file(gssi_log ? QStringLiteral("gssi_loglist.txt")
                                            : QStringLiteral("gssi_bookmarklist.txt"));
    QFile file(path);
    // The GSSI log list accumulates across fetches, while the bookmark list is replaced each time.
    const auto mode = gssi_log ? QIODevice::WriteOnly | QIODevice::Append
                               : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode)) return QString();
    QString text = list_file_text(received);
    // Ending in CR LF keeps each appended log-list fetch on lines of its own.
    if (!text.endsWith(QLatin1String("\r\n"))) text += QStringLiteral("\r\n");
    const QByteArray bytes = platform::to_ansi(text);
    // An empty path means a short write as well as a failed open.
    if (file.write(bytes) != bytes.size()) return QString();
    return path;
}

void append_tetra_data(const PanelDisplay& d, const QDateTime& now) {
    // The time here is fixed as hh:mm:ss, unlike the locale's short time used in log_network.
    platform::append_lines(data_file(QStringLiteral("tetra_data.txt")),
                           {QStringLiteral("Tetra system data: ") + short_date(now.date()) +
                                QLatin1Char(' ') + now.time().toString(QStringLiteral("hh:mm:ss")),
                            QStringLiteral("MCC:") + d.mcc, QStringLiteral("MNC:") + d.mnc,
                            QStringLiteral("ColourCode:") + d.colour_code,
                            QStringLiteral("MainCarrier:") + d.main_carrier, QStringLiteral(" ")});
}

void append_raw_boxes(const QString& text12, const QString& text16) {
    platform::append_lines(data_file(QStringLiteral("tetra_rawdata.txt")), {text12, text16});
}

} // namespace tetra_network
