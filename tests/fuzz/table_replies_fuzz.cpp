// libFuzzer target of the receiver-table windows' readers: any bytes as a
// reply (pass lists, offsets, priority, bank links, Tetra lists, SD listing,
// equaliser presets) and as the lines of a ".blk", ".gsi" or ".eqf" file must
// never crash, hang or index outside a string.

#include "platform/text_file.h"
#include "receiver/bank_links.h"
#include "receiver/eq_presets.h"
#include "receiver/gssi_list.h"
#include "receiver/offset_table.h"
#include "receiver/pass_list.h"
#include "receiver/priority_setting.h"
#include "receiver/sd_card.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = platform::from_ansi(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    (void)pass_list::parse_replies(text);
    (void)pass_list::bank_complete(text, QStringLiteral("03"));
    for (int n = 0; n <= 19; ++n)
        (void)offset_table::reported_value(text, n);
    (void)priority_setting::parse(text);
    (void)bank_links::decode_reply(text);
    (void)gssi_list::parse_reply(text, false);
    (void)gssi_list::parse_reply(text, true);
    const QStringList entries = sd_card::listing_entries(text);
    for (const QString& e : entries)
        (void)sd_card::file_name(e);
    (void)sd_card::card_state(text);
    (void)sd_card::csv_lines(entries);
    for (int p = 0; p < eq_presets::kPresets; ++p)
        (void)eq_presets::reply_code(text, p);

    QString file = text;
    file.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = file.split(QLatin1Char('\n'));
    const bank_links::Groups groups = bank_links::read_file_lines(lines);
    for (int g = 0; g < bank_links::kGroups; ++g)
        (void)bank_links::write_line(g, groups[static_cast<std::size_t>(g)]);
    for (const auto& row : gssi_list::read_file_lines(lines))
        (void)gssi_list::gssi_line(row.id, row.monitor);
    for (const auto& code : eq_presets::read_file_lines(lines))
        if (code)
            for (const QChar c : *code)
                (void)eq_presets::eq_position_of_char(c);
    return 0;
}
