#pragma once
// The hit-log producer: twice a second the control panel turns what it shows
// into log lines for the hit logger. A "Log" row for each busy period of a
// frequency, tag and receiver state, and sub-rows for the Tetra network, the
// digital mode, the digital code and the decoded CTCSS tone and DCS code,
// each handed over only when its key differs from the last one of its kind.
//
// Lines are 15 comma-separated fields (Type, Frequency, Alpha Tag, Signal,
// Mode, Step, IF, CTCSS, DCS, P25, Code, Hitcount, Status, Time, Date); a
// comma inside a receiver text is written as ";" so that it cannot shift the
// columns after it.

#include "panel/panel_display.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The hit-count placeholder of a "Log" line; the logger puts the count there.
inline const QString kHitCountPlaceholder = QStringLiteral("xxx1xxx");

// The producer's memories besides those the panel's display keeps (the line
// being built, the keys of the last "Log" row and of the last digital mode).
struct HitLogMemory {
    QString last_tetra_key;
    QString last_code_key;
    QString last_ctcss_key;
    QString last_dcs_key;
};

// The logger's "Quick Log" choice and its signal-0 box, read at each tick.
struct HitLogOptions {
    bool resume = false;       // "Log And Resume (Search mode) - 2 Seconds"
    bool pass = false;         // "Log And Pass (Search Mode)"
    bool skip_signal0 = false; // "Ignore Signal 0"
};

struct HitLogRow {
    QString line;
    bool no_count = false; // true for every sub-row
};

// What one tick hands over and which of the panel's timers it arms.
struct HitLogTick {
    std::vector<HitLogRow> rows;
    bool arm_resume = false; // Timer4
    bool arm_pass = false;   // Timer9
};

// The time and date texts of the log lines.
QString hit_log_time(const QDateTime& moment);
QString hit_log_date(const QDateTime& moment);

// One tick over the display as it stands at `now`.
HitLogTick hit_log_tick(PanelDisplay& display, HitLogMemory& memory, const HitLogOptions& options,
                        const QDateTime& now);
