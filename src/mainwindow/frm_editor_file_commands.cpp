// The File menu: New, Open, Save and Save As of the data file, the loader
// that dispatches a chosen file on its extension, the recent-file entries,
// the auto-load at start-up and the HPD/HPE imports.

#include "mainwindow/frm_editor.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "core/reference_tables.h"
#include "core/specialfolders.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/backup_files.h"
#include "mainwindow/file_dialog.h"
#include "mainwindow/hmf_codec.h"
#include "mainwindow/hpe_unpack.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/save_note.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/tree_helpers.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <initializer_list>

namespace {

// The file-type code of the file dialog for the model's data or image files.
int file_type_code(int action) {
    switch (g_model_code) {
    case 96:
        return 3;
    case 100:
        return 2;
    case 300:
        return 1;
    case 444:
        return action == algmeen::kDialogOpen ? 13 : 0;
    case 1005:
        return 9;
    case 1006:
        return 10;
    case 1020:
        return 12;
    case 1500:
        return 15;
    default:
        return 0;
    }
}

// The extension written all in lower or all in upper case somewhere in the
// path (how the loader recognises a file type).
bool has_extension(const QString& path, const QString& ext) {
    return !path.isEmpty() && (path.contains(ext) || path.contains(ext.toUpper()));
}

bool ends_with_extension(const QString& path, const QString& ext) {
    return path.endsWith(ext, Qt::CaseInsensitive);
}

// The recent-file entry shows the path as its caption. A long path loses its
// middle, so that the File menu stays narrow enough to keep its shortcut
// column on the screen; the folder it starts in and the file name stay. "&"
// must not turn into a keyboard mnemonic.
QString menu_caption(const QString& path) {
    constexpr int kCaptionChars = 80;
    const QFontMetrics metrics(QApplication::font("QMenu"));
    QString caption =
        metrics.elidedText(path, Qt::ElideMiddle, metrics.averageCharWidth() * kCaptionChars);
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Takes `path` off the recent-file list; the entries after it move up.
void drop_recent_file(const QString& path) {
    auto& paths = g_recent_files[0];
    auto& names = g_recent_files[1];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i] == path) continue;
        paths[kept] = paths[i];
        names[kept] = names[i];
        ++kept;
    }
    for (; kept < paths.size(); ++kept) {
        paths[kept].clear();
        names[kept].clear();
    }
}

const QString kUnsavedPrompt = QStringLiteral("If not saved, data is lost!\rSave data?");

// Prepares the memory image of the model and hands it to the model's writer
// hook. A format whose writer this program does not have is refused with a
// message, so that no save is reported that never happened.
bool write_image_file(frm_editor& window, bool bin_image) {
    auto& hooks = g_line_data_hooks;
    const WriterHook* writer = &hooks.icom_lijndata.write_image;
    if (bin_image) {
        if (g_model_code == 100) {
            window.Command4_Click(0);
            writer = &hooks.gre100_lijndata.write_bin;
        } else if (g_model_code == 300) {
            window.Command6_Click();
            writer = &hooks.gre300_lijndata.write_bin;
        } else {
            window.Command8_Click();
            writer = &hooks.gre96_lijndata.write_bin;
        }
    } else {
        window.Command4_Click(1);
    }
    if (!*writer) {
        platform::msgbox(QStringLiteral("This program cannot write this file format: ") +
                             algmeen::file_name_of_path(g_file_name),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        return false;
    }
    return (*writer)(g_file_name);
}

// The loader hook of an image or ICF file type for the model.
const LoaderHook& image_loader(const QString& ext, int model) {
    auto& hooks = g_line_data_hooks;
    if (ext == QLatin1String(".p96")) return hooks.gre96_lijndata.load_program;
    if (ext == QLatin1String(".icf"))
        return code_in(model, {1500, 1005, 1006}) ? hooks.icom_lijndata.load_icf
                                                  : hooks.icom_lijndata.load_icf_b;
    if (ext == QLatin1String(".bin")) {
        if (model == 100) return hooks.gre100_lijndata.load_bin;
        if (model == 300) return hooks.gre300_lijndata.load_bin;
        return hooks.gre96_lijndata.load_bin;
    }
    return hooks.icom_lijndata.load_image;
}

} // namespace

void frm_editor::create_file_controls() {
    if (Timer5) Timer5->on_timer = [this] { Timer5_Timer(); };
    if (Timer6) Timer6->on_timer = [this] { Timer6_Timer(); };
}

