#pragma once
// The converters of the family's other model codes, which the Import command
// hands their model's work to. The converters' own folder fills the members
// it has when it is linked; an unfilled member does nothing.

#include <QString>
#include <functional>

class FrmImportRR;

struct ImportConverters {
    std::function<void(FrmImportRR&)> count_cc_500;
    std::function<void(FrmImportRR&, bool& rebanded)> create_data500;
    std::function<void(FrmImportRR&, int& site, int& copy, const QString& name)> create_site500;
    std::function<void(FrmImportRR&)> build_groupienumbers250;
    std::function<void(FrmImportRR&)> maak_detemp500;
    std::function<void(FrmImportRR&)> maak_detemp83;
    std::function<void(FrmImportRR&)> maak_detemp433;
    std::function<void(FrmImportRR&)> create_site96;
    std::function<void(FrmImportRR&)> create_data96;
    std::function<void(FrmImportRR&)> maak_detemp330;
    std::function<void(FrmImportRR&, int& system)> create_data330;
    std::function<void(FrmImportRR&, int system)> create_site330s;
    std::function<void(FrmImportRR&, int system, const QString& site)> create_site330;
    std::function<void(FrmImportRR&, int& one_frequency_dmr)> create_data245;
    std::function<void(FrmImportRR&, int site, const QString& name, bool rebanded, bool splinter)>
        create_site245;
    std::function<void(FrmImportRR&)> maak_detemp245;
    std::function<void(FrmImportRR&)> create_data396;
    std::function<void(FrmImportRR&, int site, const QString& name, bool rebanded, bool splinter)>
        create_site396;
    std::function<void(FrmImportRR&)> maak_detemp396;
    std::function<void(FrmImportRR&)> Command20_Click;
    std::function<void(FrmImportRR&)> maak_detemp250;
    std::function<void(FrmImportRR&)> create_site250;
    std::function<void(FrmImportRR&)> create_data250;
    // The main window's tree-store members of the tree-organised models.
    std::function<void()> create_browser_tree;
    std::function<void()> count_objects;
    std::function<int()> tree_store_node_count;
};

inline ImportConverters g_import_converters;

// Number appended to the system lines of the tree converters.
inline int g_import_system_seq = 0;
