// Tone and code tables by model code.

#include "core/tone_tables.h"

#include "core/model_state.h"

namespace {

// 50 tones at indexes 0 to 49; tone() reads them by that index.
const char* const kStandardTones[50] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// 112 codes; load_dcs_codes places them at 1 to 112.
const char* const kDcsCodes[112] = {
    "006", "007", "015", "017", "021", "023", "025", "026", "031", "032", "036", "043", "047",
    "050", "051", "053", "054", "065", "071", "072", "073", "074", "114", "115", "116", "122",
    "125", "131", "132", "134", "141", "143", "145", "152", "155", "156", "162", "165", "172",
    "174", "205", "212", "214", "223", "225", "226", "243", "244", "245", "246", "251", "252",
    "255", "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332",
    "343", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432",
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523",
    "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "654", "662", "664",
    "703", "712", "723", "731", "732", "734", "743", "754"};

// The codes the short list leaves out; model 260 keeps them at 232..239 of the
// tone-code table.
const char* const kDcsExtra[8] = {"006", "007", "015", "017", "021", "050", "141", "214"};

// Model 8200's tones in its own order; load_ctcss_tones_8200 puts them at rows 6 to 55.
const char* const kTones8200[50] = {
    "94.8",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.7", "241.8", "250.3", "67.0",  "71.9",
    "74.4",  "77.0",  "79.9",  "82.5",  "85.4",  "88.5",  "91.5",  "97.4",  "69.4",  "159.8",
    "165.5", "171.3", "177.3", "183.5", "189.9", "196.6", "199.5", "206.5", "229.1", "254.1"};

// There is no range check: i must be 0 to 49.
QString tone(int i) {
    return QString::fromLatin1(kStandardTones[i]);
}

// Leaving out the eight extras gives a short list of 112 - 8 = 104 codes, the count that the table
// fills copy to rows 128 to 231.
bool is_short_list_code(const char* code) {
    for (const char* extra : kDcsExtra)
        if (qstrcmp(code, extra) == 0) return false;
    return true;
}

void fill_tone_code_common() {
    // Only rows 0 to 240 are cleared. The RAN rows at 4096 and above keep their text unless
    // fill_tone_code_model_rows rewrites them.
    for (int i = 0; i <= 240; ++i)
        g_tone_code_table[i].clear();
    // CTCSS entries 1 to 50 go to rows 64 to 113, so these rows depend on load_ctcss_tones having
    // run first.
    for (int i = 1; i <= 50; ++i)
        g_tone_code_table[63 + i] = g_ctcss_tones[i];
}

void fill_tone_code_model_rows() {
    // Models 396 and 260 get "RAN 0" to "RAN 63" at rows 4096 to 4159, the end of the table.
    if (g_model_code == 396 || g_model_code == 260)
        for (int n = 0; n <= 63; ++n)
            g_tone_code_table[4096 + n] = QStringLiteral("RAN ") + QString::number(n);
    if (g_model_code == 125 || g_model_code == 75) {
        g_tone_code_table[127] = QStringLiteral("Search");
        g_tone_code_table[240] = QStringLiteral("None");
    }
}

} // namespace

