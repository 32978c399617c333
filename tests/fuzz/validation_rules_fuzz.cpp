// libFuzzer target of the pre-save rules of the family's other model codes:
// any cell texts under any of their captions, for any of the models with rules
// of their own, must be repaired without a crash, a hang or a read outside the
// grid. The first byte picks the model; the rest, split at line feeds, fills
// the cells row by row.

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/presave_validation.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Builds the QApplication once, through a function-local static, on the first input. argc and argv
// are static because QApplication keeps references to them. The offscreen platform must be set
// before that first construction.
QApplication& application() {
    static int argc = 1;
    static char name[] = "validation_rules_fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    // A rule that asks (an unknown model's modes) is answered at once.
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer answer;
        answer.code = platform::kAnswerOk;
        return answer;
    });
    return app;
}

// Twelve model codes; the first input byte modulo 12 picks one, e.g. byte 13 gives index 1, model
// 160.
const int kModels[] = {300, 160, 96, 245, 260, 1031, 5001, 1500, 125, 1030, 370, 1006};

// Built once and reused for every input: column c + 1 of each grid gets caption c.
const QStringList& captions() {
    static const QStringList list = {"Key",
                                     "Mode",
                                     "SQ Mode",
                                     "Step",
                                     "CTCSS",
                                     "Tone",
                                     "Bank Group",
                                     "Duplex",
                                     "Record",
                                     "AudioType",
                                     "Alert Light",
                                     "Alert Pattern",
                                     "Alert Tone",
                                     "Alert Level",
                                     "Skip",
                                     "Backlight",
                                     "Primary",
                                     "Volume Offset",
                                     "Check All CC",
                                     "Fleetmap",
                                     "SearchMode",
                                     "LED Mode",
                                     "LED Color",
                                     "System Type",
                                     "Type",
                                     "SRVC",
                                     "TType",
                                     "SQL Type",
                                     "Alarm",
                                     "Multi-Site",
                                     "T Tables",
                                     "Search Dir",
                                     "Filter",
                                     "Delay Time",
                                     "DTCS Polarity",
                                     "Antenna",
                                     "Service Type",
                                     "Digital Waiting",
                                     "Lo Chan:",
                                     "Dwell",
                                     "Car#",
                                     "Bank Channel",
                                     "Unit ID",
                                     "TGID",
                                     "Threshold Low",
                                     "LCN",
                                     "NumberTag",
                                     "Object-ID",
                                     "Latitude",
                                     "Longitude",
                                     "Offset Frequency",
                                     "Scan Lists",
                                     "Talkgroup",
                                     "TrunkFrequency",
                                     "TSQL",
                                     "DTCS",
                                     "SQ Code",
                                     "CTCSS/DCS",
                                     "PL/DPL",
                                     "Step FM",
                                     "Step SSB",
                                     "DCS",
                                     "Voice Descrambler"};
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Called before the size guard, so even an empty first input creates the application.
    application();
    if (size == 0) return 0;
    const int model = kModels[data[0] % (sizeof(kModels) / sizeof(kModels[0]))];
    // The tone and DCS tables are loaded after g_model_code is set, so they match the picked
    // model. Reloading is skipped when the model repeats and tones are already loaded.
    if (g_model_code != model || g_ctcss_count == 0) {
        g_model_code = model;
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
    }
    // Cells come from the raw bytes after the model byte, one per line feed.
    const QList<QByteArray> cells =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .split('\n');
    const int cols = static_cast<int>(captions().size());
    // With 63 captions, 100 cells give 100 / 63 + 1 = 2 data rows. Rows are capped at 8, so at
    // most 504 cells are placed and later ones are dropped.
    const int rows = std::min<int>(8, static_cast<int>(cells.size()) / cols + 1);
    FlexGrid grid;
    // One extra column and one extra row for the fixed column 0 and caption row 0.
    grid.setCols(cols + 1);
    grid.setRows(rows + 1);
    for (int c = 0; c < cols; ++c)
        grid.setTextMatrix(0, c + 1, captions()[c]);
    // Cell i lands in row i / cols + 1, column i % cols + 1: e.g. i = 64 goes to row 2, column 2.
    for (int i = 0; i < cells.size() && i < rows * cols; ++i)
        grid.setTextMatrix(i / cols + 1, i % cols + 1, QString::fromLatin1(cells[i]));
    gridedit::validate_grid(&grid, 0);
    return 0;
}
