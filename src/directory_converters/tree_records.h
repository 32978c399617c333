#pragma once
// The record lines the directory converters write into the store of the
// tree-based editors (models 245 and 396) and into the group temp files of
// model 245. The editors read these records field by field: the fixed
// fields ("rsv", "r", ".", "RSV1", "Circle", the runs of empty fields) are
// theirs and are written exactly as they expect them.

#include <QString>
#include <QStringList>
#include <vector>

struct BandPlanEntry;

namespace tree_records {

// The trunked-system types the two editors tell apart.
enum class SystemType {
    mot_800_900,
    mot_vhf_uhf,
    ltr,
    edacs_standard,
    edacs_narrow,
    p25_auto,
    p25_x2,
    mototrbo,
    nxdn,
    dmr_one_frequency,
    nxdn_one_frequency,
};

// The directory's description of a trunked system, as the import window
// shows it.
struct SystemFacts {
    QString type_text;   // "Motorola", "EDACS", "LTR", "Project 25", "DMR", "NXDN" ...
    QString flavor_id;   // decimal text
    QString flavor_name; // "Type I", "Conventional Networked" ...
    QString band;        // "VHF", "UHF" or empty
};

struct TypeChoice {
    SystemType type = SystemType::mot_800_900;
    // The type turns the window's tag filters off.
    bool no_tag_filters = false;
};

// The type of a system: model 245 or 396 (they differ in nothing but the
// names they write); one_frequency_dmr forces DMR One Frequency (model 245).
TypeChoice system_type(const SystemFacts& facts, bool one_frequency_dmr);

// The model-245 system record, "" for none. sid, name, updated and seq as the
// record holds them.
QString sin245(SystemType type, const QString& sid, const QString& name, const QString& updated,
               int seq);
// The model-245 system type code ("1" .. "11").
QString type_code245(SystemType type);
// The model-396 system record of a trunked system; "" when the editor has no
// such type (Nxdn One Frequency).
QString sin396(SystemType type, const QString& name);
QString type_code396(SystemType type);
// The type name model 396 writes ("Motorola", ... ; "" for none).
QString type_name396(SystemType type);

// Conventional systems: the default record, or the named one.
QString sin245_conventional(const QString& name, int seq);
QString sin396_conventional(const QString& name, const QString& quick_key);

// TRN of a model-396 trunked system; fleet is eight hexadecimal digits.
QString trn396(const QString& fleet);

// The record of the standard rebanding band plan.
inline const char* const kRebandedMcp =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";
// "MCP,type" and per entry its base, end, spacing and offset. The entry after
// the last starts at channel 760; the offset 760 is written into that entry
// when the list holds one (`entries` past `count`), never past the list.
QString mcp(std::vector<BandPlanEntry>& entries, int count);

// The site record tails, chosen by the site's facts (later rules win).
struct SiteFacts {
    bool band_plan = false; // the system or the site has band-plan entries
    bool p25 = false;       // type text "Project 25"
    bool rebanded = false;
    bool splinter = false;
    bool narrow = false; // flavour id 10 or 11
};
QString sif245_tail(const SiteFacts& site, const QString& quick_key, const QString& nac,
                    const QString& air);
QString sif396_tail(const SiteFacts& site);

// "GIN,C-Group,CGroupId=0,AgencyId=0," that opens every model-245 department.
inline const char* const kGin245 = "GIN,C-Group,CGroupId=0,AgencyId=0,";
inline const char* const kEmptyDepartment245 =
    "GIN,C-Group,CGroupId=0,AgencyId=0,Department: 1 ,Off,0.000000,-00.000000,0.0,,,";
inline const char* const kDefaultLocation245 = "0.000000,-00.000000,0.0";

// The squelch kinds of a conventional frequency.
enum class Squelch { none, search, ctcss, dcs, p25, dmr, ran };
// The model-396 FRQ record of a conventional frequency.
QString frq396(Squelch kind, const QString& freq, const QString& alpha, const QString& tone_code,
               const QString& tone_value, const QString& colour_code);

// Field n (from 0) of a comma-separated line set to the text; the line grows
// by empty fields when it is shorter.
QString with_field(const QString& line, int n, const QString& text);

} // namespace tree_records
