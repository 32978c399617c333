/*
 * Checks the DV1 set-up in mod_scanner_specific against the shared model-state globals. setup_dv1
 * runs twice over globals seeded with another model's values, and every flag, count, name and
 * table is checked after each pass. mode_code is checked for the command code it returns and for
 * how it rewrites the caller's string. load_offset_presets is checked to fill the first twenty
 * preset slots from saved "offset" settings and the last twenty from a fixed list. The globals and
 * settings are process-wide, so each test sets what it relies on first.
 */
#include "receiver/mod_scanner_specific.h"

#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "core/model_state.h"

#include <gtest/gtest.h>

namespace mss = mod_scanner_specific;

namespace {

// Copies count consecutive strings from first into a list, so the leading entries of a fixed array
// compare whole in one EXPECT_EQ; count must not run past the array.
QStringList texts(const QString* first, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << first[i];
    return out;
}

// Empty parts are kept, so a leading or trailing '|' gives an empty first or last entry: "|A|"
// gives "", "A", "". The column tables use this for their empty first and last columns.
QStringList split(const char* joined) {
    return QString::fromLatin1(joined).split('|');
}

} // namespace

TEST(Dv1Setup, FillsTheModelStateAndRunsTwiceToTheSameState) {
    // Leftovers of another model must not survive the set-up.
    g_channel_columns[23] = "Stale";
    // Each flag is seeded opposite to the DV1 value expected below, and bank sizes are seeded as 7
    // against the expected 50, so any field the set-up skipped would fail.
    g_search_range_columns[8] = "Stale";
    g_has_mode_nfm = g_has_mode_wfm = g_has_mode_sfm = true;
    g_has_mode_fm = g_has_mode_p25 = g_tone_off = g_has_search_banks = g_skip_band_gaps = false;
    g_bank_size.fill(7);

    // The second pass runs setup_dv1 over its own output and must reach the same state;
    // SCOPED_TRACE tags each failure with its pass number.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        mss::setup_dv1();

        // The booleans sit in this int table as 1 and 0. Their values are copied when the table is
        // built, after setup_dv1 has run.
        struct IntCase {
            const char* name;
            int actual, expected;
        } const ints[] = {
            {"g_row_number_offset", g_row_number_offset, -1},
            {"g_search_grid_rows", g_search_grid_rows, 41},
            {"g_bank_count", g_bank_count, 40},
            {"g_channels_per_bank", g_channels_per_bank, 50},
            {"g_search_bank_count", g_search_bank_count, 40},
            {"g_model_number2", g_model_number2, 1200},
            {"g_tag_len", g_tag_len, 12},
            {"g_full_coverage", g_full_coverage, -1},
            {"g_retailer_edition", g_retailer_edition, false},
            {"g_tone_off", g_tone_off, true},
            {"g_has_search_banks", g_has_search_banks, true},
            {"g_has_mode_wfm", g_has_mode_wfm, false},
            {"g_has_mode_fm", g_has_mode_fm, true},
            {"g_has_mode_nfm", g_has_mode_nfm, false},
            {"g_has_mode_sfm", g_has_mode_sfm, false},
            {"g_has_mode_usb", g_has_mode_usb, true},
            {"g_has_mode_lsb", g_has_mode_lsb, true},
            {"g_has_mode_cw", g_has_mode_cw, true},
            {"g_has_mode_p25", g_has_mode_p25, true},
            {"g_has_mode_dmr", g_has_mode_dmr, true},
            {"g_has_mode_yaes", g_has_mode_yaes, true},
            {"g_skip_band_gaps", g_skip_band_gaps, true},
        };
        for (const auto& c : ints)
            EXPECT_EQ(c.actual, c.expected) << c.name;

        EXPECT_EQ(g_product_name, "Velk DV1");
        EXPECT_EQ(g_receiver_name, "AOR AR-DV1/3");
        EXPECT_EQ(g_version_text, "1.8 build 005");
        EXPECT_EQ(g_col_alpha, "Alpha Tag");
        EXPECT_EQ(g_col_tone, "CTCSS");

        struct ListCase {
            const char* name;
            QStringList actual;
            QStringList expected;
        } const lists[] = {
            {"g_mode_names", texts(g_mode_names.data(), 21),
             split("AUTO/FM|FM|AM|SAH|SAL|USB|LSB|CW|DMR|dPMR|D-CR|P-25|YAES|ALIN|DSTR|TETRA-DM|"
                   "TETRA-TC|dummy|dummy|dummy|dummy")},
            {"g_step_list", texts(g_step_list.data(), 20),
             split("0.01|0.05|0.10|0.50|1.00|2.00|5.00|6.25|7.50|8.33|9.00|10.00|12.50|15.00|"
                   "20.00|25.00|30.00|50.00|100.00|500.00")},
            {"g_step_adjust_list", texts(g_step_adjust_list.data(), 10),
             split("Off|2.5|3.125|5.0|6.25|7.5|10.0|12.5|15.0|20.0")},
            {"g_if_bandwidths", texts(g_if_bandwidths.data(), 12),
             split("200 Hz|500 Hz|1.8 kHz|2.6 kHz|3.8 kHz|5.5 kHz|6 kHz|8 kHz|15 kHz|30 kHz|"
                   "100 kHz|200 kHz")},
            {"g_channel_columns", texts(g_channel_columns.data(), 24),
             split("|Frequency|Alpha Tag|Mode|Step|Pass|IF Bandwidth|SQ Mode|CTCSS|DCS|P25NAC|"
                   "DMR Color|DMR Slot|Tetra Slot|NXDN|Squelch|Voice Sql|AGC|Attenuator|RF Gain|"
                   "Notch|NR|Offset|")},
            {"g_search_range_columns", texts(g_search_range_columns.data(), 9),
             split("|Start Frequency|Stop Frequency|Alpha Tag|Step|Mode|IF Bandwidth|Attenuator|")},
        };
        for (const auto& c : lists)
            EXPECT_EQ(c.actual, c.expected) << c.name;

        // Indices 0 through 40, 41 entries, must all hold 50, one more than g_bank_count.
        for (int b = 0; b <= 40; ++b)
            EXPECT_EQ(g_bank_size[b], 50) << b;
    }
}

