// The main window's menus: the design (every entry with its caption, object
// name and shortcut), the command registry that dispatches clicks on the
// entry's caption, and what each model shows after the start-up.

#include "mainwindow/frm_editor_menus.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/numbers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <map>
#include <vector>

// Shared state behind the menus. MenuBuilder fills it while the menus are built, and the dispatch
// methods of frm_editor read it. The registry is created once per build_menus call, and the form
// holds it in a shared pointer.
struct MenuRegistry {
    // Keys are stored normalised, so every lookup has to pass its path through normalise_path
    // first. Otherwise a key such as "File > Save As " would never match.
    std::map<QString, std::function<void()>> commands;    // by caption path
    std::map<QString, std::function<void(int)>> handlers; // by array name
    // Holds entries in the order they were created, including top-level and sub-menu actions and
    // mnu_demo. When two entries share a path, menu_entry returns the earliest one.
    std::vector<QAction*> entries;                        // every entry, separators included
    // A pop-up has no menu-bar caption above it, so this name starts the path of its entries, as
    // in "popup_tab > Edit Banknames".
    std::map<const QMenu*, QString> popup_names;          // root caption of each pop-up
};

namespace {

// Every tagged entry stores three dynamic properties: its array name, its index (0 for singles)
// and the menu that holds it (null at the top level).
const char* const kArrayProperty = "menu_array";
const char* const kIndexProperty = "menu_index";
const char* const kOwnerProperty = "menu_owner";

// Splits on the exact text " > " and trims each part. For example, "File >  Save As " becomes
// "File > Save As", which is also the key for the "Save As " caption. "File>Save" has no spaced
// separator, so it stays one part.
QString normalise_path(const QString& path) {
    QStringList parts = path.split(QStringLiteral(" > "));
    for (QString& part : parts)
        part = part.trimmed();
    return parts.join(QStringLiteral(" > "));
}

// A top-level caption carries its Alt key ("&File"); the caption itself is
// the text without it.
QString plain_caption(const QString& text) {
    // Drops each '&' that has a character after it and keeps that character. So "&File" becomes
    // "File" and "Set&up" becomes "Setup", "&&" becomes "&", and a trailing '&' is kept.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QMenu* owner_of(const QAction* entry) {
    // This is null for top-level menu actions, which are tagged with a null owner, and for
    // mnu_demo, which never receives the property. menu_path treats a null owner as the root of a
    // path.
    return qobject_cast<QMenu*>(entry->property(kOwnerProperty).value<QObject*>());
}

bool is_leaf(const QAction* entry) {
    // Only leaves carry commands. Separators and actions that open a sub-menu are never enabled or
    // disabled by the registry.
    return !entry->isSeparator() && !entry->menu();
}

// Builds the design state of the menus.
class MenuBuilder {
public:
    // The builder keeps references only. The registry and the form must outlive it, and they do,
    // because both belong to the form.
    MenuBuilder(frm_editor& form, MenuRegistry& reg) : form_(form), reg_(reg) {}

    // A top-level menu; with `alt_key` Alt and a letter of its caption open
    // it, as the desktop does: the letter at `key_at` (the first by default).
    QMenu* top(QAction*& slot, const char* name, const QString& caption, bool alt_key = true,
               int key_at = 0) {
        QString text = caption;
        // Inserting '&' before the letter at key_at makes Qt bind Alt plus that letter. For
        // example, "Setup" with key_at 3 becomes "Set&up", which gives Alt+U.
        if (alt_key) text.insert(key_at, QLatin1Char('&'));
        auto* menu = new QMenu(text, &form_);
        form_.menuBar()->addMenu(menu);
        // The form member refers to the menu's action, not to the QMenu. This is the action whose
        // text menu_path reads as the first part of every path below it.
        slot = menu->menuAction();
        // The index is -1, so the object name is the bare name and the stored index is 0. A null
        // owner makes this action the root of its paths.
        tag(slot, QString::fromLatin1(name), nullptr, -1);
        return menu;
    }
    QMenu* popup(const QString& name) {
        auto* menu = new QMenu(name, &form_);
        menu->setObjectName(name);
        // A pop-up is not attached to the menu bar and is not tagged. Its entries find their root
        // through popup_names instead of through an owner chain.
        reg_.popup_names[menu] = name;
        return menu;
    }
    QAction* single(QMenu* menu, QAction*& slot, const char* name, const QString& caption,
                    const char* shortcut = nullptr) {
        // A single entry is tagged with index -1, so its object name has no "(n)" suffix, and a
        // handler registered for its name receives index 0.
        slot = add(menu, caption, QString::fromLatin1(name), -1, shortcut);
        return slot;
    }
    QAction* element(QMenu* menu, ControlArray<QAction>& array, const char* name, int index,
                     const QString& caption, const char* shortcut = nullptr) {
        QAction* entry = add(menu, caption, QString::fromLatin1(name), index, shortcut);
        // The entry's object name becomes "name(index)", for example "mnu_edit(2)" for Cut, and
        // the array stores it at that index.
        array.set(index, entry);
        return entry;
    }
    QMenu* sub(QMenu* menu, ControlArray<QAction>* array, const char* name, int index,
               const QString& caption) {
        auto* child = new QMenu(caption, menu);
        menu->addMenu(child);
        QAction* entry = child->menuAction();
        // The sub-menu's action is tagged with its parent as owner, so the paths of its children
        // nest. For example, "Options > Find Duplicates > In All Banks".
        tag(entry, QString::fromLatin1(name), menu, index);
        // The array is optional. The View sub-menus pass nullptr, and their form members are set
        // from menuAction by the caller instead.
        if (array) array->set(index, entry);
        // Each sub-menu needs its own hook, because a hook only walks the direct actions of the
        // menu it is attached to.
        hook_show(child);
        return child;
    }
    // The entries of an array in index order from `first`; "-" is a separator.
    void list(QMenu* menu, ControlArray<QAction>& array, const char* name,
              std::initializer_list<const char*> captions, int first = 0) {
        // Indices run on from `first`. That lets one array span several calls with sub-menus in
        // between: mnu_options1 starts at 8 after the sub-menus at 6 and 7.
        int index = first;
        for (const char* caption : captions)
            element(menu, array, name, index++, QString::fromLatin1(caption));
    }
    void separator(QMenu* menu) {
        // Separators added here get only an owner property. They have no array name, index or
        // object name, unlike "-" elements of an array, which are tagged like any entry.
        QAction* sep = menu->addSeparator();
        sep->setProperty(kOwnerProperty, QVariant::fromValue<QObject*>(menu));
        // These separators are recorded as well, but is_leaf and menu_entry skip them.
        reg_.entries.push_back(sep);
    }
    void hook_show(QMenu* menu) {
        // Entries another part of the program enabled stay disabled while no
        // command stands behind them.
        frm_editor* form = &form_;
        // The hook only ever disables. It enables nothing, so an entry regains its enabled state
        // only through set_menu_command, set_menu_handler or refresh_menu_commands.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [form, menu] {
            for (QAction* entry : menu->actions())
                if (is_leaf(entry) && entry->isEnabled() && !form->has_menu_command(entry))
                    entry->setEnabled(false);
        });
    }

