/*
 * Tests the panel reply decoder: decode_reply takes a display model, the number of the query that
 * was asked (the state) and the raw reply with its CRLF, and writes the fields that reply shows.
 * The main test runs one table of replies in order through a single display, because some replies
 * are read in the light of fields that earlier replies set, such as the mode or the tone squelch.
 * Further tests cover mode-dependent captions, tone table bounds, refresh_display, the binary
 * network reply and meter_from_text. A fuzz test snapshots every display field as text and checks
 * that malformed replies move only the fields that belong to the state they came in on.
 */
#include "panel/reply_decoder.h"

#include "support/model101.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

using panel_decoder::decode_reply;
using B = PanelButtons;

namespace {

// Each test gets a fresh fixture, so d starts from a default display, and the model is set up
// before anything is decoded.
class ReplyDecoder : public ::testing::Test {
protected:
    void SetUp() override { model101.set_up(); }
    testing_support::Model101 model101;
    PanelDisplay d;
};

// One table entry: a trace name, the query state, the reply without its line ending, and the
// checks to run on the display afterwards.
struct Row {
    const char* name;
    int state;
    const char* reply;
    std::function<void(const PanelDisplay&)> check;
};

// Every reply from the set ends in CR LF, so the table and the tests store replies bare and add
// the ending here; the bytes are read as Latin-1.
QString crlf(const char* s) {
    return QString::fromLatin1(s) + QStringLiteral("\r\n");
}

} // namespace

