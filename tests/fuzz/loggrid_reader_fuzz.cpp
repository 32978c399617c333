// libFuzzer target of the hit log's loggrid.ini reader: any bytes must give
// the rows that could be read, never a crash, a hang or a cell outside the
// log's 1000 rows of 15 cells.

#include "panel/hit_log_store.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HitLogStore store;
    hit_log_files::read_loggrid_text(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), store);
    (void)hit_log_files::loggrid_ini_lines(store);
    return 0;
}