private:
    QAction* add(QMenu* menu, const QString& caption, const QString& name, int index,
                 const char* shortcut) {
        // The QAction is parented to its menu, so it lives as long as that menu.
        auto* entry = new QAction(caption, menu);
        // "-" makes the entry a separator line and nothing more: a separator
        // with a text shows it.
        if (caption == QLatin1String("-")) {
            // The separator keeps its array slot and tag, so it can be hidden or shown by index
            // like the other elements.
            entry->setSeparator(true);
            entry->setText(QString());
        }
        // The shortcut is parsed from portable text such as "Ctrl+N" or "F5".
        if (shortcut) entry->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        menu->addAction(entry);
        tag(entry, name, menu, index);
        // Separators are never connected, so clicking one dispatches nothing.
        if (!entry->isSeparator()) {
            frm_editor* form = &form_;
            QObject::connect(entry, &QAction::triggered, entry, [form, entry](bool) {
                // Menu handlers set their own ticks, from the state before
                // the click.
                if (entry->isCheckable()) entry->setChecked(!entry->isChecked());
                // Every click goes through click_menu. Its result is ignored here, and a disabled
                // entry or one without a command does nothing.
                form->click_menu(entry);
            });
        }
        return entry;
    }
    void tag(QAction* entry, const QString& name, QMenu* owner, int index) {
        // For example, "mnu_save" with index -1, or "mnu_options1(9)" for Review LockOut Channels.
        entry->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
        entry->setProperty(kArrayProperty, name);
        entry->setProperty(kIndexProperty, index < 0 ? 0 : index);
        entry->setProperty(kOwnerProperty, QVariant::fromValue<QObject*>(owner));
        // Every tagged action is added to the registry, including top-level and sub-menu actions,
        // so menu_entry and set_menu_handler can reach it.
        reg_.entries.push_back(entry);
    }

    frm_editor& form_;
    MenuRegistry& reg_;
};

void set_checkable(const ControlArray<QAction>& array) {
    // Skips empty slots and non-leaves, so "-" elements such as mnu_vw_tab[5] and sub-menu actions
    // never become checkable.
    for (const auto& [index, entry] : array)
        if (entry && is_leaf(entry)) entry->setCheckable(true);
}

void show(const ControlArray<QAction>& array, int index, bool visible) {
    // Does nothing when the array yields no entry at the index.
    if (QAction* entry = array[index]) entry->setVisible(visible);
}
void show_range(const ControlArray<QAction>& array, int first, int last, bool visible) {
    // Both ends are inclusive. For example, (mnu_edit, 31, 32) covers the separator and Bulk Edit.
    for (int i = first; i <= last; ++i)
        show(array, i, visible);
}
void caption(const ControlArray<QAction>& array, int index, const QString& text) {
    // Changing the text changes the entry's path, and with it which registered command reaches it.
    // Handlers keyed by array name are not affected.
    if (QAction* entry = array[index]) entry->setText(text);
}
void set_visible(QAction* entry, bool visible) {
    if (entry) entry->setVisible(visible);
}

} // namespace

// --- design ------------------------------------------------------------------