TEST_F(ReplyDecoder, OneRowPerState) {
    const Row rows[] = {
        {"AG sets the volume", 0, "AG35",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.vol_level, 35);
             // The state's debugging slot, text5[0], keeps the raw reply followed by "-35", and
             // the global reply slot for state 0 holds the same text.
             EXPECT_EQ(d.text5[0], crlf("AG35") + "-35");
             EXPECT_EQ(g_panel_replies[0], d.text5[0]);
             EXPECT_EQ(d.hscroll1, 35);
         }},
        {"RX frequency and digits", 1, "RX VFA RF0145.50000 ST012.50 LM042 MD0F0 TTHello",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_freq, "0145.50000");
             // The frequency is counted in 10 Hz units: 0145.50000 MHz gives 14550000.
             EXPECT_EQ(d.freq_10hz, 14550000);
             // Digit cells run from lblf[9] down to lblf[0]; the leading zero is blanked and the
             // dot takes a cell of its own.
             const char* digits[] = {" ", "1", "4", "5", ".", "5", "0", "0", "0", "0"};
             for (int i = 0; i < 10; ++i)
                 EXPECT_EQ(d.lblf[9 - i], digits[i]) << i;
             EXPECT_EQ(d.lbl_step, "012.50 ");
             // LM042 gives 124 by the same mapping that the MeterValue test covers.
             EXPECT_EQ(d.meter_value, 124);
             EXPECT_EQ(d.text6, "124");
             EXPECT_EQ(d.lbl_stat, "VFO A");
             EXPECT_EQ(d.lbl_tag, "") << "VFO states empty the tag after it is read";
             EXPECT_EQ(d.lbl_mode, "FM");
             EXPECT_EQ(d.marked(B::md_click), 1);
             // In FM the fourth IF button is captioned "15k " and the fifth is shown.
             EXPECT_EQ(d.if_caption[3], "15k ");
             EXPECT_TRUE(d.if_visible[4]);
             EXPECT_EQ(g_panel_replies[1],
                       crlf("RX VFA RF0145.50000 ST012.50 LM042 MD0F0 TTHello"));
         }},
        {"RX low frequency blanks three digits", 1, "RX VFZ RF0000.10000",
         [](const PanelDisplay& d) {
             // RF0000.10000 blanks the three leading zero cells but keeps the zero just before the
             // dot; 0.1 MHz is 10000 in 10 Hz units.
             EXPECT_EQ(d.lblf[9], " ");
             EXPECT_EQ(d.lblf[8], " ");
             EXPECT_EQ(d.lblf[7], " ");
             EXPECT_EQ(d.lblf[6], "0");
             EXPECT_EQ(d.freq_10hz, 10000);
         }},
        {"RX memory read then VFO A: VFO A wins", 1, "RX MR0512 VFA",
         [](const PanelDisplay& d) {
             // Tokens are applied left to right, so the later VFA overrides the memory read and
             // empties the bank.
             EXPECT_EQ(d.lbl_stat, "VFO A");
             EXPECT_EQ(d.lbl_bank, "");
         }},
        {"RX search shows HOLD", 1, "RX SR07 RF0446.00000 LM125 MD070",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_stat, "Search 07");
             EXPECT_EQ(d.lbl_bank, "07");
             EXPECT_TRUE(d.hold_visible);
             // LM125 gives a meter of 0; the search reply's MD070 selects DMR, which hides the
             // first IF button.
             EXPECT_EQ(d.meter_value, 0);
             EXPECT_EQ(d.lbl_mode, "DMR");
             EXPECT_FALSE(d.if_visible[0]);
         }},
        {"RX memory scan", 1, "RX MS0312 TTTag",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_stat, "MEMSCAN");
             EXPECT_EQ(d.lbl_bank, "03");
             EXPECT_EQ(d.lbl_chan, "12");
             EXPECT_EQ(d.lbl_tag, "Tag");
         }},
        {"RX Auto empties the digital mode", 1, "RX VFB MD000",
         [](const PanelDisplay& d) {
             // MD000 is Auto, which clears the mode button mark and the digital mode text and key.
             EXPECT_EQ(d.lbl_mode, "Auto");
             EXPECT_EQ(d.marked(B::md_click), 0);
             EXPECT_EQ(d.lbl_dmode, "");
             EXPECT_EQ(d.last_dmode_key, "");
         }},
        {"RX meter 000 gives 125", 1, "RX LM000",
         [](const PanelDisplay& d) { EXPECT_EQ(d.meter_value, 125); }},
        {"RX meter above 125 gives 0", 1, "RX LM200",
         [](const PanelDisplay& d) { EXPECT_EQ(d.meter_value, 0); }},
        {"LM not busy", 2, "LM0000",
         [](const PanelDisplay& d) {
             EXPECT_FALSE(d.busy_visible);
             EXPECT_EQ(d.lbl_dmrcc, "");
             // The raw LM reply is kept in text3; LM0000 clears the busy mark and the colour code
             // text.
             EXPECT_EQ(d.text3, crlf("LM0000"));
         }},
        {"SQ", 3, "SQ2",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_sq, "LSQ");
             EXPECT_EQ(d.marked(B::sq_click), 2);
         }},
        {"IF in FM (mode from before)", 4, "IF3",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_if, "15 kHz");
             // The button family is named if_clcik in PanelButtons and is used as it stands.
             EXPECT_EQ(d.marked(B::if_clcik), 3);
         }},
        {"NQ, the noise squelch, is shown only", 6, "NQ12",
         [](const PanelDisplay& d) {
             // NQ only reaches the debugging box; the squelch level and its slider stay at 0.
             EXPECT_EQ(d.sql_level, 0);
             EXPECT_EQ(d.hscroll2, 0);
             EXPECT_EQ(d.text5[6], crlf("NQ12") + " - 12");
         }},
        {"LQ, the level squelch the slider sets, is the figure", 7, "LQ12",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.sql_level, 12);
             EXPECT_EQ(d.hscroll2, 12);
             EXPECT_EQ(d.text5[7], crlf("LQ12"));
         }},
        {"LQ answered with the notch leaves the figure", 7, "LS1",
         [](const PanelDisplay& d) {
             // An LS reply arriving on the LQ query does not overwrite the squelch figure from the
             // row before; only the raw text is stored.
             EXPECT_EQ(d.sql_level, 12);
             EXPECT_EQ(d.text5[7], crlf("LS1"));
         }},
        {"VQ on", 8, "VQ1",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_vq, "VSQ");
             EXPECT_TRUE(d.is_green(B::vsq_click, 0));
         }},
        {"CI off", 9, "CI0",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_ctc[0], "");
             EXPECT_FALSE(d.is_green(B::csq_click, 1));
         }},
        {"CN set 0 shows Off", 10, "CN0012",
         [](const PanelDisplay& d) {
             // CN0012 with a set tone of 00 shows "Off" and no decoded tone.
             EXPECT_EQ(d.combo4_text, "Off");
             EXPECT_EQ(d.lbl_ctcdecoded, "");
         }},
        {"DI off after CI off marks no tone squelch", 11, "DI0",
         [](const PanelDisplay& d) {
             // After CI0 in an earlier row, DI0 leaves no tone squelch button marked.
             EXPECT_EQ(d.marked(B::csq_click), 0);
             EXPECT_EQ(d.lbl_ctc[1], "");
         }},
        {"DS decoded", 12, "DS999023",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.combo5_text, "999");
             EXPECT_EQ(d.lbl_dcsdecoded, "023");
         }},
        {"AC RF gain", 13, "AC3",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_agc, "RF-G");
             EXPECT_EQ(d.squelch_caption, "RFG:");
             EXPECT_EQ(d.marked(B::agc_click), 3);
         }},
        {"LS", 14, "LS1",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_ntc, "NT-S");
             EXPECT_EQ(d.marked(B::notch_click), 1);
         }},
        {"NR", 15, "NR3",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_nr, "NR-F");
             EXPECT_EQ(d.text5[15], crlf("NR3"));
         }},
        {"PO", 19, "PO1", [](const PanelDisplay& d) { EXPECT_TRUE(d.prio_visible); }},
        {"CC with code", 21, "CC05,07",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_dcolor, "05");
             // CC05,07 splits at the comma: the first number is the DMR colour shown and selected
             // in combo 9, the second the received code.
             EXPECT_EQ(d.lbl_dmrcc, "DMR CC:07");
             EXPECT_EQ(d.combo9_index, 5);
         }},
        {"CM on", 22, "CM1",
         [](const PanelDisplay& d) { EXPECT_TRUE(d.is_green(B::dc_click, 0)); }},
        {"PC", 23, "PC1,00293", [](const PanelDisplay& d) { EXPECT_EQ(d.lbl_dmrcc, "P25:293"); }},
        {"NC", 25, "NC1,042", [](const PanelDisplay& d) { EXPECT_EQ(d.lbl_dmrcc, "NXDN:42"); }},
        {"OT outside DMR marks nothing", 27, "OT1",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_slot, "");
             // Outside DMR the slot reply marks no button, shown by the sentinel kNoMark.
             EXPECT_EQ(d.marked(B::dsl_click), kNoMark);
         }},
        {"AT", 29, "AT2", [](const PanelDisplay& d) { EXPECT_EQ(d.marked(B::att_click), 2); }},
        {"TS outside Tetra marks nothing", 30, "TS02",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_tetra, "");
             EXPECT_EQ(d.marked(B::tet_click), kNoMark);
         }},
    };
    // One pass in order, so that the rows that depend on the mode or on the
    // CI reply see those of the rows before.
    d.lbl_mode = "FM";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        decode_reply(d, row.state, crlf(row.reply));
        row.check(d);
    }
}

