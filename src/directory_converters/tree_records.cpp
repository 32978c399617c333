/*
 * Builds the comma-separated record lines of the tree editors from the directory's system and site
 * facts. system_type turns the facts into a SystemType. Two private tables map that type to the
 * names and codes each model writes, and the SIN builders splice those into fixed layouts. The
 * other builders stand alone and depend only on their arguments, except mcp, which also writes an
 * offset into the caller's band-plan list.
 */
#include "directory_converters/tree_records.h"

#include "directory/trunk_records.h"
#include "platform/numbers.h"

namespace tree_records {

namespace {

// In the trunked tail, "." takes the place where the conventional record puts its quick key; the
// fields after it are the same in both.
const char* const kSin396Tail = ",.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400";
const char* const kSin396ConventionalTail = ",0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400";
const char* const kEmptyFields245 = ",,,,,,,,,,,,,,,,";

// A whole-text match that ignores case: "Project 25" matches "PROJECT 25", but "EDACS Networked"
// does not match "EDACS".
bool is(const QString& text, const char* word) {
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

struct Names245 {
    const char* first;
    const char* second;
    const char* code;
};

// first goes into field 1 and second after the updated date. LTR writes Motorola there, and both
// DMR types write DMR. A value outside the switch gives empty names and an empty code.
Names245 names245(SystemType type) {
    switch (type) {
    case SystemType::mot_800_900:
    case SystemType::mot_vhf_uhf:
        return {"Motorola", "Motorola", "1"};
    case SystemType::edacs_standard:
    case SystemType::edacs_narrow:
        return {"Edacs Narrow/Wide", "Edacs Narrow/Wide", "2"};
    case SystemType::ltr:
        return {"LTR", "Motorola", "4"};
    case SystemType::p25_auto:
        return {"P25 Standard", "P25 Standard", "5"};
    case SystemType::p25_x2:
        return {"P25 X2 TDMA", "P25 X2 TDMA", "7"};
    case SystemType::mototrbo:
        return {"MotoTRBO", "DMR", "8"};
    case SystemType::dmr_one_frequency:
        return {"DMR One Frequency", "DMR", "9"};
    case SystemType::nxdn:
        return {"Nxdn", "Nxdn", "10"};
    case SystemType::nxdn_one_frequency:
        return {"Nxdn One Frequency", "Nxdn", "11"};
    }
    return {"", "", ""};
}

struct Names396 {
    const char* name;
    const char* code;
};

// Model 396 folds P25 X2 into P25 Standard and numbers its types differently from model 245
// (MotoTRBO is 7 here and 8 there). Nxdn One Frequency has no name, and sin396 takes that as
// unsupported.
Names396 names396(SystemType type) {
    switch (type) {
    case SystemType::mot_800_900:
    case SystemType::mot_vhf_uhf:
        return {"Motorola", "1"};
    case SystemType::edacs_standard:
    case SystemType::edacs_narrow:
        return {"Edacs Narrow/Wide", "2"};
    case SystemType::ltr:
        return {"LTR", "4"};
    case SystemType::p25_auto:
    case SystemType::p25_x2:
        return {"P25 Standard", "5"};
    case SystemType::mototrbo:
        return {"Mototrbo", "7"};
    case SystemType::dmr_one_frequency:
        return {"DMR One Freq Trunk", "8"};
    case SystemType::nxdn:
        return {"NXDN", "9"};
    case SystemType::nxdn_one_frequency:
        return {"", ""};
    }
    return {"", ""};
}

} // namespace

TypeChoice system_type(const SystemFacts& facts, bool one_frequency_dmr) {
    TypeChoice c;
    const QString& t = facts.type_text;
    const bool narrow =
        facts.flavor_id == QLatin1String("10") || facts.flavor_id == QLatin1String("11");
    // The rules run in order, and later ones overwrite the type. Only pick sets no_tag_filters, so
    // the band, Project 25 and forced rules change the type without touching the flag. Example: a
    // networked DMR system on UHF becomes mototrbo, then mot_vhf_uhf, then dmr_one_frequency, with
    // tag filters off.
    auto pick = [&c](SystemType type) {
        c.type = type;
        c.no_tag_filters = true;
    };
    if (is(t, "LTR")) pick(SystemType::ltr);
    if (is(t, "EDACS")) pick(narrow ? SystemType::edacs_narrow : SystemType::edacs_standard);
    if (is(t, "DMR")) pick(SystemType::mototrbo);
    if (is(t, "NXDN")) pick(SystemType::nxdn);
    if (is(facts.band, "VHF") || is(facts.band, "UHF")) c.type = SystemType::mot_vhf_uhf;
    // Flavour 33 (phase II) stays P25 AUTO: the editor finds the TDMA sites
    // from the site records' air interface.
    if (is(t, "PROJECT 25")) c.type = SystemType::p25_auto;
    const bool networked = is(facts.flavor_name, "Conventional Networked");
    if (is(t, "DMR") && networked) pick(SystemType::dmr_one_frequency);
    if (is(t, "NXDN") && networked) pick(SystemType::nxdn_one_frequency);
    if (one_frequency_dmr) c.type = SystemType::dmr_one_frequency;
    return c;
}

QString sin245(SystemType type, const QString& sid, const QString& name, const QString& updated,
               int seq) {
    const Names245 n = names245(type);
    return QStringLiteral("SIN,") + QLatin1String(n.first) + u',' + sid +
           QStringLiteral(",StateId=0,") + name + QStringLiteral(",Off,") + updated + u',' +
           QLatin1String(n.second) + QLatin1String(kEmptyFields245) + QString::number(seq);
}

QString type_code245(SystemType type) {
    return QLatin1String(names245(type).code);
}

QString sin396(SystemType type, const QString& name) {
    const Names396 n = names396(type);
    // An empty name from the table gives a null record, which callers treat as a refused type.
    if (!*n.name) return QString();
    return QStringLiteral("SIN,") + QLatin1String(n.name) + u',' + name +
           QLatin1String(kSin396Tail);
}

QString type_code396(SystemType type) {
    return QLatin1String(names396(type).code);
}
QString type_name396(SystemType type) {
    return QLatin1String(names396(type).name);
}

QString sin245_conventional(const QString& name, int seq) {
    // Only a null name picks the default record, which has no empty fields and no seq. An empty
    // but non-null name writes the named layout with an empty name.
    if (name.isNull())
        return QStringLiteral(
            "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    return QStringLiteral("SIN,Conventional,0,StateId=0,") + name +
           QStringLiteral(",Off,01/01/2010 10:00:00,Conventional") +
           QLatin1String(kEmptyFields245) + QString::number(seq);
}

QString sin396_conventional(const QString& name, const QString& quick_key) {
    return QStringLiteral("SIN,Conventional,") + name + u',' + quick_key +
           QLatin1String(kSin396ConventionalTail);
}

QString trn396(const QString& fleet) {
    return QStringLiteral("TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,") + fleet +
           QStringLiteral(",1,2,3,4,5,6,7,8,9,10,False,Off,On,,0");
}

QString mcp(std::vector<BandPlanEntry>& entries, int count) {
    // Only the first count entries are written, clamped to the list size. The entry right after
    // them gets offset 760 in the caller's list and keeps it after the call.
    const int n = std::clamp(count, 0, static_cast<int>(entries.size()));
    if (n < static_cast<int>(entries.size()))
        entries[static_cast<size_t>(n)].offset = QStringLiteral("760");
    QString record = QStringLiteral("MCP,type");
    for (int k = 0; k < n; ++k) {
        const BandPlanEntry& e = entries[static_cast<size_t>(k)];
        const double next_offset =
            k + 1 < n ? platform::val(entries[static_cast<size_t>(k + 1)].offset) : 760.0;
        // End = base + (next offset - 1 - offset) * spacing / 1000. Example: base 851.0125,
        // spacing 12.5, offset 0 and next offset 440 give 851.0125 + 439 * 0.0125 = 856.5. A last
        // entry with base 851.025, spacing 25 and offset 440 ends at 851.025 + 319 * 0.025 = 859.
        const double end =
            (next_offset - 1 - platform::val(e.offset)) * platform::val(e.spacing) / 1000 +
            platform::val(e.base);
        record +=
            u',' + e.base + u',' + platform::num_text(end) + u',' + e.spacing + u',' + e.offset;
    }
    return record;
}

QString sif245_tail(const SiteFacts& site, const QString& quick_key, const QString& nac,
                    const QString& air) {
    // Later rules overwrite earlier ones. A band plan gives the custom tail without a quick key.
    // P25 then restores the standard tail with quick key, NAC and air interface. Rebanding forces
    // the custom tail again, and narrow beats all. Example: a rebanded P25 site loses its NAC to
    // the custom tail.
    const QString custom = QStringLiteral(",AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,");
    QString tail =
        QStringLiteral(",AUTO,Standard,Wide,Circle,0,,,,") + quick_key + QStringLiteral(",,,,,,,,");
    if (site.band_plan) tail = custom;
    if (site.p25)
        tail = QStringLiteral(",AUTO,Standard,Wide,Circle,0,,,,") + quick_key + u',' + nac +
               QStringLiteral(",,") + air + QStringLiteral(",,,,,");
    if (site.rebanded) tail = custom;
    if (site.splinter && !site.rebanded)
        tail = QStringLiteral(",AUTO,Splinter,Wide,Circle,0,,,,,,,,,,,,");
    if (site.narrow) tail = QStringLiteral(",AUTO,Standard,Narrow,Circle,0,,,,,,,,,,,,");
    return tail;
}

QString sif396_tail(const SiteFacts& site) {
    const QString standard = QStringLiteral(",rsv,800/900 Standard,Wide(standard),400,");
    const QString custom = QStringLiteral(",rsv,Custom,Wide(standard),400,");
    QString tail = standard;
    if (site.band_plan) tail = custom;
    // As in model 245, P25 undoes the band-plan tail, so only rebanding, splinter or narrow change
    // a P25 site's tail.
    if (site.p25) tail = standard;
    if (site.rebanded) tail = custom;
    if (site.splinter && !site.rebanded)
        tail = QStringLiteral(",rsv,800 Splinter,Wide(standard),400,");
    if (site.narrow) tail = QStringLiteral(",rsv,800/900 Standard,Narrow,400,");
    return tail;
}

QString frq396(Squelch kind, const QString& freq, const QString& alpha, const QString& tone_code,
               const QString& tone_value, const QString& colour_code) {
    // The squelch field follows the alpha and one empty field. CTCSS and DCS write tone_code
    // there. P25 leaves it empty and puts tone_value after "Digital". Squelch::none writes
    // tone_code with mode All.
    const QString head = QStringLiteral("FRQ,") + freq + u',' + alpha + QStringLiteral(",,");
    switch (kind) {
    case Squelch::ctcss:
    case Squelch::dcs:
        return head + tone_code + QStringLiteral(",,,Auto,,,,,,Analog,,,0,On");
    case Squelch::search:
        return head + QStringLiteral("Search,,,Auto,,,,,,Analog,,,0,On");
    case Squelch::p25:
        return head + QStringLiteral(",,,Auto,,,,,,Digital,") + tone_value +
               QStringLiteral(",,0,On");
    case Squelch::dmr: {
        QString record = head + QStringLiteral("CC ") + colour_code +
                         QStringLiteral(",,,Auto,,,,,,Digital,,,0,On");
        // An empty colour code leaves "CC ,", which becomes "Search,"; colour code 1 stays "CC
        // 1,".
        return record.replace(QStringLiteral("CC ,"), QStringLiteral("Search,"));
    }
    case Squelch::ran:
        return head + QStringLiteral("RAN ") + tone_value +
               QStringLiteral(",,,Auto,,,,,,Digital,,,0,On");
    case Squelch::none:
        break;
    }
    return head + tone_code + QStringLiteral(",,,Auto,,,,,,All,,,0,On");
}

QString with_field(const QString& line, int n, const QString& text) {
    // The line is split at every comma, and missing fields are padded as empty: "a,b" with n 3 and
    // "x" gives "a,b,,x".
    QStringList fields = line.split(QLatin1Char(','));
    while (fields.size() <= n)
        fields << QString();
    fields[n] = text;
    return fields.join(QLatin1Char(','));
}

} // namespace tree_records
