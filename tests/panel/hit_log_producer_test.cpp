/*
 * Tests hit_log_tick, which is called once per tick. It takes the panel's PanelDisplay, a
 * HitLogMemory that carries state between ticks, HitLogOptions, and a clock value. It returns the
 * rows to log, each a line plus a no_count flag, along with flags that arm the resume and pass
 * timers. Each case starts from a busy FM display on 145.5 MHz in VFO A and applies one change per
 * tick. The rows from all ticks are collected in order and compared. A Log row holds xxx1xxx in
 * column 11 rather than a count.
 */
#include "panel/hit_log_producer.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

namespace {

// This fixed time shows up in the lines as 22:05:09 and 12-12-2026, month first.
const QDateTime kNow(QDate(2026, 12, 12), QTime(22, 5, 9));

// The panel showing a busy FM channel on 145.5 MHz in VFO A.
PanelDisplay busy_fm() {
    PanelDisplay d;
    d.lbl_freq = QStringLiteral("0145.50000");
    d.lbl_tag = QStringLiteral("Repeater");
    d.text6 = QStringLiteral("87");
    d.lbl_mode = QStringLiteral("FM");
    d.lbl_step = QStringLiteral("12.5k");
    d.lbl_if = QStringLiteral("15k");
    d.lbl_stat = QStringLiteral("VFO A");
    d.lbl_dmrcc = QStringLiteral("---");
    d.lbl_ctcdecoded = QStringLiteral("---");
    d.lbl_dcsdecoded = QStringLiteral("---");
    d.busy_visible = true;
    return d;
}

// options is given as three bools in member order. The cases below use the third for the signal-0
// skip, the second for Log And Pass, and the first for Log And Resume.
struct Case {
    const char* name;
    // The display before each tick (one change per tick).
    std::vector<std::function<void(PanelDisplay&)>> ticks;
    HitLogOptions options;
    std::vector<std::pair<QString, bool>> rows; // (line, no_count) over all ticks
    bool arms_resume = false;
    bool arms_pass = false;
};

// A tick that leaves the display as it was.
const auto same = [](PanelDisplay&) {};

const QString kLog = QStringLiteral(
    "Log,0145.50000,Repeater,87,FM,12.5k,15k,,,,---,xxx1xxx,VFO A,22:05:09,12-12-2026");

std::vector<Case> cases() {
    std::vector<Case> c;
    // The display stays busy and unchanged for six ticks, yet only one Log row results: a row
    // comes when the Log line differs from the last one built.
    c.push_back({"busy for three seconds: one Log row",
                 {same, same, same, same, same, same},
                 {},
                 {{kLog, false}}});
    // Without busy no Log, Dmode, Code or tone rows appear. The Tetra row, built from MCC, MNC,
    // colour code and main carrier, still appears once over three ticks, flagged no_count.
    c.push_back({"not busy: no rows but a valid Tetra network, logged once",
                 {[](PanelDisplay& d) {
                      d.busy_visible = false;
                      d.lbl_dmode = QStringLiteral("DMR");
                      d.lbl_dmrcc = QStringLiteral("DMR CC:1");
                      d.lbl_ctcdecoded = QStringLiteral("88.5");
                      d.lbl_dcsdecoded = QStringLiteral("023");
                      d.network_valid = true;
                      d.mcc = QStringLiteral("204");
                      d.mnc = QStringLiteral("16");
                      d.colour_code = QStringLiteral("1");
                      d.main_carrier = QStringLiteral("3600");
                  },
                  same, same},
                 {},
                 {{QStringLiteral("Tetra,0145.50000,MCC=204 MNC=16 CC=1 MC=3600,,,,,,,,,,,22:05:09,"
                                  "12-12-2026"),
                   true}}});
    // Clearing the tag changes the Log line and gives a row. The next tick is unchanged and gives
    // none. Restoring the tag changes the line again and gives a second row.
    c.push_back({"a new tag on the same busy frequency: a second Log row",
                 {[](PanelDisplay& d) { d.lbl_tag.clear(); }, same,
                  [](PanelDisplay& d) { d.lbl_tag = QStringLiteral("Repeater"); }},
                 {},
                 {{QStringLiteral("Log,0145.50000,,87,FM,12.5k,15k,,,,---,xxx1xxx,VFO A,22:05:09,"
                                  "12-12-2026"),
                   false},
                  {kLog, false}}});
    // One tick gives three rows in this order. The Log row has the code in column 10. The Dmode
    // row has the mode in column 4 and no hit count. The Code row carries only the tag, the code
    // and the time.
    c.push_back({"a DMR code: a Code row with the code in column 10",
                 {[](PanelDisplay& d) {
                     d.lbl_dmode = QStringLiteral("DMR");
                     d.lbl_dmrcc = QStringLiteral("DMR CC:5");
                 }},
                 {},
                 {{QStringLiteral("Log,0145.50000,Repeater,87,FM,12.5k,15k,,,,DMR CC:5,xxx1xxx,"
                                  "VFO A,22:05:09,12-12-2026"),
                   false},
                  {QStringLiteral("Dmode,0145.50000,Repeater,87,DMR,12.5k,15k,,,,,,VFO "
                                  "A,22:05:09,12-12-2026"),
                   true},
                  {QStringLiteral("Code,0145.50000,Repeater,,,,,,,,DMR CC:5,,,22:05:09,12-12-2026"),
                   true}}});
    // The tone comes, goes back to ---, and returns, yet only one CTCSS row appears. That row has
    // a space after the tone and no time or date. Tone changes do not alter the Log line, so there
    // is one Log row as well.
    c.push_back(
        {"tone 88.5: a CTCSS row without time, once while no other tone came",
         {[](PanelDisplay& d) { d.lbl_ctcdecoded = QStringLiteral("88.5"); },
          [](PanelDisplay& d) { d.lbl_ctcdecoded = QStringLiteral("---"); },
          [](PanelDisplay& d) { d.lbl_ctcdecoded = QStringLiteral("88.5"); }},
         {},
         {{kLog, false}, {QStringLiteral("CTCSS,0145.50000,Repeater,87,,,,88.5 ,,,,,,,,"), true}}});
    c.push_back(
        {"a DCS code: a DCS row with the code in column 8",
         {[](PanelDisplay& d) { d.lbl_dcsdecoded = QStringLiteral("023"); }},
         {},
         {{kLog, false}, {QStringLiteral("DCS,0145.50000,Repeater,87,,,,,023 ,,,,,,,"), true}}});
    // With the skip on, signal "0" stops every row for that tick, even though the Tetra network is
    // valid.
    c.push_back({"signal-0 skip: nothing at all in that tick, Tetra included",
                 {[](PanelDisplay& d) {
                     d.text6 = QStringLiteral("0");
                     d.network_valid = true;
                 }},
                 {false, false, true},
                 {}});
    c.push_back({"signal 0 without the skip is logged",
                 {[](PanelDisplay& d) { d.text6 = QStringLiteral("0"); }},
                 {},
                 {{QStringLiteral("Log,0145.50000,Repeater,0,FM,12.5k,15k,,,,---,xxx1xxx,VFO "
                                  "A,22:05:09,12-12-2026"),
                   false}}});
    // The commas become semicolons so that every later field keeps its column.
    c.push_back(
        {"a comma in the tag and the code becomes a semicolon",
         {[](PanelDisplay& d) {
             d.lbl_tag = QStringLiteral("Fire, North");
             d.lbl_dmrcc = QStringLiteral("NXDN:1,2");
         }},
         {},
         {{QStringLiteral("Log,0145.50000,Fire; North,87,FM,12.5k,15k,,,,NXDN:1;2,xxx1xxx,"
                          "VFO A,22:05:09,12-12-2026"),
           false},
          {QStringLiteral("Code,0145.50000,Fire; North,,,,,,,,NXDN:1;2,,,22:05:09,12-12-2026"),
           true}}});
    // Arming happens with the Log row. The second tick logs nothing, so the flag comes from the
    // first.
    c.push_back({"Log And Pass arms the pass timer with the Log row",
                 {same, same},
                 {false, true, false},
                 {{kLog, false}},
                 false,
                 true});
    c.push_back({"Log And Resume arms the resume timer",
                 {same},
                 {true, false, false},
                 {{kLog, false}},
                 true,
                 false});
    return c;
}

} // namespace

