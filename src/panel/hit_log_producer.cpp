/*
 * Turns what the panel's display shows at one tick into rows for the hit logger. Each receiver
 * text is made comma-free by field. Six row kinds are built in turn: Log, Tetra, Dmode, Code,
 * CTCSS and DCS. A kind is emitted only when its key differs from the last one emitted. Log and
 * Dmode keys live on the display, the rest in HitLogMemory, so the same memory must be passed on
 * every tick. d.log_line is rebuilt for each kind and ends holding the DCS line.
 */
#include "panel/hit_log_producer.h"

namespace {

// A receiver text as one field of a line.
QString field(const QString& text) {
    // Example: "A,B" becomes "A;B".
    QString f = text;
    f.replace(QLatin1Char(','), QLatin1Char(';'));
    return f;
}

// "" and "---" count as no value, so the code, CTCSS and DCS rows wait until the display shows
// something.
bool shows_value(const QString& text) {
    return !text.isEmpty() && text != QLatin1String("---");
}

} // namespace

QString hit_log_time(const QDateTime& moment) {
    return moment.time().toString(QStringLiteral("HH:mm:ss"));
}

QString hit_log_date(const QDateTime& moment) {
    return moment.date().toString(QStringLiteral("MM-dd-yyyy"));
}

HitLogTick hit_log_tick(PanelDisplay& d, HitLogMemory& m, const HitLogOptions& options,
                        const QDateTime& now) {
    HitLogTick tick;
    const QString c = QStringLiteral(",");
    const QString F = field(d.lbl_freq);
    const QString T = field(d.lbl_tag);
    const QString S = field(d.text6);
    const QString M = field(d.lbl_mode);
    const QString DM = field(d.lbl_dmode);
    const QString ST = field(d.lbl_step);
    const QString IF = field(d.lbl_if);
    const QString CODE = field(d.lbl_dmrcc);
    const QString STAT = field(d.lbl_stat);
    const QString CTC = field(d.lbl_ctcdecoded);
    const QString DCS = field(d.lbl_dcsdecoded);
    const QString TIME = field(hit_log_time(now));
    const QString DATE = field(hit_log_date(now));
    const bool busy = d.busy_visible;

    // CTCSS, DCS and P25 (fields 7 to 9) stay empty and Code lands in field 10, giving the 15
    // fields of the header.
    d.log_line = QStringLiteral("Log,") + F + c + T + c + S + c + M + c + ST + c + IF +
                 QStringLiteral(",,,,") + CODE + c + kHitCountPlaceholder + c + STAT + c + TIME +
                 c + DATE;
    // Signal, mode, step, IF and time are left out of the key, so a new Log row appears only when
    // frequency, tag or status changes while busy.
    const QString log_key = QStringLiteral("Log,") + F + c + T + c + STAT;

    // Returns before any key is updated or any row is made, with d.log_line still holding the Log
    // line.
    if (options.skip_signal0 && d.text6 == QLatin1String("0")) return tick;

    // Only the Log row keeps no_count false, and only it arms the resume or pass timer.
    if (busy && log_key != d.last_log_key) {
        tick.rows.push_back({d.log_line, false});
        d.last_log_key = log_key;
        tick.arm_resume = options.resume;
        tick.arm_pass = options.pass;
    }

    const QString tetra_key = QStringLiteral("Tetra,") + F + QStringLiteral(",MCC=") +
                              field(d.mcc) + QStringLiteral(" MNC=") + field(d.mnc) +
                              QStringLiteral(" CC=") + field(d.colour_code) +
                              QStringLiteral(" MC=") + field(d.main_carrier);
    d.log_line = tetra_key + QStringLiteral(",,,,,,,,,,") + c + TIME + c + DATE;
    // Unlike the other rows, this one does not need busy; network_valid alone gates it.
    if (d.network_valid && tetra_key != m.last_tetra_key) {
        tick.rows.push_back({d.log_line, true});
        m.last_tetra_key = tetra_key;
    }

    d.log_line = QStringLiteral("Dmode,") + F + c + T + c + S + c + DM + c + ST + c + IF +
                 QStringLiteral(",,,,,,") + STAT + c + TIME + c + DATE;
    const QString dmode_key = QStringLiteral("Dmode,") + F + c + T + c + DM;
    // An empty digital mode writes nothing. The mode is part of the key, so a new mode on the same
    // frequency and tag gives a new row.
    if (!DM.isEmpty() && busy && dmode_key != d.last_dmode_key) {
        tick.rows.push_back({d.log_line, true});
        d.last_dmode_key = dmode_key;
    }

    const QString code_key = QStringLiteral("Code,") + F + c + T + QStringLiteral(",,,,,,,,") +
                             CODE + QStringLiteral(",,,");
    d.log_line = code_key + TIME + c + DATE;
    // shows_value reads the raw label, while the key holds its comma-free form.
    if (shows_value(d.lbl_dmrcc) && busy && code_key != m.last_code_key) {
        tick.rows.push_back({d.log_line, true});
        m.last_code_key = code_key;
    }

    d.log_line = QStringLiteral("CTCSS,") + F + c + T + c + S + QStringLiteral(",,,,") + CTC +
                 QStringLiteral(" ,,,,,,,,");
    // The tag is in the line but not in the key, so the same tone on the same frequency under
    // another tag is not logged again.
    const QString ctcss_key = QStringLiteral("CTCSS,") + F + c + CTC;
    if (shows_value(d.lbl_ctcdecoded) && busy && ctcss_key != m.last_ctcss_key) {
        tick.rows.push_back({d.log_line, true});
        m.last_ctcss_key = ctcss_key;
    }

    d.log_line = QStringLiteral("DCS,") + F + c + T + c + S + QStringLiteral(",,,,,") + DCS +
                 QStringLiteral(" ,,,,,,,");
    const QString dcs_key = QStringLiteral("DCS,") + F + c + DCS;
    if (shows_value(d.lbl_dcsdecoded) && busy && dcs_key != m.last_dcs_key) {
        tick.rows.push_back({d.log_line, true});
        m.last_dcs_key = dcs_key;
    }
    // Rows come in the fixed order Log, Tetra, Dmode, Code, CTCSS, DCS, any of them possibly
    // absent.
    return tick;
}
