#pragma once
// The Tetra network record decoded from the panel's network reply, the logs
// written from it (Tetra log, raw-data log, sweep log and the daily sweep
// CSV), the sweep's frequency steps and the GSSI and bookmark list files.

#include "panel/panel_display.h"

#include <QDateTime>
#include <QString>

namespace tetra_network {

// "Freq:…,MCC:…,MNC:…,ColourCode:…,MainCarrier:…,Location:…".
QString network_record(const PanelDisplay& d, const QString& location);

// The system's short date and time formats.
QString short_date(const QDate& date);
QString short_time(const QTime& time);

// The date part of the daily sweep CSV's name: the short date with every
// character a file name cannot hold ("-", "/", "\", ":" ...) made "_".
QString sweep_log_date(const QDate& date);
// The daily sweep CSV of that date part, in the data folder.
QString sweep_csv_path(const QString& log_date);
// Appends one line to the day's sweep CSV; the day's first line creates the
// file with its header, so that no day has an empty sweep CSV.
void append_sweep_csv(const QString& log_date, const QString& line);

// Appends a changed network record to the logs: the Tetra log and raw-data
// log while `log_ticked`, the sweep log and the sweep CSV while `sweeping`.
// Returns true when the record differed from `last_record` (which then takes
// it).
bool log_network(const PanelDisplay& d, const QString& location, bool log_ticked, bool sweeping,
                 QString& last_record, const QString& log_date, const QDateTime& now);

// The frequency a sweep step goes to from `freq_10hz`: back to the start when
// at or above the stop, then 6.25 kHz up.
qint32 next_sweep_step(qint32 freq_10hz, const QString& start_mhz, const QString& stop_mhz);
// The frequency text sent after "RF": four integer digits and six decimals.
QString rf_text(qint32 freq_10hz);

// The list text as written to its file: every " TT" becomes " TT ".
QString list_file_text(const QString& received);
// Writes a fetched GSSI log list (appended) or bookmark list (replaced);
// returns the file's path, or "" when it could not be written.
QString write_list_file(const QString& received, bool gssi_log);

// The record appended to "tetra_data.txt" by a double-click on the network
// labels, and the two raw lines appended to "tetra_rawdata.txt".
void append_tetra_data(const PanelDisplay& d, const QDateTime& now);
void append_raw_boxes(const QString& text12, const QString& text16);

} // namespace tetra_network