TEST(HitLogProducer, RowsOverTickSequences) {
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        PanelDisplay d = busy_fm();
        HitLogMemory memory;
        std::vector<std::pair<QString, bool>> rows;
        bool resume = false, pass = false;
        for (const auto& change : k.ticks) {
            change(d);
            const HitLogTick tick = hit_log_tick(d, memory, k.options, kNow);
            for (const HitLogRow& r : tick.rows)
                rows.emplace_back(r.line, r.no_count);
            // The flags are ORed over all ticks, so a case only states whether a timer was armed
            // at some point.
            resume = resume || tick.arm_resume;
            pass = pass || tick.arm_pass;
        }
        ASSERT_EQ(rows.size(), k.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].first, k.rows[i].first) << i;
            EXPECT_EQ(rows[i].second, k.rows[i].second) << i;
        }
        EXPECT_EQ(resume, k.arms_resume);
        EXPECT_EQ(pass, k.arms_pass);
    }
}

// Everything changes in one tick, so all six row types appear, in the order Log, Tetra, Dmode,
// Code, CTCSS, DCS.
TEST(HitLogProducer, LinesMapOntoTheFifteenColumns) {
    PanelDisplay d = busy_fm();
    d.lbl_dmode = QStringLiteral("DMR");
    d.lbl_dmrcc = QStringLiteral("DMR CC:5");
    d.lbl_ctcdecoded = QStringLiteral("88.5");
    d.lbl_dcsdecoded = QStringLiteral("023");
    d.network_valid = true;
    HitLogMemory memory;
    const HitLogTick tick = hit_log_tick(d, memory, {}, kNow);
    ASSERT_EQ(tick.rows.size(), 6u);
    // Type: the column where each row's own value lands.
    const std::vector<std::pair<QString, int>> value_column = {
        {"Log", 11}, {"Tetra", 2}, {"Dmode", 4}, {"Code", 10}, {"CTCSS", 7}, {"DCS", 8}};
    for (size_t i = 0; i < tick.rows.size(); ++i) {
        const QStringList f = tick.rows[i].line.split(',');
        EXPECT_EQ(f[0], value_column[i].first);
        // Lines have fifteen fields, or sixteen where a trailing comma follows, as the CTCSS and
        // DCS lines do.
        EXPECT_GE(f.size(), 15) << f[0].toStdString();
        EXPECT_LE(f.size(), 16) << f[0].toStdString();
        EXPECT_FALSE(f[value_column[i].second].isEmpty()) << f[0].toStdString();
        EXPECT_TRUE(f[9].isEmpty()) << "P25 stays empty in " << f[0].toStdString();
    }
    // The last line built stays in the memory.
    EXPECT_EQ(d.log_line, tick.rows.back().line);
}

// The first tick gives Log and Dmode, and the second gives nothing. Repeats of the mode are keyed
// on last_dmode_key in the display, so clearing it makes the next tick log Dmode alone again.
TEST(HitLogProducer, TheDecoderEmptyingTheDigitalModeKeyLogsTheModeAgain) {
    PanelDisplay d = busy_fm();
    d.lbl_dmode = QStringLiteral("DMR");
    HitLogMemory memory;
    EXPECT_EQ(hit_log_tick(d, memory, {}, kNow).rows.size(), 2u);
    EXPECT_TRUE(hit_log_tick(d, memory, {}, kNow).rows.empty());
    d.last_dmode_key.clear();
    const HitLogTick again = hit_log_tick(d, memory, {}, kNow);
    ASSERT_EQ(again.rows.size(), 1u);
    EXPECT_TRUE(again.rows[0].line.startsWith("Dmode,"));
}
