// The DV1's fixed tables and the mode-name conversion.

#include "core/dv1_tables.h"

#include "core/bas_registry.h"

#include <QRandomGenerator>

namespace mod_scanner_specific {

void fill_step_lists() {
    // An entry's position is its index, so an insertion shifts every later step; "6.25" sits at
    // index 7.
    g_step_list = {"0.01",  "0.05",  "0.10",  "0.50",  "1.00",   "2.00",  "5.00",
                   "6.25",  "7.50",  "8.33",  "9.00",  "10.00",  "12.50", "15.00",
                   "20.00", "25.00", "30.00", "50.00", "100.00", "500.00"};
    g_step_adjust_list = {"Off", "2.5",  "3.125", "5.0",  "6.25",
                          "7.5", "10.0", "12.5",  "15.0", "20.0"};
}

void fill_mode_list() {
    // The brace list fills all 21 slots, with the four "dummy" entries at 17..20.
    g_mode_names = {"AUTO/FM", "FM",       "AM",       "SAH",   "SAL",   "USB",   "LSB",
                    "CW",      "DMR",      "dPMR",     "D-CR",  "P-25",  "YAES",  "ALIN",
                    "DSTR",    "TETRA-DM", "TETRA-TC", "dummy", "dummy", "dummy", "dummy"};
}

void fill_if_list() {
    g_if_bandwidths = {"200 Hz", "500 Hz", "1.8 kHz", "2.6 kHz", "3.8 kHz", "5.5 kHz",
                       "6 kHz",  "8 kHz",  "15 kHz",  "30 kHz",  "100 kHz", "200 kHz"};
}

void load_offset_presets() {
    // Every slot is emptied first, so index 0 stays empty and no earlier user value outlives this
    // load.
    g_offset_presets = {};
    for (int i = 1; i <= 19; ++i) {
        // The key is "offset" plus the slot number, in section "offset"; a missing value comes
        // back as "".
        QString value = basRegistry::get_setting(QStringLiteral("offset") + QString::number(i),
                                                 QString(), QStringLiteral("offset"));
        // The offset editor stores an unused slot as zeros.
        if (value == QLatin1String("0000.0000") || value == QLatin1String("000.000")) value.clear();
        g_offset_presets[i] = value;
    }
    static const char* const fixed[] = {
        "0.100", "4.000", "4.600", "5.000", "8.000", "9.000", "10.00", "15.00", "16.00",  "16.50",
        "18.00", "18.45", "20.00", "24.10", "37.40", "47.20", "48.00", "55.00", "126.35", "130.00"};
    for (int i = 0; i < 20; ++i)
        g_offset_presets[20 + i] = QString::fromLatin1(fixed[i]);
}

QString mode_code(QString& mode) {
    // The caller's text is upper-cased even when no code is found; since the table's names are
    // upper case, "dPMR" becomes "DPMR" and gives "060".
    mode = mode.toUpper();
    static const struct {
        const char* name;
        const char* code;
    } codes[] = {{"AUTO/FM", "000"},  {"AM", "001"},      {"SAH", "002"},  {"SAL", "003"},
                 {"USB", "004"},      {"LSB", "005"},     {"CW", "006"},   {"FM", "0F0"},
                 {"DSTR", "010"},     {"YAES", "020"},    {"ALIN", "030"}, {"D-CR", "040"},
                 {"P-25", "050"},     {"DPMR", "060"},    {"DMR", "070"},  {"TETRA", "080"},
                 {"TETRA-DM", "080"}, {"TETRA-TC", "090"}};
    for (const auto& c : codes)
        if (mode == QLatin1String(c.name)) return QString::fromLatin1(c.code);
    // An unknown name gives "", not a code.
    return {};
}

// Sibling model codes call these at fixed points; this product has nothing to
// do there.
void upload_hook_260() {}
void upload_hook_125_370() {}
void setup_hook_5001() {}
void setup_hook1() {}
void setup_hook2() {}
QVariant normaliser_hook() {
    return {};
}
QVariant justify_hook_a(const QString&, const QString&, int, int) {
    return {};
}
QVariant justify_hook_b(const QString&, const QString&, int, int) {
    return {};
}
QVariant find_hook() {
    return {};
}

void random_digits() {
    for (int i = 0; i < 10; ++i)
        (void)QString::number(QRandomGenerator::global()->bounded(10000000000LL))
            .rightJustified(10, QLatin1Char('0'));
}

} // namespace mod_scanner_specific