void frm_editor::bind_file_commands() {
    set_menu_command(QStringLiteral("File > New"), [this] { mnu_new_Click(); });
    set_menu_command(QStringLiteral("File > Open"), [this] { mnu_open_Click(); });
    set_menu_command(QStringLiteral("File > Save"), [this] { mnu_save_Click(); });
    set_menu_command(QStringLiteral("File > Save As"), [this] { mnu_save_as_Click(); });
    set_menu_command(QStringLiteral("File > Convert HPE"), [this] { mnu_ex_csv_Click(8); });
    if (g_tool_windows.hpd_import)
        set_menu_command(QStringLiteral("File > Import Freqs from HPD file"),
                         [this] { mnu_ex_csv_Click(7); });
    if (g_tool_windows.html_export)
        set_menu_command(QStringLiteral("File > Create HTML"), [this] { mnu_ex_csv_Click(3); });
    if (g_tool_windows.csv_import)
        set_menu_command(QStringLiteral("File > Import CSV"), [this] { mnu_ex_csv_Click(0); });
    if (g_tool_windows.csv_export)
        set_menu_command(QStringLiteral("File > Export CSV"), [this] { mnu_ex_csv_Click(1); });
    if (g_tool_windows.print)
        set_menu_command(QStringLiteral("File > Print"), [this] { mnu_print_Click(); });
    set_menu_handler(QStringLiteral("mnu_last"), [this](int index) { mnu_last_Click(index); });
}

// --- New and Open ---------------------------------------------------------------

bool frm_editor::ask_save_before_clear(const QString& what) {
    if (g_doc_modified != 1) return true;
    const int answer = platform::msgbox(what + QLatin1Char('\r') + kUnsavedPrompt,
                                        platform::kMsgYesNoCancel | platform::kMsgCritical,
                                        QStringLiteral("Warning"));
    if (answer == platform::kAnswerCancel) return false;
    // Yes saves to the document's own file when it has one (Save asks for a
    // name only when there is none). A save that was cancelled or failed
    // keeps the edits: clearing them now would lose what the user just asked
    // to keep.
    if (answer == platform::kAnswerYes && !mnu_save_Click()) return false;
    return true;
}

void frm_editor::mnu_new_Click() {
    g_grid_redraw = true;
    if (!is_model({1030, 1031})) write_backup();
    if (!ask_save_before_clear(QStringLiteral("This will clear your data."))) {
        m_action_cancelled = -1;
        return;
    }

    platform::BusyPointer busy(this);
    g_doc_modified = 0;
    setWindowTitle(g_product_name);
    if (g_model_code == 100) {
        run_hook(g_line_data_hooks.gre100_lijndata.new_reset_a);
        run_hook(g_line_data_hooks.gre100_lijndata.new_reset_b);
    }

    for (int i = 0; i <= g_bank_count; ++i) {
        if (FlexGrid* grid = convgrid[i]) gridedit::clear_grid(grid);
        if (g_has_trunking) {
            if (FlexGrid* grid = trunkgrid[i]) gridedit::clear_grid(grid);
            uni_models::clear_system_tables(i);
        }
    }
    if (FlexGrid* grid = tvgrid[0]) gridedit::clear_grid(grid);
    if (g_has_search_banks)
        if (FlexGrid* grid = limgrid[0]) gridedit::clear_grid(grid);
    if (QTreeWidget* list = ListView1[0]) list->clear();
    g_file_name.clear();
    if (edit_text) edit_text->clear();
    uni_models::clear_band_plans();

    Command5_Click(4);
    if (QLineEdit* second_priority = txt_pri[4]) second_priority->clear();

    for (int bank = 0; bank <= 20; ++bank) {
        tabel::set_default_band_plan(bank, 2);
        if (g_model_code == 300) tabel::set_default_band_plan(bank, 9);
    }

    if (g_model_code == 8200) {
        for (int i = 0; i < 10; ++i) {
            g_bank_names[static_cast<std::size_t>(i)] = QStringLiteral("Bank ") + QChar(u'A' + i);
            g_bank_names[static_cast<std::size_t>(i + 10)] =
                QStringLiteral("Bank ") + QChar(u'a' + i);
        }
    } else if (!g_global_bank_names) {
        for (int i = 0; i <= g_bank_count && i < kMaxBanks; ++i) {
            g_bank_names[static_cast<std::size_t>(i)] =
                QStringLiteral("Bank ") + QString::number(i + g_bank_number_base);
            g_bank_enabled[static_cast<std::size_t>(i)] = QStringLiteral("1");
        }
    }
    apply_bnames();

    scanners::set_search_defaults();
    scanners::clear_fips_table();
    for (QString& address : g_web_addresses)
        address.clear();
    for (std::size_t i = 0; i < g_bank_category.size(); ++i) {
        g_bank_category[i].clear();
        g_bank_category_id[i] = 0;
        if (QComboBox* combo = combocat[static_cast<int>(i)])
            if (combo->count() > 0) combo->setCurrentIndex(0);
    }
    reset_trunk_panels();

    if (is_model({1005, 1006, 1020, 1030, 1031, 1500})) {
        run_hook(g_line_data_hooks.icom_lijndata.new_reset_a);
        run_hook(g_line_data_hooks.icom_lijndata.new_reset_b);
    }

    // Scrolled sideways, a new document would put what is typed next into
    // whatever column happened to be in view.
    grids_to_start();
    naar_eerste_tab();
    view_ververs();
}

