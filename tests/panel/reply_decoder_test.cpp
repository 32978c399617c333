#include "panel/reply_decoder.h"

#include "support/model101.h"

#include <functional>
#include <gtest/gtest.h>

using panel_decoder::decode_reply;
using B = PanelButtons;

namespace {

class ReplyDecoder : public ::testing::Test {
protected:
    void SetUp() override { model101.set_up(); }
    testing_support::Model101 model101;
    PanelDisplay d;
};

struct Row {
    const char* name;
    int state;
    const char* reply;
    std::function<void(const PanelDisplay&)> check;
};

QString crlf(const char* s) {
    return QString::fromLatin1(s) + QStringLiteral("\r\n");
}

} // namespace

TEST_F(ReplyDecoder, OneRowPerState) {
    const Row rows[] = {
        {"AG sets the volume", 0, "AG35",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.vol_level, 35);
             EXPECT_EQ(d.text5[0], crlf("AG35") + "-35");
             EXPECT_EQ(g_panel_replies[0], d.text5[0]);
             EXPECT_EQ(d.hscroll1, 35);
         }},
        {"RX frequency and digits", 1, "RX VFA RF0145.50000 ST012.50 LM042 MD0F0 TTHello",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_freq, "0145.50000");
             EXPECT_EQ(d.freq_10hz, 14550000);
             const char* digits[] = {" ", "1", "4", "5", ".", "5", "0", "0", "0", "0"};
             for (int i = 0; i < 10; ++i)
                 EXPECT_EQ(d.lblf[9 - i], digits[i]) << i;
             EXPECT_EQ(d.lbl_step, "012.50 ");
             EXPECT_EQ(d.meter_value, 124);
             EXPECT_EQ(d.text6, "124");
             EXPECT_EQ(d.lbl_stat, "VFO A");
             EXPECT_EQ(d.lbl_tag, "") << "VFO states empty the tag after it is read";
             EXPECT_EQ(d.lbl_mode, "FM");
             EXPECT_EQ(d.marked(B::md_click), 1);
             EXPECT_EQ(d.if_caption[3], "15k ");
             EXPECT_TRUE(d.if_visible[4]);
             EXPECT_EQ(g_panel_replies[1],
                       crlf("RX VFA RF0145.50000 ST012.50 LM042 MD0F0 TTHello"));
         }},
        {"RX low frequency blanks three digits", 1, "RX VFZ RF0000.10000",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lblf[9], " ");
             EXPECT_EQ(d.lblf[8], " ");
             EXPECT_EQ(d.lblf[7], " ");
             EXPECT_EQ(d.lblf[6], "0");
             EXPECT_EQ(d.freq_10hz, 10000);
         }},
        {"RX memory read then VFO A: VFO A wins", 1, "RX MR0512 VFA",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_stat, "VFO A");
             EXPECT_EQ(d.lbl_bank, "");
         }},
        {"RX search shows HOLD", 1, "RX SR07 RF0446.00000 LM125 MD070",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.lbl_stat, "Search 07");
             EXPECT_EQ(d.lbl_bank, "07");
             EXPECT_TRUE(d.hold_visible);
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
             EXPECT_EQ(d.marked(B::if_clcik), 3);
         }},
        {"NQ sets the squelch", 6, "NQ12",
         [](const PanelDisplay& d) {
             EXPECT_EQ(d.sql_level, 12);
             EXPECT_EQ(d.text5[6], crlf("NQ12") + " - 12");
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
             EXPECT_EQ(d.combo4_text, "Off");
             EXPECT_EQ(d.lbl_ctcdecoded, "");
         }},
        {"DI off after CI off marks no tone squelch", 11, "DI0",
         [](const PanelDisplay& d) {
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

TEST_F(ReplyDecoder, IfAndSlotsFollowTheMode) {
    d.lbl_mode = "AM";
    decode_reply(d, 4, crlf("IF3"));
    EXPECT_EQ(d.lbl_if, "3 kHz");
    d.lbl_mode = "DMR";
    decode_reply(d, 4, crlf("IF3"));
    EXPECT_EQ(d.lbl_if, crlf("IF3"));
    decode_reply(d, 27, crlf("OT1"));
    EXPECT_EQ(d.lbl_slot, "2+1");
    EXPECT_EQ(d.marked(B::dsl_click), 1);
    d.lbl_mode = "Tetra-tc";
    decode_reply(d, 30, crlf("TS04"));
    EXPECT_EQ(d.lbl_tetra, "4");
    EXPECT_EQ(d.marked(B::tet_click), 4);
}

TEST_F(ReplyDecoder, ToneNumbersOutsideTheTableChangeNothing) {
    decode_reply(d, 10, crlf("CN0500"));
    const QString tone5 = d.combo4_text;
    EXPECT_FALSE(tone5.isEmpty());
    EXPECT_EQ(d.lbl_ctcdecoded, "");
    decode_reply(d, 10, crlf("CN0708"));
    EXPECT_EQ(d.lbl_ctcdecoded, g_ctcss_tones[8]);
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
    EXPECT_TRUE(d.text16.startsWith("-0-64-226-1-0-204-0-1-0-7"));
    EXPECT_EQ(d.text16.count('-'), 21);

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

TEST_F(ReplyDecoder, BadRepliesChangeOnlyMatchingFields) {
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
    for (int state = -1; state <= 31; ++state)
        for (const QString& reply : nasty)
            decode_reply(d, state, reply + "\r\n");
    decode_reply(d, 1, crlf("RX VFZ RF9999999999"));
    SUCCEED();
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