// In the RF-gain state the slider sets the gain, so the level squelch does
// not take its figure; back in a squelch state it does again.
TEST_F(ReplyDecoder, TheLevelSquelchIsTheFigureOnlyWhileTheSliderSetsIt) {
    decode_reply(d, 13, crlf("AC3"));
    // In the RF-gain state set by AC3, LQ12 leaves the squelch level at 0; after AC0 the same
    // reply sets it to 12.
    decode_reply(d, 7, crlf("LQ12"));
    EXPECT_EQ(d.sql_level, 0);
    decode_reply(d, 13, crlf("AC0"));
    decode_reply(d, 7, crlf("LQ12"));
    EXPECT_EQ(d.sql_level, 12);
}

TEST_F(ReplyDecoder, IfAndSlotsFollowTheMode) {
    d.lbl_mode = "AM";
    // The IF caption depends on the mode: IF3 reads "3 kHz" in AM, while in DMR the raw reply
    // itself is stored as the caption.
    decode_reply(d, 4, crlf("IF3"));
    EXPECT_EQ(d.lbl_if, "3 kHz");
    d.lbl_mode = "DMR";
    decode_reply(d, 4, crlf("IF3"));
    EXPECT_EQ(d.lbl_if, crlf("IF3"));
    // In DMR, OT1 shows slot "2+1" and marks slot button 1.
    decode_reply(d, 27, crlf("OT1"));
    EXPECT_EQ(d.lbl_slot, "2+1");
    EXPECT_EQ(d.marked(B::dsl_click), 1);
    d.lbl_mode = "Tetra-tc";
    // In a Tetra mode, TS04 shows "4" and marks Tetra button 4.
    decode_reply(d, 30, crlf("TS04"));
    EXPECT_EQ(d.lbl_tetra, "4");
    EXPECT_EQ(d.marked(B::tet_click), 4);
}