void frm_editor::build_menus() {
    // Each call replaces the registry, dropping every command and handler registered before it.
    menus_ = std::make_shared<MenuRegistry>();
    MenuBuilder b(*this, *menus_);

    QMenu* file = b.top(mnu_file, "mnu_file", QStringLiteral("File"));
    b.hook_show(file);
    b.single(file, mnu_new, "mnu_new", QStringLiteral("New"), "Ctrl+N");
    b.single(file, mnu_open, "mnu_open", QStringLiteral("Open"), "Ctrl+O");
    b.single(file, mnu_save, "mnu_save", QStringLiteral("Save"), "Ctrl+S");
    b.single(file, mnu_save_as, "mnu_save_as", QStringLiteral("Save As "));
    b.separator(file);
    // Both entries have the same caption and so the same path, "File > Open Bin File". A command
    // on that path serves both, and menu_entry finds index 0.
    b.list(file, mnu_open_bin, "mnu_open_bin", {"Open Bin File", "Open Bin File"});
    mnu_open_bin[1]->setVisible(false);
    b.separator(file);
    b.list(file, mnu_ex_csv, "mnu_ex_csv",
           {"Import CSV", "Export CSV", "-", "Create HTML", "Import ICF", "-", "-",
            "Import Freqs from HPD file", "Convert HPE"});
    // Hides Import ICF (4) and the separator at 6. Model 1020 shows index 4 again.
    mnu_ex_csv[4]->setVisible(false);
    mnu_ex_csv[6]->setVisible(false);
    b.separator(file);
    b.list(file, mnu_print, "mnu_print", {"Print"});
    b.separator(file);
    // Four hidden slots with empty captions. They share one path until they have text, so only an
    // array handler can tell them apart, by index.
    for (int i = 0; i <= 3; ++i)
        b.element(file, mnu_last, "mnu_last", i, QString())->setVisible(false);
    b.separator(file);
    b.single(file, mnu_exit, "mnu_exit", QStringLiteral("Exit"));

    QMenu* edit = b.top(mnu_editt, "mnu_editt", QStringLiteral("Edit"));
    b.hook_show(edit);
    b.list(edit, mnu_edit, "mnu_edit",
           {"Undo",
            "-",
            "Cut",
            "Copy",
            "Paste",
            "-",
            "Paste Frequencies",
            "-",
            "Delete",
            "-",
            "Cut Line",
            "Copy Line",
            "Paste Line",
            "-",
            "Select All",
            "-",
            "Remove Empty Banks",
            "Copy/Move/Swap Banks",
            "-",
            "Find",
            "Replace",
            "-",
            "Shift Up   CTRL-U",
            "Shift Down   CTRL-D",
            "-",
            "Copy ID/Freq to Alpha Tag",
            "-",
            "Custom Fleetmap",
            "-",
            "Reset Grid",
            "Clear Current Grid",
            "-",
            "Bulk Edit"});
    // Shortcuts are set by index into the list above: 2 Cut, 3 Copy, 4 Paste, 14 Select All and 19
    // Find.
    mnu_edit[2]->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    mnu_edit[3]->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnu_edit[4]->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    mnu_edit[14]->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    mnu_edit[19]->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    // Hides the separator at 31 and Bulk Edit at 32. Model 101 shows them again.
    show_range(mnu_edit, 31, 32, false);

    QMenu* view = b.top(mnu_view, "mnu_view", QStringLiteral("View"));
    b.hook_show(view);
    b.list(view, mnu_vw_tab, "mnu_vw_tab",
           {"Frequencies", "TalkGroups", "Settings", "Configuration", "Search Limits", "-"});
    // Indices 0 to 4 become checkable. The separator at 5 is skipped.
    set_checkable(mnu_vw_tab);
    QMenu* browser = b.sub(view, nullptr, "mnu_view_browser", -1, QStringLiteral("Browser"));
    // The path of mnu_browser[0] is "View > Browser > Browser".
    mnu_view_browser = browser->menuAction();
    b.list(browser, mnu_browser, "mnu_browser", {"Browser", "Resize GridWidth", "-", "Dark Theme"});
    mnu_browser[0]->setCheckable(true);
    mnu_browser[3]->setCheckable(true);
    QMenu* banks = b.sub(view, nullptr, "mnu_view_banks", -1, QStringLiteral("Banks"));
    mnu_view_banks = banks->menuAction();
    for (int i = 0; i < 20; ++i)
        b.element(banks, mnu_vw2a, "mnu_vw2a", i, QStringLiteral("Bank %1").arg(i));
    b.element(banks, mnu_vw2a, "mnu_vw2a", 20, QStringLiteral("Search Banks"));
    set_checkable(mnu_vw2a);

    QMenu* options = b.top(mnu_options, "mnu_options", QStringLiteral("Options"));
    b.hook_show(options);
    b.single(options, mnu_rband, "mnu_rband", QStringLiteral("Rebanding Calculator"));
    // Kept as a one-entry array so the separator can be hidden by index when there is no trunking.
    b.element(options, mnu_rband_sep, "mnu_rband_sep", 0, QStringLiteral("-"));
    b.list(options, mnu_options1, "mnu_options1",
           {"Clear Selected Line(s)", "Remove Line", "-", "Insert Empty Line",
            "Remove Empty Line(s)", "-"});
    QMenu* find_dup =
        b.sub(options, &mnu_options1, "mnu_options1", 6, QStringLiteral("Find Duplicates"));
    b.list(find_dup, mnu_options2, "mnu_options2",
           {"In Current Bank", "In All Banks", "-", "In Current Bank With Subtone",
            "In All Banks With Subtone"});
    QMenu* remove_dup =
        b.sub(options, &mnu_options1, "mnu_options1", 7, QStringLiteral("Remove Duplicates"));
    b.list(remove_dup, mnu_options3, "mnu_options3",
           {"In Current Bank", "In All Banks", "-", "In Current Bank With Subtone",
            "In All Banks with Subtone"});
    // Indices 8 to 17: 8 separator, 9 Review LockOut, 10 Unlock All, 11 separator, 12 and 13 Easy
    // Fill, 14 separator, 15 Fill Down, 16 Fill Series, 17 separator.
    b.list(options, mnu_options1, "mnu_options1",
           {"-", "Review LockOut Channels", "Unlock All Channels", "-", "Easy Fill Channels",
            "Easy Fill Trunk", "-", "Fill Down", "Fill Series", "-"},
           8);
    QMenu* justify =
        b.sub(options, &mnu_options1, "mnu_options1", 18, QStringLiteral("Justify Alpha Tags"));
    QMenu* current = b.sub(justify, &mnu_al_cur, "mnu_al_cur", 0, QStringLiteral("Current Grid"));
    b.list(current, mnu_align_center, "mnu_align_center", {"Center", "Left"});
    QMenu* all = b.sub(justify, &mnu_al_cur, "mnu_al_cur", 1, QStringLiteral("All Grids"));
    b.list(all, mnu_align_center2, "mnu_align_center2", {"Center", "Left"});
    // Index 2 is a leaf. Indices 0 and 1 of mnu_al_cur are sub-menus.
    b.element(justify, mnu_al_cur, "mnu_al_cur", 2, QStringLiteral("Advanced >"));
    b.list(options, mnu_options1, "mnu_options1", {"-", "Cleanup Grid", "-"}, 19);
    QMenu* tags = b.sub(options, &mnu_options1, "mnu_options1", 22, QStringLiteral("Alpha Tags"));
    b.list(tags, mnu_al_cur1, "mnu_al_cur1", {"All Lower Case", "All Upper Case", "Advanced >"});
    b.list(options, mnu_options1, "mnu_options1",
           {"-", "Check Bank/Channels", "-", "Sort Frequencies"}, 23);
    // Hides Review LockOut Channels and Unlock All Channels. Model 200 shows them again.
    show_range(mnu_options1, 9, 10, false);
    // Hides the separator at 23 and Check Bank/Channels at 24. The Icom group shows them, and
    // models 1030 and 1031 hide them again.
    show_range(mnu_options1, 23, 24, false);

    QMenu* scanner = b.top(mnu_scanner, "mnu_scanner", QStringLiteral("Scanner"));
    b.hook_show(scanner);
    b.single(scanner, mnu_scan_down, "mnu_scan_down", QStringLiteral("Download from Scanner"),
             "F5");
    b.single(scanner, mnu_scan_upload, "mnu_scan_upload", QStringLiteral("Upload to Scanner"),
             "F6");
    b.single(scanner, mnu_upb, "mnu_upb", QStringLiteral("Upload Backup"));
    b.list(scanner, mnu_scanner_misc, "mnu_scanner_misc",
           {"-", "Backup/Restore Utility", "-", "V-Scanner Editor", "pass", "Manage SD Card",
            "Priority Settings", "-", "Virtual Control", "Scope/Waterfall", "Tetra GSSI/FAV editor",
            "DV3 EQ settings"});
    // Every entry of this list starts hidden. scanner_menu and the model blocks show them by
    // index.
    show_range(mnu_scanner_misc, 0, 11, false);

    // "Scanner" has Alt+S; Setup takes Alt+U so that each key opens one menu.
    QMenu* setup = b.top(mnu_setup, "mnu_setup", QStringLiteral("Setup"), true, 3);
    b.hook_show(setup);
    b.list(setup, mnu_setup0, "mnu_setup0",
           {"Frequencies", "TalkGroups", "Settings", "Configuration", "-"});
    set_checkable(mnu_setup0);
    // Indices: 0 Bank Names, 1 Categories, 3 Search Range(s), 5 WX / FIPS, 7 Default Data, 9
    // Priority, 11 Software Options, 13 ScanLists, 15 Configuration, with separators between them.
    // The Scanner Model sub-menu takes 16.
    b.list(setup, mnu_setup1, "mnu_setup1",
           {"Bank Names", "Categories", "-", "Search Range(s)", "-", "WX / FIPS", "-",
            "Default Data", "-", "Priority", "-", "Software Options", "-", "ScanLists", "-",
            "Configuration"});
    QMenu* models = b.sub(setup, &mnu_setup1, "mnu_setup1", 16, QStringLiteral("Scanner Model"));
    // Placeholder captions for sub-models 0 to 8. caption_models renames the ones a model uses and
    // hides the rest.
    for (int i = 0; i <= 8; ++i)
        b.element(models, mnu_setup_mod, "mnu_setup_mod", i, QStringLiteral("Model %1").arg(i));
    set_checkable(mnu_setup_mod);
    // Index 17 is a separator and 18 is Mode Preset.
    b.list(setup, mnu_setup1, "mnu_setup1", {"-", "Mode Preset"}, 17);

    QMenu* tools = b.top(mnu_tools, "mnu_tools", QStringLiteral("Tools"));
    b.hook_show(tools);
    b.list(tools, mnu_tools1, "mnu_tools1",
           {"Open Calculator", "DEC HEX Converter", "Open NotePad",
            "RadioReference Frequency Search", "GPS Location Search", "-", "Reset VC", "-",
            "Open Backup Folder", "Open Device Manager", "Open Data Folder",
            "Open USB Drivers Folder", "Open Default File"});
    // Hides the separator at 5 and Reset VC. Models 125 and 260 show them.
    show_range(mnu_tools1, 5, 6, false);
    // Hides indices 9 to 12, the three folder entries and Open Default File. Only model 260 shows
    // them.
    show_range(mnu_tools1, 9, 12, false);

    QMenu* internet = b.top(mnu_int, "mnu_int", QStringLiteral("Internet"));
    b.hook_show(internet);
    b.single(internet, mnu_rr, "mnu_rr", QStringLiteral("RadioReference.com Import"));
    b.separator(internet);
    b.list(internet, mnu_rrlink, "mnu_rrlink", {"Marine Frequencies", "Rail Frequencies"});

    // Opened without an Alt key. Hidden until models 1030 and 1031 show it.
    QMenu* sd_card = b.top(mnu_r30, "mnu_r30", QStringLiteral("Icom R30 SDcard"), false);
    b.hook_show(sd_card);
    b.list(sd_card, mnu_r30_csv, "mnu_r30_csv", {"Open R30 CSV", "Save R30 CSV"});
    mnu_r30->setVisible(false);

    // The control-panel entry is a top-level command of its own.
    mnu_demo = menuBar()->addAction(QStringLiteral("Virtual Control"));
    mnu_demo->setObjectName(QStringLiteral("mnu_demo"));
    // Tagged by hand instead of through tag, so it has no owner property. It is not connected
    // through add, so no tick is toggled before dispatch.
    mnu_demo->setProperty(kArrayProperty, QStringLiteral("mnu_demo"));
    mnu_demo->setProperty(kIndexProperty, 0);
    menus_->entries.push_back(mnu_demo);
    // Has no menu for a show hook. Its enabled state comes from refresh_menu_commands and from
    // set_menu_command for its path.
    connect(mnu_demo, &QAction::triggered, this, [this] { click_menu(mnu_demo); });

    QMenu* help = b.top(mnu_help, "mnu_help", QStringLiteral("Help"));
    b.hook_show(help);
    b.list(help, mnu_about, "mnu_about",
           {"Open Software Manual", "-", "Check for Updates", "AutoCheck for Updates", "-",
            "Shortcuts Overview", "-", "Open Drivers Folder", "-", "Facebook", "-", "About"});
    mnu_about[3]->setCheckable(true);

    QMenu* cell = b.popup(QStringLiteral("popup"));
    b.hook_show(cell);
    // Slot 0 of ppop holds the grid-cell pop-up, whose paths begin with "popup".
    ppop.set(0, cell);
    b.list(cell, mnu_pop, "mnu_pop",
           {"Edit  (F2)",
            "-",
            "Cut",
            "Copy",
            "Paste",
            "-",
            "Paste Frequencies",
            "-",
            "Fill Down",
            "Fill Series",
            "-",
            "Cut Line",
            "Copy Line",
            "Paste Line",
            "-",
            "Insert Line",
            "-",
            "Lower Case",
            "Upper Case",
            "Proper Case",
            "Remove Double Space(s)",
            "Mixed Case",
            "-",
            "Copy To",
            "-",
            "Move To",
            "Convert Decimal",
            "Convert AFS",
            "Split Comments",
            "Play",
            "Check Duplicate",
            "Delete"});
    // This pop-up gets no entries and no show hook.
    ppop.set(1, b.popup(QStringLiteral("popup_scan")));
    QMenu* tab = b.popup(QStringLiteral("popup_tab"));
    b.hook_show(tab);
    ppop.set(2, tab);
    b.list(tab, mnu_popu2, "mnu_popu2", {"Edit Banknames"});
    QMenu* list = b.popup(QStringLiteral("popup_list"));
    b.hook_show(list);
    ppop.set(3, list);
    b.list(list, mnu_popu3, "mnu_popu3",
           {"Select All", "Copy Selected To Clipboard", "Delete Selected"});
    QMenu* tree = b.popup(QStringLiteral("popup_browser"));
    b.hook_show(tree);
    ppop.set(4, tree);
    b.list(tree, mnu_ppop4, "mnu_ppop4", {"Edit Banknames", "-", "Copy Bank", "Paste Bank"});

    // mnu_exit is a single entry, so its handler is passed 0 and ignores it.
    set_menu_handler(QStringLiteral("mnu_exit"), [this](int) { mnu_exit_Click(); });
    // The handler receives the sub-model index, 0 to 8.
    set_menu_handler(QStringLiteral("mnu_setup_mod"),
                     [this](int index) { mnu_setup_mod_Click(index); });
    // Run last, so every leaf without a command starts disabled, and the two handlers above enable
    // Exit and the sub-model entries.
    refresh_menu_commands();
}

