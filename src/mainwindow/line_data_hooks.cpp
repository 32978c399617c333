/*
 * Copies the model-96 set-up bytes 1..64 into the table and sets entries 65..68 to 0.
 */
#include "mainwindow/line_data_hooks.h"

namespace gre96_lijndata {

void setup_table() {
    for (std::size_t i = 1; i <= 64; ++i)
        g_setup_table[i] = static_cast<qint16>(kSetupBytes[i]);
    for (std::size_t i = 65; i <= 68; ++i)
        g_setup_table[i] = 0;
}

} // namespace gre96_lijndata