void frm_editor::mnu_open_Click() {
    if (!ask_save_before_clear(QStringLiteral("This will clear your table."))) return;
    g_doc_modified = 0;
    mnu_new_Click(); // asks nothing more: the mark is cleared
    g_file_name =
        algmeen::show_file_dialog(algmeen::kDialogOpen, file_type_code(algmeen::kDialogOpen));
    laad_file(g_file_name);
}

// --- Save and Save As -------------------------------------------------------------

bool frm_editor::mnu_save_Click() {
    m_save_failed = false;
    const int repaired = valideer();
    hmf::TextChanges texts;
    if (g_file_name.isEmpty())
        g_file_name =
            algmeen::show_file_dialog(algmeen::kDialogSave, file_type_code(algmeen::kDialogSave));
    if (g_file_name.isEmpty()) return false;

    const bool bin_image = is_model({96, 100, 300}) && ends_with_extension(g_file_name, ".bin");
    const bool icom_image =
        is_model({1005, 1006, 1020, 1500}) &&
        (ends_with_extension(g_file_name, ".i15") || ends_with_extension(g_file_name, ".ic5") ||
         ends_with_extension(g_file_name, ".ic6") || ends_with_extension(g_file_name, ".ic2"));
    if (!bin_image && !icom_image) {
        // Anything else is written as a data file: a name typed without the
        // extension, or a new one with it in mixed case, gets ".hmf" rather
        // than being passed over with nothing written. A file that exists
        // keeps its name, whatever the case of its extension, so that Save
        // never puts a second file beside the one that was opened.
        const bool kept_name =
            g_file_name.endsWith(QLatin1String(".hmf")) ||
            g_file_name.endsWith(QLatin1String(".HMF")) ||
            (ends_with_extension(g_file_name, ".hmf") && specialfolders::file_exists(g_file_name));
        if (!kept_name) {
            if (ends_with_extension(g_file_name, ".hmf")) g_file_name.chop(4);
            g_file_name += QStringLiteral(".hmf");
            g_dialog_file_title = algmeen::file_name_of_path(g_file_name);
        }
        // The file holds the texts in its code page and its field form: the
        // document takes them as the file will give them back.
        texts = hmf::keep_texts_as_written(g_bank_count);
        if (texts.any()) apply_bnames();
        QString path = g_file_name;
        if (!save_data_file(path)) {
            // The writer has told the user; the edits stay marked unsaved and
            // the file is not offered as a recent one.
            m_save_failed = true;
            return false;
        }
        g_file_name = path;
    } else if (!write_image_file(*this, bin_image)) {
        // Nothing was written: the edits stay marked unsaved and the file is
        // not offered as a recent one.
        m_save_failed = true;
        return false;
    }
    // The caption names the file just written: the last file dialog may have
    // been another's (an HPE conversion, an HTML export).
    g_dialog_file_title = algmeen::file_name_of_path(g_file_name);
    setWindowTitle(g_product_name + QStringLiteral(" - ") + g_dialog_file_title);

    if (Label5) Label5->setText(QStringLiteral("Done"));
    algmeen::add_recent_file(g_file_name);
    update_lastfilelist();
    view_ververs();
    // The check before saving, or the file's own form, changed values the
    // user sees: say so, and why, rather than let them find the file holding
    // other values than the document had.
    if (const QString note = save_note::changes(repaired, texts); !note.isEmpty() && StatusBar1)
        StatusBar1->Panels(1).setText(note);
    return true;
}

bool frm_editor::mnu_save_as_Click() {
    const QString previous_name = g_file_name;
    const QString previous_title = g_dialog_file_title;
    g_file_name.clear();
    if (mnu_save_Click()) return true;
    // Nothing was written under a new name: the document keeps its file.
    g_file_name = previous_name;
    g_dialog_file_title = previous_title;
    return false;
}