// --- the command registry ----------------------------------------------------

void frm_editor::set_menu_command(const QString& caption_path, std::function<void()> command) {
    // An empty function removes the command. The entry then stays enabled only if a handler exists
    // for its array.
    const QString key = normalise_path(caption_path);
    if (command)
        menus_->commands[key] = std::move(command);
    else
        menus_->commands.erase(key);
    // Only the first entry with this path is updated here. Other entries sharing the path take the
    // new state at the next refresh_menu_commands.
    if (QAction* entry = menu_entry(key))
        if (is_leaf(entry)) entry->setEnabled(has_menu_command(entry));
}

void frm_editor::set_menu_handler(const QString& array_name,
                                  std::function<void(int index)> handler) {
    if (handler)
        menus_->handlers[array_name] = std::move(handler);
    else
        menus_->handlers.erase(array_name);
    // Updates every leaf tagged with this array name. Separators added by separator() have an
    // empty name and are not leaves.
    for (QAction* entry : menus_->entries)
        if (is_leaf(entry) && editor_menus::array_name(entry) == array_name)
            entry->setEnabled(has_menu_command(entry));
}

QString frm_editor::menu_path(const QAction* entry) const {
    // Builds the path by walking owner links. "In All Banks" has owner Find Duplicates, whose
    // action has owner Options, whose action has no owner and yields "Options" via plain_caption.
    // The result is "Options > Find Duplicates > In All Banks". Only the root caption loses its
    // '&'.
    if (!entry) return QString();
    const QMenu* owner = owner_of(entry);
    if (!owner) return plain_caption(entry->text());
    auto popup = menus_->popup_names.find(owner);
    if (popup != menus_->popup_names.end())
        return popup->second + QStringLiteral(" > ") + entry->text();
    return menu_path(owner->menuAction()) + QStringLiteral(" > ") + entry->text();
}