namespace tabel {

void load_ctcss_tones() {
    const int m = g_model_code;
    // A reload for another model must not keep the previous model's extras.
    g_ctcss_tones.fill(QString());
    g_ctcss_count = 50;
    int s = 0;
    g_ctcss_tones[0] = QStringLiteral("Search");
    // These models get "60.0" at entry 1, and the standard tones move up by one (s = 1), so 67.0
    // lands at entry 2.
    if (m == 2300 || m == 5001 || m == 101) {
        g_ctcss_tones[1] = QStringLiteral("60.0");
        g_ctcss_count = 52;
        s = 1;
    }
    g_ctcss_tones[s + 1] = tone(0);
    g_ctcss_tones[s + 2] = tone(1);
    // "71.0" goes between 69.3 (entry 2) and 71.9. From here on s = 1 shifts the rest up by one,
    // to entries 4 to 51.
    if (m == 1500) {
        g_ctcss_tones[3] = QStringLiteral("71.0");
        g_ctcss_count = 51;
        s = 1;
    }
    for (int k = 3; k <= 18; ++k)
        g_ctcss_tones[s + k] = tone(k - 1);
    // "120.0" goes at 20, between 118.8 (entry 19) and 123.0. With s = 2, the remaining 32 tones
    // land at 21 to 52, which matches the count of 52.
    if (m == 5001 || m == 101) {
        g_ctcss_tones[20] = QStringLiteral("120.0");
        s = 2;
    }
    for (int k = 19; k <= 50; ++k)
        g_ctcss_tones[s + k] = tone(k - 1);
    // Model 2300 gets "60.0" but not "120.0": 51 tones, and readers loop up to
    // the count, so it must not promise a 52nd.
    if (m == 2300) g_ctcss_count = 51;
    // Entry 99 lies above every count, so loops up to g_ctcss_count never reach it.
    if (m == 101)
        g_ctcss_tones[99] = QStringLiteral("Search");
    else if (m == 5001)
        g_ctcss_tones[99] = QStringLiteral("ALL");
}

void load_dcs_codes() {
    for (int i = 0; i < 112; ++i)
        g_dcs_codes[i + 1] = QString::fromLatin1(kDcsCodes[i]);
}

// Writes only entries 1 to 104; entries 105 to 112 keep whatever an earlier full load left there.
void load_dcs_codes_short() {
    int n = 0;
    for (const char* code : kDcsCodes)
        if (is_short_list_code(code)) g_dcs_codes[++n] = QString::fromLatin1(code);
}

void load_ctcss_tones_8200() {
    // The caller allocates 0..56; make sure the rows written exist.
    if (g_ctcss_tones_8200.size() < 57) g_ctcss_tones_8200.resize(57);
    g_ctcss_tones_8200[1] = QStringLiteral("Search");
    // Rows 2 to 5 are left empty between "Search" and the first tone; rows 0 and 56 are not
    // written.
    for (int i = 2; i <= 5; ++i)
        g_ctcss_tones_8200[i].clear();
    for (int i = 0; i < 50; ++i)
        g_ctcss_tones_8200[6 + i] = QString::fromLatin1(kTones8200[i]);
}

void fill_tone_code_table() {
    fill_tone_code_common();
    // Copies entries 1 to 104 of whatever DCS list was loaded last: short or full.
    for (int i = 1; i <= 104; ++i)
        g_tone_code_table[127 + i] = g_dcs_codes[i];
    fill_tone_code_model_rows();
}

void reload_tone_code_table() {
    fill_tone_code_common();
    // The short list is loaded only to fill rows 128 to 231. The full load just after restores all
    // 112 codes in g_dcs_codes, so that table ends up full while the tone-code table holds the
    // short list.
    load_dcs_codes_short();
    for (int i = 1; i <= 104; ++i)
        g_tone_code_table[127 + i] = g_dcs_codes[i];
    load_dcs_codes();
    // Model 260 puts the eight left-out codes at rows 232 to 239, right after the short list.
    if (g_model_code == 260)
        for (int i = 0; i < 8; ++i)
            g_tone_code_table[232 + i] = QString::fromLatin1(kDcsExtra[i]);
    fill_tone_code_model_rows();
}

// The two area codes are checked first. Examples: 4100 gives "4" and 8200 gives "RAN=8". Any code
// outside these ranges gives "Search".
QString tone_code_text(int code) {
    if (code == 12288) return QStringLiteral("Area=0");
    if (code == 12289) return QStringLiteral("Area=1");
    if (code >= 4096 && code <= 4999) return QString::number(code - 4096);
    if (code >= 8192 && code <= 8299) return QStringLiteral("RAN=") + QString::number(code - 8192);
    return QStringLiteral("Search");
}

} // namespace tabel
