// The import window's life: what the load restores and lays out for the
// model code, the Connect sequence with its automatic first try, retry and
// keep-alive, the busy look of the status caption, and what the unload
// saves.

#include "directory_import/frm_import_rr.h"

#include "core/combos_fill.h"
#include "core/document_state.h"
#include "core/import_tables.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "core/specialfolders.h"
#include "directory/call_cycle.h"
#include "directory/catalogue_records.h"
#include "directory/directory_account.h"
#include "directory/directory_operations.h"
#include "directory/directory_settings.h"
#include "directory/import_hooks.h"
#include "directory/rr_client.h"
#include "directory/rr_tables.h"
#include "directory_import/frm_import_rr_parts.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

using import_parts::set_mark_color;
using platform::twips_to_px;

namespace {

// QPointer clears itself when the window is destroyed, so after a close (the window deletes itself
// on close) instance() returns null and show_window() builds a fresh window.
QPointer<FrmImportRR> g_import_window;

// The setting, or the default when nothing is stored.
QString setting(const QString& name, const QString& default_value) {
    return radioref::get_setting(name, default_value + QLatin1Char('x'));
}

// A box is checked only when the stored text is exactly "1"; any other text unchecks it, and a
// null box is skipped.
void restore_box(QCheckBox* box, const QString& name, const QString& default_value) {
    if (box) box->setChecked(setting(name, default_value) == QLatin1String("1"));
}

// Writes "1" or "0", the form restore_box reads back; a null box writes nothing.
void save_box(QCheckBox* box, const QString& name) {
    if (box)
        radioref::set_setting(name, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The check boxes saved under their own names, with their defaults.
struct BoxSetting {
    const char* name;
    const char* default_value;
    // Pointer to member, so restore_settings and save_settings can share this one table and reach
    // the same widget through this->*box; keeping one table keeps load and save keys in step.
    QCheckBox* FrmImportRR::*box;
};

constexpr BoxSetting kBoxSettings[] = {
    {"useroptc1", "0", &FrmImportRR::Check2},   {"useroptc2", "1", &FrmImportRR::Check3},
    {"useroptc3", "1", &FrmImportRR::Check6},   {"useroptc4", "1", &FrmImportRR::Check5},
    {"useroptc5", "0", &FrmImportRR::Check7},   {"servicefilter", "0", &FrmImportRR::Check11},
    {"useroptc7", "1", &FrmImportRR::Check15},  {"useroptc8", "0", &FrmImportRR::Check16},
    {"useroptc9", "0", &FrmImportRR::Check17},  {"useroptc10", "0", &FrmImportRR::Check18},
    {"useroptc11", "0", &FrmImportRR::Check19}, {"useroptc12", "1", &FrmImportRR::Check21},
    {"useroptc22", "0", &FrmImportRR::Check22}, {"useroptc6", "1", &FrmImportRR::Check9},
};

struct IndexedBoxSetting {
    const char* name;
    const char* default_value;
    int index;
};
// Each entry pairs a setting name with its slot in the check8 array, e.g. "imp_gps_site" is
// check8[5].
constexpr IndexedBoxSetting kCheck8Settings[] = {
    {"ccpri", "1", 0},        {"ccalt", "1", 1},        {"trunk_copies", "0", 2},
    {"ccall", "0", 3},        {"renslc", "0", 4},       {"imp_gps_site", "1", 5},
    {"ignore_mode1", "1", 6}, {"ignore_mode2", "1", 7}, {"ignore_mode3", "1", 8},
    {"ignore_mode4", "1", 9}};

// The display name becomes the combo text and the number its item data; Form_Load and the unload
// look the country up by that data, not by position, and "Select" with 0 is the first entry.
const std::pair<const char*, int> kCountries[] = {{"Select", 0},           {"USA", 1},
                                                  {"Canada", 2},           {"Australia", 16},
                                                  {"United Kingdom", 223}, {"Belgium", 22},
                                                  {"Denmark", 57},         {"Finland", 68},
                                                  {"France", 73},          {"Germany", 55},
                                                  {"Italy", 106},          {"Ireland", 99},
                                                  {"Japan", 109},          {"Ziv Avuzeravizo", 159},
                                                  {"New Zealand", 165},    {"Norway", 160},
                                                  {"Sweden", 189}};

// Plain membership test over a brace list, used by the model switches below.
bool import_rr_load_one_of(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const QString kDeveloperUser = QStringLiteral("dezuvozezudod");

} // namespace

// build() must run first because Form_Load reaches straight into the widgets it creates.
FrmImportRR::FrmImportRR(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    Form_Load();
}

// Drops the global hooks, whose lambdas capture this, so nothing calls into a destroyed window.
FrmImportRR::~FrmImportRR() {
    set_hooks(false);
}

FrmImportRR* FrmImportRR::instance() {
    return g_import_window;
}

// Keeps a single window: an existing one is only shown and brought to the front, not rebuilt.
FrmImportRR* FrmImportRR::show_window() {
    if (!g_import_window) g_import_window = new FrmImportRR;
    FrmImportRR* w = g_import_window;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QDate FrmImportRR::today() {
    // An invalid (default) today_override means the system date is used.
    return today_override.isValid() ? today_override : QDate::currentDate();
}

void FrmImportRR::set_hooks(bool on) {
    if (!on) {
        // Only the current window, or none, may reset the hooks, so a window closing late cannot
        // wipe the hooks a newer window installed.
        if (g_import_window == this || !g_import_window)
            g_directory_import_hooks = DirectoryImportHooks();
        return;
    }
    // Each hook captures this; set_hooks(false) in closeEvent and the destructor must run before
    // the window goes away.
    g_directory_import_hooks.clear_login_fields = [this] {
        UNameTxt->clear();
        UPassTxt->clear();
    };
    g_directory_import_hooks.set_update_label = [this](int index, const QString& caption) {
        if (QLabel* l = Label18[index]) l->setText(caption);
    };
    g_directory_import_hooks.set_fleet_label = [this](int index, const QString& caption) {
        if (QLabel* l = Label24[index]) l->setText(caption);
    };
}

void FrmImportRR::Form_Load() {
    // Registered first so instance() and the hooks see this window during the rest of the load.
    g_import_window = this;
    // 1.
    in_form_load = true;
    // Clears all per-session state, so a reopened window starts not logged in and with the retry
    // counter at zero.
    logged_in = have_credentials = is_loaded_ = trunk_by_sites = zip_found = false;
    connect_tries = 0;
    list_offset = 0;
    Label5->setText(QStringLiteral("-1"));
    // 2.
    if (g_model_number2 == 0) platform::msgbox(QStringLiteral("Please define modelnumber2."));
    // Model code 0 is allowed without the message only when model number 2 is 1500.
    if (g_model_code == 0 && g_model_number2 != 1500)
        platform::msgbox(QStringLiteral("Please define modelnumber."));
    if (g_tag_len == 0) g_tag_len = 16;
    if (g_product_name.isEmpty()) {
        // Names the product from model number 2 only when no name is set yet; the name is used as
        // the data sub-folder below.
        const std::pair<int, const char*> names[] = {{1433, "Velk433"}, {1250, "Velk250"},
                                                     {1083, "Velk83"},  {1008, "Velk8"},
                                                     {1898, "Velk898"}, {1246, "Velk246"}};
        for (const auto& [number, name] : names)
            if (g_model_number2 == number) g_product_name = QLatin1String(name);
        if (g_product_name.isEmpty())
            platform::msgbox(QStringLiteral("Please define software name."));
    }
    // 3.
    tabel_rr::fill_service_tags();
    clear_tags();
    for (int i = 0; i < 40; ++i)
        restore_box(ser_check[i], QStringLiteral("service%1").arg(i), QStringLiteral("0"));
    // Service boxes 35 and 36 always start unchecked, whatever was stored for them.
    ser_check[35]->setChecked(false);
    ser_check[36]->setChecked(false);
    // 4. Placement, in twips.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1280, 800);
    const int screen_w = platform::px_to_twips(screen.width());
    const int screen_h = platform::px_to_twips(screen.height());
    // A value that does not parse as an integer becomes 0, which the range checks below then
    // replace.
    auto stored = [](const char* name, const char* def) {
        bool ok = false;
        const int v = setting(QLatin1String(name), QLatin1String(def)).toInt(&ok);
        return ok ? v : 0;
    };
    int left = stored("window_left", "100"), top = stored("window_top", "100");
    int height = stored("window_height", "8000"), width = stored("window_width", "11600");
    // Stored placement is kept only if it lies on screen: a left edge at 0 or less, or within 500
    // twips of the right edge, falls back to 100.
    left = (left > 0 && left < screen_w - 500) ? left : 100;
    top = (top > 0 && top < screen_h - 500) ? top : 100;
    // Height and width only grow above their minimums: a stored height of 7000 or one at least the
    // screen height both become 8000.
    height = (height > 8000 && height < screen_h) ? height : 8000;
    width = (width > 11600 && width < screen_w) ? width : 11600;
    move(twips_to_px(left), twips_to_px(top));
    resize(twips_to_px(width), twips_to_px(height));
    // 5.
    if (g_model_code == 0) {
        // Scan-list boxes are 0-based but their keys 1-based: Check1[0] reads "userscanlist1".
        for (int i = 0; i < 20; ++i)
            restore_box(Check1[i], QStringLiteral("userscanlist%1").arg(i + 1),
                        QStringLiteral("0"));
        option2[0]->setChecked(true);
    }
    // 6.
    for (int i = 0; i < 3; ++i)
        if (setting(QStringLiteral("namelist_option%1").arg(i), QStringLiteral("0")) ==
            QLatin1String("True"))
            option1[i]->setChecked(true);
    // 7.
    align();
    // 8. The directory data folder.
    const QString root = specialfolders::get_special_folder(26) + QStringLiteral("/Tarviksoap");
    // mkpath also creates missing parents, so the root and then the per-product folder exist
    // before g_rr_data_folder is used.
    QDir().mkpath(root);
    g_rr_data_folder = root + QLatin1Char('/') + g_product_name;
    QDir().mkpath(g_rr_data_folder);
    // 9. Talkgroup-type filter.
    bool any_type = false;
    for (int i = 0; i < 6; ++i) {
        // Anything but an exact "0" turns the type on, so a type with nothing stored is on.
        const bool on =
            setting(QStringLiteral("tfilter%1").arg(i), QStringLiteral("1")) != QLatin1String("0");
        Check12[i]->setChecked(on);
        set_mark_color(Label13[i], on ? QColor(0, 255, 0) : QColor(128, 128, 128));
        any_type = any_type || on;
    }
    // When every type is off the boxes stay unchecked; only the marks turn red to point the user
    // at the TG Filters tab.
    if (!any_type) {
        platform::msgbox(QStringLiteral(
            "Warning: your Talkgroup Filter setting are incorrect. Please select at least one "
            "talkgroup type in the TG Filters tab!"));
        for (int i = 0; i < 6; ++i)
            set_mark_color(Label13[i], QColor(255, 0, 0));
    }
    // 10.
    radioref::fill_trs_type_names();
    TV1->resize(twips_to_px(11195), TV1->height());
    CompareBtn->setEnabled(false);
    UNameTxt->setText(setting(QStringLiteral("user"), QString()));
    UPassTxt->setText(radioref::get_password());
    // 11.
    g_dbase_endpoint.index = 0;
    g_dbase_endpoint.base_address = radioref::service_base_address();
    // 12. Tabs.
    for (int i : {2, 3, 4, 5, 6, 9})
        SSTab1->setTabVisible(i, false);
    for (int i : {7, 8})
        SSTab1->setTabVisible(i, true);
    Picture9->hide();
    // For model 245 tab 9 stays visible, because that model's branch in step 14 does not hide it.
    if (g_model_code == 245) {
        SSTab1->setTabVisible(9, true);
        Frame8[2]->show();
    }
    // The stored user name, just loaded, is compared with kDeveloperUser to open the extra tabs 2
    // to 5 and 7.
    if (UNameTxt->text() == kDeveloperUser)
        for (int i : {2, 3, 4, 5, 7})
            SSTab1->setTabVisible(i, true);
    // 13.
    g_directory_account.user = UNameTxt->text();
    g_directory_account.password = UPassTxt->text();
    g_directory_account.zip_code = QStringLiteral("31487");
    ZipCodeTxt->setText(g_zip_code_text);
    ResetControls();
    Label2[12]->setText(QStringLiteral("Not connected"));
    TV1->setProperty("tag", QStringLiteral("*"));
    is_loaded_ = true;
    // Lines up the QuickKey label and Combo8 with the bank row before the switch below shows one
    // or the other.
    Label9[0]->move(Label9[0]->x(), Label9[2]->y());
    Combo8->move(Combo8->x(), Combo7->y());
    // 14. First model switch.
    const int model = g_model_code;
    // Model codes not in any list get the "not defined" message with both trunk controls hidden.
    if (model == 0) {
        TypeOpt[0]->show();
        cboTrunk->hide();
        SSTab1->setTabVisible(2, true);
    } else if (import_rr_load_one_of(model, {20, 75, 83, 95, 100, 135, 137, 200, 230, 370, 1005,
                                             1006, 1020, 1500, 2300, 8200})) {
        Check14->show();
        TypeOpt[0]->hide();
        cboTrunk->hide();
        SSTab1->setTabVisible(8, false);
        SSTab1->setTabVisible(9, false);
        for (int i = 0; i < 6; ++i)
            Label13[i]->hide();
    } else if (import_rr_load_one_of(model, {96, 160, 245, 250, 300, 330, 396, 996})) {
        TypeOpt[0]->show();
        cboTrunk->hide();
        SSTab1->setTabVisible(2, true);
    } else if (import_rr_load_one_of(model, {101, 125, 260, 705, 1030, 1031, 5001})) {
        // Only this group takes trunks by site and shows cboTrunk.
        trunk_by_sites = true;
        Check18->hide();
        TypeOpt[0]->show();
        cboTrunk->show();
        SSTab1->setTabVisible(8, false);
        SSTab1->setTabVisible(9, false);
        for (int i = 0; i < 6; ++i)
            Label13[i]->hide();
        Check14->show();
    } else {
        platform::msgbox(QStringLiteral("not defined"));
        TypeOpt[0]->hide();
        cboTrunk->hide();
    }
    // 15.
    Combo8->clear();
    Combo8->addItem(QStringLiteral("None"));
    // Combo8 gets "None" plus key numbers 0 to 9 (11 items) for these two models, otherwise 0 to
    // 99 (101 items).
    const int keys = (g_model_number2 == 1246 || g_model_number2 == 1230) ? 10 : 100;
    for (int i = 0; i < keys; ++i)
        Combo8->addItem(QString::number(i));
    Combo8->setCurrentIndex(0);
    // 16. Second model switch: the import panel.
    auto tag_names_into = [](QComboBox* box) {
        box->clear();
        for (int id = 1; id <= 37; ++id)
            if (!g_service_tag_names[static_cast<size_t>(id)].isEmpty())
                box->addItem(g_service_tag_names[static_cast<size_t>(id)], id);
    };
    Label9[0]->setText(QStringLiteral("QuickKey:"));
    Label9[2]->setText(QStringLiteral("Import In Bank:"));
    Label9[5]->setText(QStringLiteral("Starting at channel:"));
    // Second switch: model 0 imports into a scan list instead of a bank and gets the scan-list
    // panel.
    if (model == 0) {
        Frame3->setTitle(QString());
        Picture9->move(twips_to_px(100), twips_to_px(700));
        Picture9->show();
        Label9[2]->setText(QStringLiteral("Import in Scanlist:"));
        Label9[2]->show();
        Combo8->hide();
        Label9[0]->hide();
        Frame5->hide();
        Frame5->setTitle(QStringLiteral("Trunk System Name:"));
        Command2->move(twips_to_px(7380), Command2->y());
    } else if (model == 230 || model == 330 || model == 996) {
        Frame5->setTitle(QStringLiteral("System Name:"));
        Combo7->hide();
        Combo8->show();
        Label9[0]->show();
        for (QWidget* w : {static_cast<QWidget*>(Label9[2]), static_cast<QWidget*>(Label9[5]),
                           static_cast<QWidget*>(Command24), static_cast<QWidget*>(Text9)})
            w->hide();
    } else if (model == 245) {
        Frame5->setTitle(QStringLiteral("System Name:"));
        Frame5->move(twips_to_px(100), Frame5->y());
        Command2->move(twips_to_px(5200), Command2->y());
        for (QWidget* w : {static_cast<QWidget*>(Combo7), static_cast<QWidget*>(Label9[2]),
                           static_cast<QWidget*>(Label9[5]), static_cast<QWidget*>(Text9)})
            w->hide();
        // check8[5] is the box saved as "imp_gps_site".
        check8[5]->show();
        for (int i = 0; i < 2; ++i) {
            tag_names_into(Combo2[i]);
            // " Leave Untagged" is appended after the tag names; step 29 restores it by text, so
            // the stored text must match this spelling with its leading space.
            Combo2[i]->addItem(QStringLiteral(" Leave Untagged"));
            Combo2[i]->show();
        }
    } else if (model == 396) {
        Frame5->setTitle(QStringLiteral("System Name:"));
        Combo7->hide();
        Combo8->show();
        Label9[0]->show();
        for (QWidget* w : {static_cast<QWidget*>(Label9[2]), static_cast<QWidget*>(Label9[5]),
                           static_cast<QWidget*>(Text9)})
            w->hide();
        Command24->show();
        check8[5]->show();
        Check4[1]->show();
    } else {
        Frame5->setTitle(QStringLiteral("Bank Name:"));
        Combo7->show();
        Combo8->hide();
        Label9[0]->hide();
        Label9[2]->show();
    }
    // 17. LED rows.
    for (int i = 0; i < 20; ++i) {
        tag_names_into(Combo3[i]);
        // The list helper fills the light and pattern choices, then "None" is put in front at
        // index 0.
        combos::fill_choice_list(Combo4[i], QStringLiteral("Alert Light"), 0, 0, QString(), 0);
        Combo4[i]->insertItem(0, QStringLiteral("None"));
        combos::fill_choice_list(Combo5[i], QStringLiteral("Alert Pattern"), 0, 0, QString(), 0);
        Combo5[i]->insertItem(0, QStringLiteral("None"));
    }
    // 18.
    bank_number_base = import_rr_load_one_of(model, {75, 83, 95, 100, 125, 250, 260, 370}) ? 1 : 0;
    // 19.
    cmb_country->clear();
    for (const auto& [name, id] : kCountries)
        cmb_country->addItem(QLatin1String(name), id);
    // 20. (made with the lists)
    // 21.
    Combo1->clear();
    for (int i = 0; i < 5; ++i)
        Combo1->addItem(QStringLiteral("List %1").arg(i));
    Combo1->setCurrentIndex(0);
    // 22.
    for (int i = 0; i < 20; ++i) {
        // The LED combos were filled in step 17 and are restored by text; on a non-editable combo
        // a text with no matching item leaves the selection as it was.
        restore_box(Check13[i], QStringLiteral("ledenabled%1").arg(i), QStringLiteral("0"));
        Combo3[i]->setCurrentText(setting(QStringLiteral("ledtag%1").arg(i), QString()));
        Combo4[i]->setCurrentText(setting(QStringLiteral("ledcolor%1").arg(i), QString()));
        Combo5[i]->setCurrentText(setting(QStringLiteral("ledpattern%1").arg(i), QString()));
    }
    // Follows Command2, whose x the second model switch may have moved.
    Check22->move(Command2->x(), Check22->y());
    // 23.
    restore_settings();
    // Models 1005 and 1006 force Check7 on, overriding what restore_settings just read.
    if (model == 1005 || model == 1006) Check7->setChecked(true);
    // 24.
    if (Check11->isChecked()) {
        // Only boxes 0 to 34 and 37 count; 35 and 36 were forced off above.
        bool any = ser_check[37]->isChecked();
        for (int i = 0; i <= 34; ++i)
            any = any || ser_check[i]->isChecked();
        if (!any && platform::msgbox(
                        QStringLiteral("Warning: Please check your Service Tag filter settings. "
                                       "Please enable at least one service tag for import. Do "
                                       "you want to clear all the filters?"),
                        platform::kMsgYesNo) == platform::kAnswerYes)
            Re_Click(0);
    }
    // 25.
    if (setting(QStringLiteral("debug"), QStringLiteral("0")) == QLatin1String("1")) {
        Check10->show();
        Check10->setChecked(true);
        platform::msgbox(QStringLiteral("Warning running debug mode!"));
    }
    // 26.
    fill_bank_combo();
    if (model == 0) {
        Combo7->clear();
        for (int i = 1; i <= 20; ++i)
            Combo7->addItem(QStringLiteral("ScanList %1").arg(i));
        const QString scan = setting(QStringLiteral("default_scanlist"), QString());
        Combo7->setCurrentIndex(-1); // the user's choice, as for the banks
        if (!scan.isEmpty()) Combo7->setCurrentText(scan);
    }
    // 27.
    bool ok = false;
    // An unparsable or non-positive stored country becomes 1; if no item carries that id the combo
    // stays on "Select".
    int country = setting(QStringLiteral("country"), QStringLiteral("1")).toInt(&ok);
    if (!ok || country <= 0) country = 1;
    cmb_country->setCurrentIndex(0);
    const int at = cmb_country->findData(country);
    if (at >= 0) cmb_country->setCurrentIndex(at);
    // Called by hand so the rest of the window follows the restored country.
    cmb_country_Click();
    // 28. (the automatic connect is armed last)
    in_form_load = false;
    // 29.
    for (int i = 0; i < 2; ++i) {
        // For a combo that was not filled (models other than 245 unless filled elsewhere),
        // findText fails and an empty combo gets index -1.
        const QString text =
            setting(i == 0 ? QStringLiteral("untag_conv") : QStringLiteral("untag_trunk"),
                    QStringLiteral(" Leave Untagged"));
        const int found = Combo2[i]->findText(text);
        Combo2[i]->setCurrentIndex(found >= 0 ? found : (Combo2[i]->count() > 0 ? 0 : -1));
    }
    // Hooks go in last, once every label they write exists.
    set_hooks(true);
    // Applies the busy or idle look for whatever status text the load left.
    lbl_status_Change();
    // Arms the automatic first connect only when both a user name and a password were restored.
    if (!UNameTxt->text().isEmpty() && !UPassTxt->text().isEmpty()) Timer2->setEnabled(true);
}

// Reads every table-driven box plus the indexed Check4, Check20 and check8 boxes; save_settings
// writes the same keys.
void FrmImportRR::restore_settings() {
    for (const BoxSetting& s : kBoxSettings)
        restore_box(this->*(s.box), QLatin1String(s.name), QLatin1String(s.default_value));
    restore_box(Check4[1], QStringLiteral("useroptc13"), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        restore_box(Check20[i], QStringLiteral("user_opt_qk_%1").arg(i), QStringLiteral("0"));
    for (const IndexedBoxSetting& s : kCheck8Settings)
        restore_box(check8[s.index], QLatin1String(s.name), QLatin1String(s.default_value));
}

// Every key Form_Load or restore_settings reads is written here; debug mode and the model-0
// scan-list choice are saved as well.
void FrmImportRR::save_settings() {
    for (int i = 0; i < 40; ++i)
        save_box(ser_check[i], QStringLiteral("service%1").arg(i));
    // Position and size are stored in twips, the unit Form_Load's range checks expect.
    radioref::set_setting(QStringLiteral("window_left"),
                          QString::number(platform::px_to_twips(x())));
    radioref::set_setting(QStringLiteral("window_top"),
                          QString::number(platform::px_to_twips(y())));
    radioref::set_setting(QStringLiteral("window_height"),
                          QString::number(platform::px_to_twips(height())));
    radioref::set_setting(QStringLiteral("window_width"),
                          QString::number(platform::px_to_twips(width())));
    for (int i = 0; i < 20; ++i)
        save_box(Check1[i], QStringLiteral("userscanlist%1").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        radioref::set_setting(QStringLiteral("namelist_option%1").arg(i),
                              option1[i]->isChecked() ? QStringLiteral("True")
                                                      : QStringLiteral("False"));
    for (int i = 0; i < 6; ++i)
        save_box(Check12[i], QStringLiteral("tfilter%1").arg(i));
    for (int i = 0; i < 20; ++i) {
        save_box(Check13[i], QStringLiteral("ledenabled%1").arg(i));
        radioref::set_setting(QStringLiteral("ledtag%1").arg(i), Combo3[i]->currentText());
        radioref::set_setting(QStringLiteral("ledcolor%1").arg(i), Combo4[i]->currentText());
        radioref::set_setting(QStringLiteral("ledpattern%1").arg(i), Combo5[i]->currentText());
    }
    for (const BoxSetting& s : kBoxSettings)
        save_box(this->*(s.box), QLatin1String(s.name));
    save_box(Check4[1], QStringLiteral("useroptc13"));
    for (int i = 0; i < 3; ++i)
        save_box(Check20[i], QStringLiteral("user_opt_qk_%1").arg(i));
    for (const IndexedBoxSetting& s : kCheck8Settings)
        save_box(check8[s.index], QLatin1String(s.name));
    save_box(Check10, QStringLiteral("debug"));
    if (g_model_code == 0) {
        radioref::set_setting(QStringLiteral("default_scanlist"), Combo7->currentText());
        for (int i = 0; i < 3; ++i)
            radioref::set_setting(QStringLiteral("scanlist_option%1").arg(i),
                                  option2[i]->isChecked() ? QStringLiteral("True")
                                                          : QStringLiteral("False"));
    }
    radioref::set_setting(QStringLiteral("untag_conv"), Combo2[0]->currentText());
    radioref::set_setting(QStringLiteral("untag_trunk"), Combo2[1]->currentText());
}

// Rebuilds "Bank N: name" entries, N being index plus bank_number_base; an index past g_bank_names
// gets an empty name, e.g. "Bank 4: ".
void FrmImportRR::fill_bank_combo() {
    // The old index survives only if it still exists: keep 5 with 3 new entries gives -1.
    const int keep = Combo7->currentIndex();
    Combo7->clear();
    for (int i = 0; i < g_bank_count; ++i)
        Combo7->addItem(QStringLiteral("Bank %1: %2")
                            .arg(i + bank_number_base)
                            .arg(i < static_cast<int>(g_bank_names.size())
                                     ? g_bank_names[static_cast<size_t>(i)]
                                     : QString()));
    // Filling a combo chooses its first entry; the bank to import into is
    // the user's choice, so none is chosen until the user picks one.
    Combo7->setCurrentIndex(keep >= 0 && keep < Combo7->count() ? keep : -1);
}

void FrmImportRR::LogInBtn_Click() {
    // 1, 2. A Connect that does not log in leaves no earlier session on
    // show either.
    logged_in = false;
    if (UNameTxt->text().isEmpty()) {
        show_not_connected();
        platform::msgbox(QStringLiteral("Please enter your ") + radioref::kWebDomain +
                         QStringLiteral(" user name."));
        // Stopping Timer5 ends any retry loop, since retrying cannot fill an empty field.
        Timer5->setEnabled(false);
        return;
    }
    if (UPassTxt->text().isEmpty()) {
        show_not_connected();
        platform::msgbox(QStringLiteral("Please enter your ") + radioref::kWebDomain +
                         QStringLiteral(" password."));
        Timer5->setEnabled(false);
        return;
    }
    FetchGuard guard(this);
    // 3.
    g_service_user = UNameTxt->text();
    g_service_password = UPassTxt->text();
    g_zip_code_text = ZipCodeTxt->text();
    g_directory_account.user = g_service_user;
    g_directory_account.password = g_service_password;
    g_directory_account.zip_code = g_zip_code_text;
    have_credentials = true;
    // 4.
    g_wsdl_loaded = false;
    g_wsdl_loaded = ModRRSoap::INITSOAP();
    // On this failure Timer5 is left running, so an automatic sequence retries on its next tick.
    if (!g_wsdl_loaded) {
        show_not_connected();
        set_status(QStringLiteral("INIT not ok, check firewall settings."));
        return;
    }
    // 5, 6.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ModSOAP::release_soap_objects();
    if (!ModSOAP::getUserData()) {
        show_not_connected();
        set_status(QStringLiteral("INIT not ok, can't read user data."));
        QApplication::restoreOverrideCursor();
        platform::do_events();
        return;
    }
    // 7.
    logged_in = !g_user_data.subExpireDate.isEmpty();
    Label2[12]->setText(g_user_data.subExpireDate);
    set_status(QStringLiteral("Subscription expires on: ") + g_user_data.subExpireDate);
    // 8, 9.
    if (logged_in) {
        // Logged in, so the retry loop stops and the lookup tables are fetched before the country
        // refresh.
        Timer5->setEnabled(false);
        ModSOAP::getTrsFlavor(0);
        ModSOAP::getTrsType(0);
        ModSOAP::getTrsVoice(0);
        ModSOAP::getMode(0);
        ModSOAP::getTag(0);
        ModSOAP::getMetroArea(0);
        // First keep-alive tick after 60 seconds; Timer6_Timer then shortens it to 20.
        Timer6->setInterval(60000);
        Timer6->setEnabled(true);
        QApplication::restoreOverrideCursor();
        cmb_country_Click();
        TypeOpt[3]->setEnabled(true);
    } else {
        QApplication::restoreOverrideCursor();
        show_not_connected();
        platform::msgbox(QStringLiteral("No Response From Web Service."), platform::kMsgCritical);
    }
}

void FrmImportRR::Timer2_Timer() {
    // One-shot: disables itself and arms Timer5, which retries until login succeeds or gives up.
    Timer2->setEnabled(false);
    Timer5->setEnabled(true);
    set_status(QStringLiteral("Wait connecting."));
    LogInBtn_Click();
}

void FrmImportRR::Timer5_Timer() {
    // connect_tries is reset only in Form_Load: ticks 1 to 9 each retry, the tenth stops, so an
    // automatic connect is one first try plus at most nine retries.
    ++connect_tries;
    if (connect_tries < 10 && !logged_in) {
        LogInBtn_Click();
        return;
    }
    Timer5->setEnabled(false);
    if (!logged_in)
        set_status(
            QStringLiteral("Error, no response from webservice, check firewall/username/password"));
}

void FrmImportRR::Timer6_Timer() {
    // After the first tick the keep-alive repeats every 20 seconds.
    Timer6->setInterval(20000);
    // Shape1 shows while the status text contains "Wait", so no keep-alive call is made during
    // another fetch.
    if (Shape1->isVisible()) return;
    FetchGuard guard(this);
    // With no country selected the request is sent with id 0.
    const int country = cmb_country->currentIndex() >= 0 ? cmb_country->currentData().toInt() : 0;
    ModSOAP::getCountryInfo(country);
}

void FrmImportRR::Form_DblClick() {
    // Double-clicking the window restarts the keep-alive timer.
    Timer6->setEnabled(true);
}

void FrmImportRR::set_status(const QString& caption) {
    // An unchanged caption is ignored, so the repaint and event pumping run only on a real change.
    if (lbl_status->text() == caption) return;
    lbl_status->setText(caption);
    lbl_status_Change();
}

void FrmImportRR::lbl_status_Change() {
    // Any caption containing "Wait", such as "Wait connecting.", turns the label red with white
    // text, shows Shape1 and disables Picture4.
    const bool busy = lbl_status->text().contains(QLatin1String("Wait"));
    QPalette pal = lbl_status->palette();
    pal.setColor(QPalette::Window, busy ? QColor(255, 0, 0) : QColor(Qt::white));
    pal.setColor(QPalette::WindowText, busy ? QColor(Qt::white) : QColor(Qt::black));
    lbl_status->setPalette(pal);
    Shape1->setVisible(busy);
    Picture4->setEnabled(!busy);
    // Pumping events and then repainting makes the caption visible even while a blocking call
    // follows.
    platform::do_events();
    lbl_status->repaint();
}

void FrmImportRR::UNameTxt_Change() {
    // Shows the name and its length, e.g. "abc #:3".
    UNameTxt->setToolTip(UNameTxt->text() + QStringLiteral(" #:") +
                         QString::number(UNameTxt->text().size()));
}

void FrmImportRR::Reload_DBase() {
    // Needs both stored service credentials from an earlier Connect; otherwise nothing is
    // reloaded.
    if (g_service_user.isEmpty() || g_service_password.isEmpty()) return;
    have_credentials = true;
    g_wsdl_loaded = ModRRSoap::INITSOAP();
}

void FrmImportRR::Form_QueryUnload() {
    // 1.
    is_loaded_ = false;
    // 2. The password only scrambled, and kept once.
    radioref::set_setting(QStringLiteral("user"), UNameTxt->text());
    radioref::set_password(UPassTxt->text());
    // 3.
    radioref::set_setting(
        QStringLiteral("country"),
        QString::number(cmb_country->currentIndex() >= 0 ? cmb_country->currentData().toInt() : 0));
    // Timers stop before the settings are saved, so no tick fires partway through.
    for (platform::Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6})
        t->setEnabled(false);
    // 4.
    save_settings();
}

void FrmImportRR::closeEvent(QCloseEvent* event) {
    // Timer7 and Timer8 are stopped here on every close, even when the unload already ran.
    if (is_loaded_) Form_QueryUnload();
    Timer7->setEnabled(false);
    Timer8->setEnabled(false);
    // The hooks are dropped before the window, which deletes itself on close, is destroyed.
    set_hooks(false);
    event->accept();
}