// Each entry's path is rebuilt on every call, so one lookup costs all entries times their depth.
// The first match in creation order wins.
QAction* frm_editor::menu_entry(const QString& caption_path) const {
    const QString key = normalise_path(caption_path);
    for (QAction* entry : menus_->entries)
        if (!entry->isSeparator() && normalise_path(menu_path(entry)) == key) return entry;
    return nullptr;
}

bool frm_editor::has_menu_command(const QAction* entry) const {
    // A path command or a handler for the entry's array is enough. A null entry has neither.
    return entry && (menus_->commands.count(normalise_path(menu_path(entry))) != 0 ||
                     menus_->handlers.count(editor_menus::array_name(entry)) != 0);
}

void frm_editor::refresh_menu_commands() {
    // Sets enabled state in both directions, unlike the show hook, which only disables.
    for (QAction* entry : menus_->entries)
        if (is_leaf(entry)) entry->setEnabled(has_menu_command(entry));
}

bool frm_editor::click_menu(QAction* entry) {
    // Visibility is not checked, so a hidden entry that is enabled and has a command can still be
    // dispatched.
    if (!entry || !entry->isEnabled() || !is_leaf(entry)) return false;
    // A path command takes precedence over a handler for the same entry's array.
    auto command = menus_->commands.find(normalise_path(menu_path(entry)));
    if (command != menus_->commands.end()) {
        // The copy keeps the callable alive if running it replaces or erases its own map entry.
        const std::function<void()> run = command->second; // it may rebind itself
        run();
        // Runs after either kind of command.
        refresh_value_bar();
        return true;
    }
    auto handler = menus_->handlers.find(editor_menus::array_name(entry));
    if (handler != menus_->handlers.end()) {
        // Copied for the same reason, since a handler may replace or remove itself.
        const std::function<void(int)> run = handler->second;
        run(editor_menus::array_index(entry));
        refresh_value_bar();
        return true;
    }
    return false;
}

