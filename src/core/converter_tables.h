#pragma once
// Tables that only the directory converters of the bank-array models (83, 95,
// 250, 433) and the temp-file models (230, 330, 996) write: the second table
// beside the bank arrays, the trunk settings of the temp-file systems, their
// site records and the group records by system. The sibling editors of those
// models read them back; nothing in this product does.

#include "core/reference_tables.h"
#include "core/tree_editor_tables.h"

#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <utility>

// [field 0..12, channel 0..100, bank]: beside g_channel_array; field 8 the tone
// code (a number, or a text), field 12 the mode code. Numbers or texts.
inline Table3<QVariant, 13, 101, kTrunkTableBanks> g_channel_settings{};

// [field 0..17, system slot]: trunk settings of a temp-file system.
inline Table2<QVariant, 18, kTreeSystems> g_system_trunk_settings{};

// [field, site, system slot] kept sparse: few systems hold sites. Fields run
// 0..Fields-1, sites and systems 0..kTreeSystems-1; a cell outside is
// passed over on write and reads as the empty text.
template <std::size_t Fields> class SiteRecordTable {
public:
    QString value(int field, int site, int system) const {
        if (!inside(field, site, system)) return {};
        const auto it = rows_.find({site, system});
        return it == rows_.end() ? QString() : it->second[static_cast<std::size_t>(field)];
    }
    void set(int field, int site, int system, const QString& text) {
        if (inside(field, site, system))
            rows_[{site, system}][static_cast<std::size_t>(field)] = text;
    }
    void clear() { rows_.clear(); }

private:
    static bool inside(int field, int site, int system) {
        return field >= 0 && field < static_cast<int>(Fields) && site >= 0 && site < kTreeSystems &&
               system >= 0 && system < kTreeSystems;
    }
    std::map<std::pair<int, int>, std::array<QString, Fields>> rows_;
};

// Site records of model 996 [field 0..15, site, system].
inline SiteRecordTable<16> g_site_table;
// The site's band-plan text [1, site, system].
inline SiteRecordTable<2> g_site_bandplan;
// The site's band defaults [field 1..8, site, system].
inline SiteRecordTable<9> g_site_band_defaults;

// Group records of the temp-file systems [field 1..5, group 1..20, system
// slot] (the start-up's two-index g_conv_group_table serves the other
// models): 1 name, 2 a number (10 in use, 0 free), 3 running number, 4 and
// 5 flags. Kept sparse by system.
class ConvGroupRecords {
public:
    static constexpr int kFields = 6;  // 0..5, 0 unused
    static constexpr int kGroups = 21; // 0..20, 0 unused
    QVariant value(int field, int group, int system) const {
        if (!inside(field, group, system)) return {};
        const auto it = systems_.find(system);
        return it == systems_.end()
                   ? QVariant()
                   : it->second[static_cast<std::size_t>(field)][static_cast<std::size_t>(group)];
    }
    void set(int field, int group, int system, const QVariant& value) {
        if (inside(field, group, system))
            systems_[system][static_cast<std::size_t>(field)][static_cast<std::size_t>(group)] =
                value;
    }
    void clear() { systems_.clear(); }

private:
    static bool inside(int field, int group, int system) {
        return field >= 0 && field < kFields && group >= 0 && group < kGroups && system >= 0 &&
               system < kTreeSystems;
    }
    std::map<int, Table2<QVariant, kFields, kGroups>> systems_;
};
inline ConvGroupRecords g_conv_group_records;

// Site frequencies of the trunk systems [field 0..3, entry 0..100, system
// 0..kSiteFreqSystems - 1]: field 1 the frequency text (for model 0 the
// T-table, slots 1..32), field 3 the channel number (LTR, EDACS).
constexpr int kSiteFreqSystems = 101;
inline Table3<QString, 4, 101, kSiteFreqSystems> g_system_site_freqs{};