// --- loading ------------------------------------------------------------------------

void frm_editor::laad_file(const QString& chosen) {
    // The caller's text may be g_file_name itself, which a load that fails
    // or finds the file cut short takes back; the file is still the one the
    // recent-file list and the messages name.
    const QString path = chosen;
    g_dialog_file_title = algmeen::file_name_of_path(path);
    const QString titled = g_product_name + QStringLiteral(" - ") + g_dialog_file_title;

    // The memory-image and ICF files of the other family members are read by
    // their models' loader hooks.
    struct ImageBranch {
        const char* ext;
        std::initializer_list<int> models;
    };
    static const ImageBranch kImageBranches[] = {
        {".p96", {96}},
        {".i15", {1500}},
        {".ic2", {1020}},
        {".ic3", {1030}},
        {".ic5", {1005}},
        {".ic6", {1006}},
        {".icf", {1500, 1005, 1006, 1020, 1030, 1031}},
        {".bin", {96, 100, 300}},
    };
    for (const ImageBranch& branch : kImageBranches) {
        const QString ext = QLatin1String(branch.ext);
        if (!has_extension(path, ext) || !is_model(branch.models)) continue;
        g_doc_modified = 0;
        int result = 0;
        {
            platform::BusyPointer busy(this);
            const LoaderHook& loader = image_loader(ext, g_model_code);
            if (!loader) {
                // Nothing was read: the window must not claim the file, and
                // a Save must not overwrite it.
                platform::msgbox(QStringLiteral("This program cannot read this file format: ") +
                                     g_dialog_file_title,
                                 platform::kMsgOkOnly | platform::kMsgExclamation);
                m_open_failed = -1;
                g_file_name.clear();
                setWindowTitle(g_product_name);
                return;
            }
            result = loader(path);
        }
        if (result == -1 && ext != QLatin1String(".p96")) {
            m_open_failed = -1;
            g_file_name.clear();
            return;
        }
        if (ext == QLatin1String(".icf")) {
            update_status();
            run_hook(g_line_data_hooks.icom_lijndata.refresh);
            if (g_model_code == 1031) {
                treemod::remove_children(TreeView2, QStringLiteral("BANK-01"));
                run_hook(g_line_data_hooks.icom_lijndata.branch, TreeView2);
            }
        } else if (ext != QLatin1String(".p96")) {
            setWindowTitle(titled);
            update_status();
        }
    }

    // A data file's name ends in ".hmf" in any case ("Golden.Hmf" as another
    // system may have written it); a folder named so counts too.
    if (has_extension(path, QStringLiteral(".hmf")) || ends_with_extension(path, ".hmf")) {
        g_doc_modified = 0;
        {
            platform::BusyPointer busy(this);
            open_file(path);
        }
        // A failed load leaves caption, recent files and tabs as they were.
        if (m_open_failed == -1) return;
        // A file cut short is not the document's file: the caption shows the
        // document unnamed, as Save will ask for a name.
        setWindowTitle(m_opened_in_part ? g_product_name : titled);
        update_status();
    }

    // Model 1031's categories from the file refill its browser branch.
    if (g_model_code == 1031 && g_categories_loaded) {
        treemod::remove_children(TreeView2, QStringLiteral("BANK-01"));
        run_hook(g_line_data_hooks.icom_lijndata.branch, TreeView2);
        g_categories_loaded = false;
    }

    if (!path.isEmpty()) algmeen::add_recent_file(path);
    update_lastfilelist();
    apply_bnames();
    naar_eerste_tab();
    g_doc_modified = 0;
}

// --- recent files and auto-load ---------------------------------------------------

void frm_editor::update_lastfilelist() {
    for (int i = 0; i <= 3; ++i) {
        QAction* entry = mnu_last[i];
        if (!entry) continue;
        const QString& path = g_recent_files[0][static_cast<std::size_t>(i)];
        entry->setText(menu_caption(path));
        entry->setData(path);
        entry->setVisible(!path.isEmpty());
    }
}

