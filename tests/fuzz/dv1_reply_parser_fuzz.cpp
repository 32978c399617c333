// libFuzzer target of the DV1 reply parser: whatever a receiver (or the line)
// sends, the parse of a bank's and of the search banks' reply text gives rows
// or leaves them, never a crash, a hang or an index outside a table.

#include "core/model_state.h"
#include "receiver/dv1_reply_parser.h"
#include "receiver/mod_scanner_specific.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

const QStringList kChannelCaptions = {
    "",        "Frequency", "Alpha Tag", "Mode",   "Step",       "Pass",     "IF Bandwidth",
    "SQ Mode", "CTCSS",     "DCS",       "P25NAC", "DMR Color",  "DMR Slot", "Tetra Slot",
    "NXDN",    "Squelch",   "Voice Sql", "AGC",    "Attenuator", "RF Gain",  "Notch",
    "NR",      "Offset"};
const QStringList kSearchCaptions = {
    "",     "Start Frequency", "Stop Frequency", "Alpha Tag", "Step",
    "Mode", "IF Bandwidth",    "Attenuator"};

mod_scanner_specific::ColumnLookup lookup_in(const QStringList& captions) {
    return
        [captions](const QString& caption) { return static_cast<int>(captions.indexOf(caption)); };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mod_scanner_specific;
    static const bool ready = [] {
        g_col_alpha = QStringLiteral("Alpha Tag");
        for (int i = 1; i < 40; ++i)
            g_offset_presets[static_cast<size_t>(i)] = QString::number(i);
        return true;
    }();
    (void)ready;
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int bank = size > 0 ? data[0] % 40 : 0;
    std::vector<QStringList> rows(51, QStringList(kChannelCaptions.size()));
    parse_bank_text(text, bank, 50, ChannelColumns::find(lookup_in(kChannelCaptions)), size % 2,
                    rows);
    std::vector<QStringList> search(41, QStringList(kSearchCaptions.size()));
    parse_search_text(text, 40, SearchColumns::find(lookup_in(kSearchCaptions)), search);
    bool found = false;
    bank_name_from_reply(text, &found);
    return 0;
}
