// libFuzzer target of the HPE unpacker: any bytes give either a list no
// larger than the bound or a reason, never a crash or a hang; the same bytes
// handed over in small parts give the same answer.

#include "mainwindow/hpe_unpack.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hpe::Unpacked whole = hpe::unpack_hpe(bytes);
    if (whole.ok != whole.error.isEmpty()) std::abort();
    if (whole.data.size() > hpe::kMaxUnpacked) std::abort();

    QByteArray gz = bytes;
    for (char& c : gz)
        c = static_cast<char>(c ^ hpe::kHpeKey);
    const hpe::Unpacked parts = hpe::gunzip(gz, 5);
    if (parts.ok != whole.ok || parts.data != whole.data) std::abort();
    return 0;
}