TEST_F(ReplyDecoder, ToneNumbersOutsideTheTableChangeNothing) {
    // The first two digits select the set tone and the last two the decoded one; CN0500 selects a
    // set tone but leaves the decoded one empty.
    decode_reply(d, 10, crlf("CN0500"));
    const QString tone5 = d.combo4_text;
    EXPECT_FALSE(tone5.isEmpty());
    EXPECT_EQ(d.lbl_ctcdecoded, "");
    // CN0708 decodes table entry 8 and sets entry 7.
    decode_reply(d, 10, crlf("CN0708"));
    EXPECT_EQ(d.lbl_ctcdecoded, g_ctcss_tones[8]);
    // 77 is outside the tone table, so both fields keep the values from CN0708.
    decode_reply(d, 10, crlf("CN7777"));
    EXPECT_EQ(d.lbl_ctcdecoded, g_ctcss_tones[8]);
    EXPECT_EQ(d.combo4_text, g_ctcss_tones[7]);
}

TEST_F(ReplyDecoder, DisplayRefreshFollowsModeAndState) {
    struct Case {
        const char* mode;
        const char* stat;
        bool agc, dmr, arrows;
    } cases[] = {{"FM", "VFO A", false, false, true},
                 {"Auto", "VFOSRC", false, false, false},
                 {"DMR", "Search 01", true, true, false},
                 {"AM", "VFO Z", true, false, true}};
    // dcolor_visible is preset to the opposite of the expected value, so each case proves that
    // refresh_display writes it rather than leaving it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        d.lbl_mode = c.mode;
        d.lbl_stat = c.stat;
        d.dcolor_visible = !c.dmr;
        panel_decoder::refresh_display(d);
        EXPECT_EQ(d.agc_visible, c.agc);
        EXPECT_EQ(d.slot_visible, c.dmr);
        EXPECT_EQ(d.dcolor_visible, c.dmr);
        EXPECT_EQ(d.arrows_visible, c.arrows);
    }
}