namespace editor_menus {

QString array_name(const QAction* entry) {
    // Yields an empty string for a null entry and for separators added through separator(), which
    // have no array property.
    return entry ? entry->property(kArrayProperty).toString() : QString();
}

int array_index(const QAction* entry) {
    // Returns 0 for singles, top-level actions and a null entry.
    return entry ? entry->property(kIndexProperty).toInt() : 0;
}

// Shows the entry and the nearest separator before it in its menu, whatever lies between them. For
// example, mnu_setup1[16] passes Configuration at 15 and shows the separator at 14.
void show_with_separator(QAction* entry) {
    if (!entry) return;
    entry->setVisible(true);
    QMenu* owner = owner_of(entry);
    // A top-level action has no owner menu, so only the entry itself is shown.
    if (!owner) return;
    const QList<QAction*> actions = owner->actions();
    // If the entry is missing from its owner's list, indexOf gives -1 and the loop does not run.
    // Hidden actions are still counted while searching.
    for (int i = static_cast<int>(actions.indexOf(entry)) - 1; i >= 0; --i)
        if (actions[i]->isSeparator()) {
            actions[i]->setVisible(true);
            return;
        }
}

} // namespace editor_menus

// --- what each model shows -------------------------------------------------------

namespace editor_menus {

namespace {

// Sub-model captions of Setup > Scanner Model, by entry.
void caption_models(frm_editor& form, std::initializer_list<std::pair<int, const char*>> items) {
    // Hiding all nine entries first keeps placeholders and captions from an earlier call from
    // staying visible. For model 75, only 0, 2 and 3 end up shown.
    show_range(form.mnu_setup_mod, 0, 8, false);
    for (const auto& [index, text] : items) {
        caption(form.mnu_setup_mod, index, QString::fromLatin1(text));
        show(form.mnu_setup_mod, index, true);
    }
}

// The stored sub-model as each family accepts it.
int stored_sub_model(int model) {
    // The fallback is used when nothing is stored, and it differs for model 260.
    const QString fallback = model == 260 ? QStringLiteral("5x") : QStringLiteral("0x");
    int sub = platform::val_int(
        basRegistry::get_setting(QStringLiteral("sub_model"), fallback, QStringLiteral("com")));
    // For model 260, a stored 5 becomes 0.
    if (model == 260 && sub == 5) sub = 0;
    // Models 75 and 125 accept only 0, 2, 3, 4 and 5. For example, a stored 1 becomes 0.
    if ((model == 75 || model == 125) && !code_in(sub, {0, 2, 3, 4, 5})) sub = 0;
    // The result always lies in 0 to 8, the indices of mnu_setup_mod. A stored 12 becomes 0.
    if (sub < 0 || sub > 8) sub = 0;
    return sub;
}

void setup_menu(frm_editor& form, int model) {
    // Hides everything from Categories to Mode Preset, including the Scanner Model sub-menu at 16.
    // Bank Names at 0 is never hidden here.
    show_range(form.mnu_setup1, 1, 18, false);
    for (const auto& [index, entry] : form.mnu_setup1) {
        const QString text = entry->text();
        // Software Options is shown for every model, with separator 10. Search Range(s) is shown
        // with separator 2 only for the listed codes.
        if (text == QLatin1String("Software Options") ||
            (text == QLatin1String("Search Range(s)") &&
             code_in(model, {96, 100, 137, 300, 97, 163, 164, 400, 2055, 2096})))
            show_with_separator(entry);
        // "WX / FIPS" and "ScanLists" follow flags that no model of this
        // product sets.
    }
    // These are the models with sub-models. The scanner model entry is shown with separator 14,
    // and Configuration at 15 is hidden in its place.
    if (code_in(model, {75, 100, 101, 125, 260, 5001})) {
        show_with_separator(form.mnu_setup1[16]);
        show(form.mnu_setup1, 15, false);
    }
    const bool trunk_views = g_has_trunking;
    // The Setup and View tab entries are shown or hidden together, according to whether the model
    // has trunking.
    show_range(form.mnu_setup0, 0, 4, trunk_views);
    show_range(form.mnu_vw_tab, 0, 5, trunk_views);
    // Model 160 with trunking loses the Configuration tab, index 3, in both lists.
    if (trunk_views && model == 160) {
        show(form.mnu_setup0, 3, false);
        show(form.mnu_vw_tab, 3, false);
    }
}

void scanner_menu(frm_editor& form, int model) {
    // Upload Backup appears only for model 260, which later renames it "Edit Profile".
    set_visible(form.mnu_upb, model == 260);
    if (model == 101 || model == 5001) {
        // These renames change the paths of the entries, so commands must be registered under the
        // new captions.
        caption(form.mnu_scanner_misc, 1, QStringLiteral("Bank Link Settings"));
        caption(form.mnu_scanner_misc, 3, QStringLiteral("Pass Frequencies"));
        caption(form.mnu_scanner_misc, 4, QStringLiteral("Edit Offset Frequencies"));
    }
    // Model 101 shows nine of the twelve hidden entries. Indices 2, 7 and 9 stay hidden.
    if (model == 101)
        for (int i : {0, 1, 3, 4, 5, 6, 8, 10, 11})
            show(form.mnu_scanner_misc, i, true);
    if (model == 5001) show(form.mnu_scanner_misc, 0, true);
}

void tools_menu(frm_editor& form, int model) {
    show(form.mnu_tools1, 3, false); // the directory search: only with a stored user
    // Model 101 hides GPS Location Search and the separator and Open Backup Folder at 7 and 8.
    if (model == 101)
        for (int i : {4, 7, 8})
            show(form.mnu_tools1, i, false);
    if (model == 5001) show(form.mnu_tools1, 7, false);
    // Shows the separator and Reset VC at 5 and 6.
    if (model == 125 || model == 260) show_range(form.mnu_tools1, 5, 6, true);
    if (model == 260) show_range(form.mnu_tools1, 9, 12, true);
}

} // namespace

void apply_model_menus(frm_editor& form) {
    // Helpers run first and the model blocks after them, so later lines can override earlier ones.
    // For example, the Icom group shows options1 23 and 24, and models 1030 and 1031 hide them
    // again.
    const int model = g_model_code;

    // Hidden for every model. The Icom group except 1030 and 1031 shows it again as Open ICF File.
    set_visible(form.mnu_open_bin[0], false);
    if (!g_has_trunking) {
        // Index 25 is "Copy ID/Freq to Alpha Tag".
        caption(form.mnu_edit, 25, QStringLiteral("Copy Frequency to Alpha Tag"));
        set_visible(form.mnu_rband, false);
        show(form.mnu_rband_sep, 0, false);
    }
    if (!g_has_subtone) {
        // Hides the separator and both subtone entries in each duplicate sub-menu.
        show_range(form.mnu_options2, 2, 4, false);
        show_range(form.mnu_options3, 2, 4, false);
    }
    if (model == 101) show_range(form.mnu_edit, 31, 32, true);
    setup_menu(form, model);
    scanner_menu(form, model);
    tools_menu(form, model);
    if (model == 101) caption_models(form, {{0, "AR DV1"}, {1, "AR DV3"}});
    // mnu_demo ends hidden for every model here. Model 101 has it renamed first, which changes its
    // path.
    if (form.mnu_demo) {
        if (model == 101) form.mnu_demo->setText(QStringLiteral("AR DV1 Virtual Control"));
        form.mnu_demo->setVisible(false);
    }

    // The other members of the family.
    const bool icom = code_in(model, {1005, 1006, 1020, 1090, 1500, 1030, 1031});
    if (icom) {
        // Shows ScanLists with separator 12.
        show_with_separator(form.mnu_setup1[13]);
        show(form.mnu_scanner_misc, 8, false);
        // Shows the separator and Check Bank/Channels.
        show_range(form.mnu_options1, 23, 24, true);
        if (model != 1030 && model != 1031) {
            caption(form.mnu_open_bin, 0, QStringLiteral("Open ICF File"));
            show(form.mnu_open_bin, 0, true);
        }
    }
    if (model == 1020) show(form.mnu_ex_csv, 4, true);
    if (model == 1030 || model == 1031) {
        // Hides ScanLists and the separator after it again.
        show_range(form.mnu_setup1, 13, 14, false);
        show(form.mnu_setup0, 3, false);
        show_range(form.mnu_about, 9, 11, false);
        show_range(form.mnu_tools1, 7, 8, false);
        // Takes back the options1 entries that the Icom group showed.
        show_range(form.mnu_options1, 23, 24, false);
        set_visible(form.mnu_r30, true);
        // Resets bank captions 0 to 19 to the same text they had at design.
        for (int i = 0; i < 20; ++i)
            caption(form.mnu_vw2a, i, QStringLiteral("Bank %1").arg(i));
    }
    if (model == 1031) {
        if (form.mnu_r30) form.mnu_r30->setText(QStringLiteral("Icom R15 SD Card"));
        caption(form.mnu_r30_csv, 0, QStringLiteral("Open R15 CSV"));
        caption(form.mnu_r30_csv, 1, QStringLiteral("Save R15 CSV"));
        // Renaming changes the paths, so commands registered under the old bank wording no longer
        // reach these entries.
        caption(form.mnu_popu2, 0, QStringLiteral("Edit Groupnames"));
        caption(form.mnu_ppop4, 0, QStringLiteral("Edit Groupnames"));
        caption(form.mnu_setup1, 0, QStringLiteral("Group Names"));
        show(form.mnu_setup1, 1, true);
    }
    if (model == 5001) {
        // Shows Mode Preset with separator 17.
        show_with_separator(form.mnu_setup1[18]);
        caption_models(
            form, {{0, "AR5700D"}, {1, "AR5001D"}, {2, "AR6000"}, {3, "AR5700D Extended Version"}});
    }
    if (model == 75) caption_models(form, {{0, "BC75XLT"}, {2, "UBC75XLT"}, {3, "SR30C"}});
    if (model == 125) show(form.mnu_scanner_misc, 8, true);
    if (model == 260) {
        caption_models(form,
                       {{0, "BCD160DN"}, {1, "BCD260DN"}, {2, "UBCD160DN"}, {3, "UBCD260DN"}});
        // Shows the separator at 7, Virtual Control and Scope/Waterfall.
        show_range(form.mnu_scanner_misc, 7, 9, true);
        if (form.mnu_upb) form.mnu_upb->setText(QStringLiteral("Edit Profile"));
    }
    if (model == 100) {
        caption_models(form, {{0, "GRE/Hollimart - 200 ch"},
                              {1, "WS1010 - 200 ch"},
                              {2, "WS1010 - 400 ch"},
                              {3, "WS1025 - 200 ch"},
                              {4, "WS1025 - 300 ch"},
                              {5, "WS1010 UK - 400 ch"},
                              {6, "WS1025 UK - 300 ch"}});
        // No lock-out field: no tag justify or case commands either.
        show_range(form.mnu_options1, 17, 18, false);
        // Hides the separator and Alpha Tags at 21 and 22, after 17 and 18 (the separator and
        // Justify Alpha Tags).
        show_range(form.mnu_options1, 21, 22, false);
    }
    if (model == 100 || model == 444) {
        // Runs after setup_menu, so these tabs are shown even when the model has no trunking.
        for (int i : {0, 3, 5})
            show(form.mnu_vw_tab, i, true);
        for (int i : {25, 31, 32})
            show(form.mnu_edit, i, false);
        // Hides Fill Series, the separators at 17 and 19, and Cleanup Grid.
        for (int i : {16, 17, 19, 20})
            show(form.mnu_options1, i, false);
    }
    if (model == 200) show_range(form.mnu_options1, 9, 10, true);
    // Shows the separator and V-Scanner Editor.
    if (model == 96) show_range(form.mnu_scanner_misc, 2, 3, true);

    // The sub-model and its tick.
    set_visible(form.mnu_setup1[16], code_in(model, {75, 100, 101, 125, 260, 5001}));
    // Other models keep whatever g_sub_model already holds.
    if (code_in(model, {75, 100, 101, 125, 260, 5001})) g_sub_model = stored_sub_model(model);
    for (const auto& [index, entry] : form.mnu_setup_mod)
        entry->setChecked(index == g_sub_model);

    // Captions changed above, and so did their paths, so enabled state is recomputed against the
    // registered commands.
    form.refresh_menu_commands();
}

} // namespace editor_menus