// mode_code takes the string by reference and upper-cases it in place before the lookup. Names not
// in its table, "NFM", "DUMMY", empty text and a leading blank, give an empty code. A leading
// blank is not trimmed, and "TETRA" and "TETRA-DM" share "080".
TEST(Dv1Setup, ModeCodeUpperCasesTheCallersTextAndLooksItUp) {
    struct Case {
        const char* mode;
        const char* code;
        const char* mode_after;
    } const cases[] = {
        {"AUTO/FM", "000", "AUTO/FM"},
        {"am", "001", "AM"},
        {"SAH", "002", "SAH"},
        {"SAL", "003", "SAL"},
        {"USB", "004", "USB"},
        {"LSB", "005", "LSB"},
        {"CW", "006", "CW"},
        {"FM", "0F0", "FM"},
        {"DSTR", "010", "DSTR"},
        {"YAES", "020", "YAES"},
        {"ALIN", "030", "ALIN"},
        {"D-CR", "040", "D-CR"},
        {"P-25", "050", "P-25"},
        {"dPMR", "060", "DPMR"},
        {"DMR", "070", "DMR"},
        {"TETRA", "080", "TETRA"},
        {"Tetra-DM", "080", "TETRA-DM"},
        {"TETRA-TC", "090", "TETRA-TC"},
        {"NFM", "", "NFM"},
        {"dummy", "", "DUMMY"},
        {"", "", ""},
        {" FM", "", " FM"},
    };
    for (const auto& c : cases) {
        QString mode = c.mode;
        EXPECT_EQ(mss::mode_code(mode), c.code) << c.mode;
        EXPECT_EQ(mode, c.mode_after) << c.mode;
    }
}

// Slots 1 to 19 come from "offsetN" settings. "0000.0000" and "000.000" read as empty slots, while
// "0.000" is kept as written. Slots 0 and 5 hold "stale" beforehand and must come back empty.
// Slots 20 on come from the fixed table even when a setting exists for them.
TEST(Dv1Setup, OffsetPresetsComeFromTheSettingsAndTheFixedTable) {
    g_product_name = QStringLiteral("Velk DV1");
    const QString section = QStringLiteral("offset");
    basRegistry::save_setting("offset1", "145.500", section);
    basRegistry::save_setting("offset2", "0000.0000", section); // an unused slot
    basRegistry::save_setting("offset3", "000.000", section);
    basRegistry::save_setting("offset4", "0.000", section); // any other form is kept
    basRegistry::save_setting("offset19", "7.600", section);
    basRegistry::save_setting("offset20", "99.000", section); // fixed entries ignore it
    g_offset_presets[0] = "stale";
    g_offset_presets[5] = "stale";

    mss::load_offset_presets();

    // Forty empty strings: slots 0, 2, 3 and 5 to 18 stay empty.
    QStringList expected(40);
    expected[1] = "145.500";
    expected[4] = "0.000";
    expected[19] = "7.600";
    // The fixed twenty values fill indices 20 to 39 in order.
    int i = 20;
    for (const QString& v : split("0.100|4.000|4.600|5.000|8.000|9.000|10.00|15.00|16.00|16.50|"
                                  "18.00|18.45|20.00|24.10|37.40|47.20|48.00|55.00|126.35|130.00"))
        expected[i++] = v;
    EXPECT_EQ(texts(g_offset_presets.data(), 40), expected);
}