TEST_F(ReplyDecoder, NetworkReplyIsLittleEndianAndValidOnlyWithTheFlag) {
    // Positions from 1: "`TRN " is 1..5, bytes from 6. Carrier 8..14, MCC
    // 16..18, MNC 20..22, colour code 24, the valid flag at 29.
    //            6 8 10  14  16  20  24 26 28
    QString reply = "`TRN 00"
                    "40E2"
                    "0100"
                    "CC00"
                    "0100"
                    "07"
                    "00"
                    "0"
                    "1";
    // Pads the reply with zeros to 60 characters before the line ending.
    reply += QString(60 - reply.size(), QLatin1Char('0'));
    reply += "\r\n";
    auto fx = decode_reply(d, 28, reply);
    EXPECT_TRUE(fx.network);
    EXPECT_TRUE(d.network_valid);
    EXPECT_EQ(d.mcc, "204");
    EXPECT_EQ(d.mnc, "1");
    EXPECT_EQ(d.colour_code, "7");
    EXPECT_EQ(d.main_carrier, QString::number(0x0001E240));
    EXPECT_EQ(d.text12, reply);
    EXPECT_TRUE(d.text2.isEmpty()) << "the network reply has its own box";
    // text16 lists the bytes in decimal, each preceded by a dash: 00, 40, E2, 01, 00, CC, 00, 01,
    // 00, 07 give -0-64-226-1-0-204-0-1-0-7, and 21 dashes in all.
    EXPECT_TRUE(d.text16.startsWith("-0-64-226-1-0-204-0-1-0-7"));
    EXPECT_EQ(d.text16.count('-'), 21);

    // Index 28 is position 29, the valid flag; once it is cleared the shown MCC turns to "---",
    // while mcc_always keeps 204.
    reply[28] = '0';
    fx = decode_reply(d, 28, reply);
    EXPECT_FALSE(fx.network);
    EXPECT_EQ(d.mcc, "---");
    EXPECT_EQ(d.mcc_always, "204");

    const QString before = d.text16;
    decode_reply(d, 28, crlf("garbage"));
    EXPECT_EQ(d.text16, before) << "a reply without TRN changes only the raw box";
    EXPECT_EQ(d.text12, crlf("garbage"));
}

namespace {

// Every field of the display as text, by name, so that a test can tell which
// ones a reply changed.
QMap<QString, QString> fields(const PanelDisplay& d) {
    QMap<QString, QString> f;
    auto num = [](auto v) { return QString::number(v); };
    auto flag = [](bool b) { return QString(b ? "1" : "0"); };
    f["lbl_freq"] = d.lbl_freq;
    // Array fields are joined with '|', so a change in any one cell changes the whole entry.
    f["lblf"] = QStringList(d.lblf.begin(), d.lblf.end()).join('|');
    f["lbl_step"] = d.lbl_step;
    f["lbl_tag"] = d.lbl_tag;
    f["lbl_stat"] = d.lbl_stat;
    f["lbl_bank"] = d.lbl_bank;
    f["lbl_chan"] = d.lbl_chan;
    f["lbl_mode"] = d.lbl_mode;
    f["lbl_dmode"] = d.lbl_dmode;
    f["text6"] = d.text6;
    f["hold_visible"] = flag(d.hold_visible);
    QString ifs;
    for (int i = 0; i < 5; ++i)
        ifs += d.if_caption[i] + flag(d.if_visible[i]) + '|';
    f["if_buttons"] = ifs;
    f["busy_visible"] = flag(d.busy_visible);
    f["lbl_if"] = d.lbl_if;
    f["lbl_sq"] = d.lbl_sq;
    f["lbl_vq"] = d.lbl_vq;
    f["lbl_ctc0"] = d.lbl_ctc[0];
    f["lbl_ctc1"] = d.lbl_ctc[1];
    f["lbl_ctcdecoded"] = d.lbl_ctcdecoded;
    f["lbl_dcsdecoded"] = d.lbl_dcsdecoded;
    f["lbl_agc"] = d.lbl_agc;
    f["squelch_caption"] = d.squelch_caption;
    f["lbl_ntc"] = d.lbl_ntc;
    f["lbl_nr"] = d.lbl_nr;
    f["prio_visible"] = flag(d.prio_visible);
    f["lbl_dcolor"] = d.lbl_dcolor;
    f["dcolor_visible"] = flag(d.dcolor_visible);
    f["lbl_dmrcc"] = d.lbl_dmrcc;
    f["lbl_slot"] = d.lbl_slot;
    f["slot_visible"] = flag(d.slot_visible);
    f["lbl_tetra"] = d.lbl_tetra;
    f["agc_visible"] = flag(d.agc_visible);
    f["arrows_visible"] = flag(d.arrows_visible);
    f["combo4_text"] = d.combo4_text;
    f["combo5"] = num(d.combo5_index) + '|' + d.combo5_text;
    f["combo9_index"] = num(d.combo9_index);
    f["hscroll1"] = num(d.hscroll1);
    f["hscroll2"] = num(d.hscroll2);
    // The names only label keys; their order pairs each name with d.green[k].
    static const char* families[kPanelButtonFamilies] = {
        "md", "if", "sq", "att", "agc", "notch", "nr", "csq", "vsq", "dc", "dsl", "tet"};
    for (int k = 0; k < kPanelButtonFamilies; ++k) {
        QString g;
        for (bool on : d.green[k])
            g += on ? '1' : '0';
        f[QStringLiteral("green_") + families[k]] = g;
    }
    f["text2"] = d.text2;
    f["text3"] = d.text3;
    for (int i = 0; i < 31; ++i)
        f[QStringLiteral("text5_%1").arg(i)] = d.text5[i];
    f["network"] = QStringList{d.text12, d.text16, d.label9, d.mcc, d.mnc, d.colour_code,
                               d.main_carrier, d.mcc_always, flag(d.network_valid)}
                       .join('|');
    f["freq_10hz"] = num(d.freq_10hz);
    f["meter_value"] = num(d.meter_value);
    f["vol_level"] = num(d.vol_level);
    f["sql_level"] = num(d.sql_level);
    f["ci_off"] = flag(d.ci_off);
    f["log"] = d.log_line + '|' + d.last_log_key + '|' + d.last_dmode_key;
    return f;
}

// Keys of before whose value differs in after; value() returns an empty string for a key missing
// from after, so such a key also counts as changed.
QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QStringList names;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value()) names << it.key();
    return names;
}

