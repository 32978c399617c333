// libFuzzer target of the SOAP reply reader and the record readers that copy
// a reply into the result records: any bytes must be read without a crash, a
// hang or an index outside a list.

#include "directory/record_readers.h"
#include "directory/soap_message.h"

#include <cstddef>
#include <cstdint>

using namespace record_readers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const soap::Reply reply = soap::parse_reply(bytes);
    for (const soap::Node& value : reply.returns) {
        int count = 0;
        std::vector<TrsSite> sites;
        read_array<TrsSite>(value, sites, count, trs_site);
        std::vector<FrequencyEntry> freqs;
        read_array<FrequencyEntry>(
            value, freqs, count,
            [](const soap::Node& e, FrequencyEntry& f) {
                frequency_entry(e, f, FrequencyKind::SubcatFreqs);
            },
            true);
        std::vector<Talkgroup> talkgroups;
        read_array<Talkgroup>(value, talkgroups, count, talkgroup);
        std::vector<SearchHit> hits;
        read_array<SearchHit>(value, hits, count,
                              [](const soap::Node& e, SearchHit& h) { search_hit(e, h, true); });
        Category c;
        category(value, c, true);
        TalkgroupCategory t;
        talkgroup_category(value, t);
    }
    return 0;
}
