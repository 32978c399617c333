// libFuzzer target of the hmf data-file reader: any bytes at all must give
// either a loadable content or a readable error, never a crash, a hang or an
// index outside a table. The content is applied to the global tables too,
// since the table writes are where an index from the file lands.

#include "mainwindow/hmf_codec.h"

#include <cstddef>
#include <cstdint>

namespace {

// The reader as model 101 runs it, and as a trunking and a categories model
// do, so that their records are taken too.
hmf::ReadContext context(int which) {
    hmf::ReadContext c;
    c.search_rows = 41;
    c.search_cols = 8;
    c.has_search_banks = true;
    if (which == 1) {
        c.model_code = 96;
        c.bank_count = 5;
        c.channel_slots = 31;
        c.talkgroup_rows = 151;
        c.has_trunking = true;
        c.has_search_banks = false;
    } else if (which == 2) {
        c.model_code = 1031;
        c.bank_count = 100;
        c.channels_per_bank = 100;
    }
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int which = 0; which < 3; ++which) {
        hmf::Content content;
        hmf::ReadError error;
        if (hmf::parse(bytes, context(which), content, error))
            hmf::apply_tables(content);
        else
            (void)error.message();
    }
    return 0;
}