// The fields each query's reply shows; a reply of that query may change these
// (and its own debugging line) and nothing else.
QStringList fields_of_state(int state) {
    switch (state) {
    case 0:
        return {"vol_level", "hscroll1"};
    case 1:
        return {"text6",    "meter_value", "lbl_freq",  "lblf",      "freq_10hz",
                "lbl_step", "lbl_tag",     "lbl_stat",  "lbl_bank",  "lbl_chan",
                "hold_visible", "lbl_mode", "green_md", "lbl_dmode", "if_buttons", "log"};
    case 2:
        return {"text3", "busy_visible", "lbl_dmrcc"};
    case 3:
        return {"lbl_sq", "green_sq"};
    case 4:
        return {"lbl_if", "green_if"};
    case 7:
        return {"sql_level", "hscroll2"};
    case 8:
        return {"lbl_vq", "green_vsq"};
    case 9:
        return {"lbl_ctc0", "ci_off", "green_csq"};
    case 10:
        return {"combo4_text", "lbl_ctcdecoded"};
    case 11:
        return {"lbl_ctc1", "green_csq"};
    case 12:
        return {"combo5", "lbl_dcsdecoded"};
    case 13:
        return {"squelch_caption", "lbl_agc", "green_agc"};
    case 14:
        return {"lbl_ntc", "green_notch"};
    case 15:
        return {"lbl_nr", "green_nr"};
    case 19:
        return {"prio_visible"};
    case 21:
        return {"lbl_dcolor", "lbl_dmrcc", "combo9_index"};
    case 22:
        return {"green_dc", "dcolor_visible"};
    case 23:
    case 25:
        return {"lbl_dmrcc"};
    case 27:
        return {"lbl_slot", "green_dsl"};
    case 28:
        return {"network"};
    case 29:
        return {"green_att"};
    case 30:
        return {"lbl_tetra", "green_tet"};
    default:
        return {};
    }
}

} // namespace