void frm_editor::mnu_last_Click(int index) {
    QAction* entry = mnu_last[index];
    if (!entry || entry->text().isEmpty()) return;
    const QString path = entry->data().toString();
    if (!specialfolders::file_exists(path)) {
        // Renamed or deleted since it was listed: say so, and drop the entry
        // (the later ones move up), so that the menu offers no dead line.
        platform::msgbox(QStringLiteral("File not found: ") + path +
                             QStringLiteral("\rIt is taken off the list of recent files."),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        drop_recent_file(path);
        update_lastfilelist();
        return;
    }
    mnu_new_Click();
    if (m_action_cancelled == -1) {
        m_action_cancelled = 0;
        return;
    }
    g_file_name = path;
    laad_file(path);
}

void frm_editor::Timer5_Timer() {
    if (Timer5) Timer5->setEnabled(false);
    const QString path = g_options[5];
    if (path.isEmpty()) {
        setWindowTitle(g_product_name);
        return;
    }
    if (specialfolders::file_exists(path)) {
        // Named before the load: a load that fails, or that finds the file
        // cut short, takes the name back, so that a Save never writes over
        // a file the document does not hold in full.
        g_file_name = path;
        laad_file(path);
        if (m_open_failed == -1) g_file_name.clear();
        g_doc_modified = 0;
    } else {
        setWindowTitle(g_product_name + QStringLiteral(": error autoload file not found"));
        g_options[4] = QStringLiteral("0");
    }
}

// --- the other entries of the File menu -------------------------------------------

void frm_editor::mnu_open_bin_Click(int index) {
    if (index != 0 || !is_model({1005, 1006, 1020, 1030, 1500})) return;
    g_file_name = algmeen::show_file_dialog(algmeen::kDialogOpen, 13);
    laad_file(g_file_name);
}

void frm_editor::mnu_r30_csv_Click(int index) {
    if (!is_model({1030, 1031})) return;
    // The SD-card CSV window of those models is not part of this product;
    // only the clearing before an open stays.
    if (index == 0) {
        mnu_new_Click();
        if (m_action_cancelled == -1) m_action_cancelled = 0;
    }
}

void frm_editor::mnu_print_Click() {
    if (g_tool_windows.print) g_tool_windows.print();
}

void frm_editor::mnu_ex_csv_Click(int index) {
    switch (index) {
    case 4: { // Import ICF (model 1020); the importers are hooks without effect
        if (!ask_save_before_clear(QStringLiteral("This will clear all data."))) return;
        g_doc_modified = 0;
        mnu_new_Click();
        g_file_name = algmeen::show_file_dialog(algmeen::kDialogOpen, 13);
        if (has_extension(g_file_name, QStringLiteral(".icf"))) g_doc_modified = 0;
        return;
    }
    case 3: { // Create HTML
        const QString path = algmeen::show_file_dialog(algmeen::kDialogSave, 4);
        if (!path.isEmpty() && g_tool_windows.html_export)
            g_tool_windows.html_export(path, g_current_bank);
        return;
    }
    case 7: { // Import Freqs from HPD file
        if (!is_model({1030, 1031})) write_backup();
        // The list goes into the open document, which keeps its file: a Save
        // must not write the data file over the list.
        const QString list = algmeen::show_file_dialog(algmeen::kDialogOpen, 14);
        if (has_extension(list, QStringLiteral(".hpd")) && g_tool_windows.hpd_import)
            g_tool_windows.hpd_import(list, this);
        return;
    }
    case 8: { // Convert HPE
        // The favourites list is no document of this program: the open data
        // file stays the one Save writes, whatever happens here.
        const QString source = algmeen::show_file_dialog(algmeen::kDialogOpen, 21);
        if (source.isEmpty()) return;
        const QString target = hpe::hpd_path_for(source);
        if (QFileInfo::exists(target) &&
            platform::msgbox(QStringLiteral("The file ") + target +
                                 QStringLiteral(" exists already. Replace it?"),
                             platform::kMsgYesNo | platform::kMsgQuestion) != platform::kAnswerYes)
            return;
        QString error;
        bool converted = false;
        {
            platform::BusyPointer busy(this);
            converted = hpe::convert_hpe_file(source, target, &error);
        }
        platform::beep();
        if (!converted) {
            platform::msgbox(QStringLiteral("Error, the HPE file could not be converted: ") +
                             error);
            return;
        }
        if (!g_tool_windows.hpd_import) {
            platform::msgbox(QStringLiteral("Conversion finished. HPD file created: ") + target);
            return;
        }
        if (platform::msgbox(QStringLiteral("Conversion finished. HPD file created. Select Yes "
                                            "to load HPD file."),
                             platform::kMsgYesNo) == platform::kAnswerYes) {
            if (!is_model({1030, 1031})) write_backup();
            g_tool_windows.hpd_import(target, this);
        }
        return;
    }
    case 0: // Import CSV: the mapper, modeless; a second call shows it again
        if (g_tool_windows.csv_import) g_tool_windows.csv_import();
        return;
    case 1: // Export CSV, modal
        if (g_tool_windows.csv_export) g_tool_windows.csv_export();
        return;
    default:
        return;
    }
}
