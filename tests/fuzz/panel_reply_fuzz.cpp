// libFuzzer target of the control panel's reply decoder: any bytes from the
// receiver, decoded at every query state one after the other on one display,
// must never crash, hang or index outside a table.

#include "core/tone_tables.h"
#include "panel/reply_decoder.h"
#include "platform/text_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool tones = [] {
        for (int i = 0; i < 60; ++i)
            g_ctcss_tones[i] = QString::number(60 + i);
        g_ctcss_tones[99] = QStringLiteral("Search");
        return true;
    }();
    (void)tones;
    const QString reply = platform::from_ansi(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    PanelDisplay d;
    const char* modes[] = {"FM", "AM", "DMR", "Tetra-tc", "USB", "CW", "SAL", "Auto"};
    for (const char* mode : modes) {
        d.lbl_mode = QLatin1String(mode);
        for (int state = -1; state <= 31; ++state) {
            panel_decoder::decode_reply(d, state, reply);
            panel_decoder::refresh_display(d);
        }
    }
    return 0;
}