TEST_F(ReplyDecoder, BadRepliesChangeOnlyMatchingFields) {
    // A display that shows something in every field first.
    const std::pair<int, const char*> good[] = {
        {1, "RX VFA RF0145.50000 ST012.50 LM042 MD070 TTRepeater"},
        {0, "AG35"},
        {2, "LM0421"},
        {3, "SQ1"},
        {4, "IF2"},
        {6, "NQ20"},
        {7, "LQ20"},
        {8, "VQ1"},
        {9, "CI1"},
        {10, "CN0503"},
        {11, "DI1"},
        {12, "DS023000"},
        {13, "AC1"},
        {14, "LS2"},
        {15, "NR1"},
        {19, "PO1"},
        {21, "CC07,03"},
        {22, "CM1"},
        {27, "OT2"},
        {28, "`TRN 0000000000000000000000001000000000000000000000"},
        {29, "AT1"},
    };
    for (const auto& [state, reply] : good)
        decode_reply(d, state, crlf(reply));
    panel_decoder::refresh_display(d);
    const QMap<QString, QString> shown = fields(d);

    // Empty input, a bare line ending, a NUL with high bytes, keys with no value, a negative
    // number, a comma with no numbers, a network reply of non-hex characters, and 5000 accented
    // characters.
    const QString nasty[] = {"",
                             "\r\n",
                             QString(QChar(0)) + "\xff\xfe RF",
                             " RF",
                             " LM",
                             "AG",
                             "NQ-5",
                             "CC,",
                             "`TRN ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ1",
                             QString(5000, QChar(0x00e9))};
    // The range includes -1 and 31, one past each end of the states; for those nothing at all may
    // change.
    for (int state = -1; state <= 31; ++state) {
        QStringList may_change = fields_of_state(state);
        // States 0 to 30 may also write the shared raw box text2 and their own text5 slot; state
        // 28 is left out because the network reply has its own box.
        if (state >= 0 && state <= 30 && state != 28)
            may_change << "text2" << QStringLiteral("text5_%1").arg(state);
        for (const QString& reply : nasty) {
            const QMap<QString, QString> before = fields(d);
            decode_reply(d, state, reply + "\r\n");
            // The snapshot is retaken before each reply, so each reply is checked only against its
            // own changes, even though earlier bad replies may have moved allowed fields.
            for (const QString& name : changed(before, fields(d)))
                EXPECT_TRUE(may_change.contains(name))
                    << "state " << state << " reply \"" << reply.left(20).toStdString()
                    << "\" changed " << name.toStdString();
        }
    }
    // Nothing a bad reply could not reach moved: the tone, priority and
    // colour-code fields, which no nasty reply names, still show the pass.
    const QMap<QString, QString> now = fields(d);
    for (const char* kept : {"prio_visible", "green_dc", "green_att", "ci_off"})
        EXPECT_EQ(now.value(kept), shown.value(kept)) << kept;

    // A good reply after all of them is shown as before.
    decode_reply(d, 1, crlf("RX VFZ RF0446.00625 MD0F1"));
    panel_decoder::refresh_display(d);
    EXPECT_EQ(d.lbl_stat, QStringLiteral("VFO Z"));
    EXPECT_EQ(d.lbl_freq, QStringLiteral("0446.00625"));
    EXPECT_EQ(d.freq_10hz, 44600625);
    EXPECT_EQ(d.lbl_mode, QStringLiteral("AM"));
    EXPECT_TRUE(d.arrows_visible);
    // A frequency beyond the counter keeps the last one that fitted.
    decode_reply(d, 1, crlf("RX VFZ RF9999999999"));
    EXPECT_EQ(d.lbl_freq, QStringLiteral("9999999999"));
    EXPECT_EQ(d.freq_10hz, 44600625);
}

TEST(MeterValue, RoundsHalvesToEvenAndClamps) {
    struct {
        const char* text;
        int meter;
    } cases[] = {{"000", 125}, {"125", 0}, {"042", 124}, {"126", 0},
                 {"999", 0},   {"", 125},  {"100", 38},  {"abc", 125}};
    for (const auto& c : cases)
        EXPECT_EQ(panel_decoder::meter_from_text(c.text), c.meter) << c.text;
}
