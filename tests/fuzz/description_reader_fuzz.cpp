// libFuzzer target of the service-description reader: any bytes must give a
// description (whole or partial) or a readable stop, never a crash or a hang.

#include "directory/service_description.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ServiceDescription description;
    (void)ModRRSoap::parse_description(text, description);
    return 0;
}
