#pragma once
// FrmImportRR: the window that turns the directory into channels. The user
// logs in with their own subscription, walks country, state, county, agency
// and trunked system, ticks frequencies and sites through filters, and Import
// writes them into the first free rows of a bank of the main window's grids
// (or hands them to the converter of another model code).
//
// The window's handlers are named after their control and event
// (Command1_Click, Timer1_Timer); each calls named routines
// in the files that share this header: load and connect, layout and menus,
// navigation, the conventional, agency and trunk views, selection and
// filters, the Import command and the bank conversions.

#include "platform/control_array.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>

class CommonDialog;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class Timer;
}

// The zip code last used since the program started.
inline QString g_zip_code_text;
// The state and county handlers stand still while the zip search moves them.
inline bool g_zip_selecting = false;
// Text of the last file opened with "&Load XML File".
inline QString g_xml_file_text;

class FrmImportRR : public QWidget {
    Q_OBJECT
public:
    explicit FrmImportRR(QWidget* parent = nullptr);
    ~FrmImportRR() override;

    // The one import window, made and loaded when needed, shown and raised.
    static FrmImportRR* show_window();
    // The open import window, or null.
    static FrmImportRR* instance();
    // The day the views measure update ages from; a test may set it (an
    // invalid date means today).
    static inline QDate today_override;
    static QDate today();

    // --- load, connect, keep-alive and unload ---------------------------------
    void Form_Load();
    void LogInBtn_Click();
    void Timer2_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Form_DblClick();
    void lbl_status_Change();
    void UNameTxt_Change();
    void Form_QueryUnload();
    void Reload_DBase();
    bool IsLoaded() const { return is_loaded_; }
    bool IsGrpLoaded() const { return is_grp_loaded_; }
    void setIsGrpLoaded(bool on) { is_grp_loaded_ = on; }
    // The status caption, with its busy look.
    void set_status(const QString& caption);

    // --- layout, menus and tools --------------------------------------------
    void align();
    // Step 5 of align: the buttons under the catalogue tree.
    void place_tree_buttons();
    // The catalogue tree ends inside its page, whatever width it is given.
    void keep_trees_on_page();
    void Form_Resize();
    void Picture6_Resize(int index);
    void Command6_Click();
    void Form_Activate();
    void Form_MouseDown(int button, int x, int y);
    void Form_MouseMove(int button, int x, int y);
    void Form_MouseUp(int button);
    void LoadMenuItem_Click();
    void SaveMenuItem_Click();
    void ViewMenuItem_Click();
    void ExitMenuItem_Click();
    void DBaseAddrMenuItem_Click();
    void Command14_Click();
    void Command7_Click(int index);
    void Label1_DblClick(int index);
    void Label1_MouseDown(int index, int button);
    void Check10_Click();
    void Check10_MouseDown(int button);
    void Command4_Click();
    void Command8_Click();
    int list_CopyToClip(QTreeWidget* list, bool headers, int first, int last, bool all);
    static QString SpcCT(const QString& text, int length);
    bool check_xml(const QString& text);
    // The address box: a postal code found for an address goes to the zip box.
    void address_lookup(const QString& address);

    // --- navigation -----------------------------------------------------------
    void cmb_country_Click();
    void CboCountry_Click();
    void CboState_Click();
    void CboCounty_Click();
    void TypeOpt_Click(int index);
    void CboSystem_Click();
    void zipsearch();
    void ZipCodeTxt_KeyPress(int& key_ascii);
    void ResetControls();
    // The window as it is without a session: no expiry date but "Not
    // connected", no keep-alive, the selectors and views empty.
    void show_not_connected();
    void clear_lists();
    void clear_tags();
    void SearchLName();
    void Timer3_Timer();
    void Timer8_Timer();
    void Picture4_Click();
    void ZipCodeTxt_KeyDown(int& key_code);
    void Label2_Click(int index);
    void Label2_DblClick(int index);
    void CboSystem_Change();
    void CboCounty_Change();
    void CboSystem_Scroll();
    void TV1_NodeClick(QTreeWidgetItem* node);
    void ListView6_Click();
    void ListView6_ColumnClick(int column);
    void Command17_Click();
    void Command18_Click();
    void LV1_ColumnClick(int column);
    void search_tree();
    static QString pad_left(const QString& text, int width);
    static QString pad_right(const QString& text, int width);

    // --- views ------------------------------------------------------------------
    void ShowConv();
    void ShowAgency();
    void show_trs_details();
    void ShowCountyTrs();
    static QString lookup_fm(const QString& code);

    // --- selection and filters --------------------------------------------------
    void TV1_NodeCheck(QTreeWidgetItem* node);
    void tv2_NodeCheck(QTreeWidgetItem* node);
    void check_subtree(QTreeWidgetItem* node, bool state, bool top);
    void Timer4_Timer();
    void Command1_Click(int index);
    void check_service_filter();
    void Label13_DblClick(int index);
    void Check11_Click();
    void ser_check_Click(int index);
    void Combo1_Change();
    void Timer7_Timer();
    void Command15_Click(int index);
    void Command16_Click(int index);
    void Re_Click(int index);
    void Check12_Click(int index);
    void command10_Click();
    void Command3_Click(int index);
    void Command11_Click(int index);
    void command13_Click();
    void Check1_Click(int index);
    void Command5_Click();
    void Command28_Click();
    void Command24_Click();
    void Combo1_Click();
    void ImportBtn_Click(int index);
    void sync_listviews();

    // --- import -------------------------------------------------------------------
    void Command2_Click();
    static QString filter_sp(const QString& text);
    void create_systekst();
    void maak_detemp();
    void banknames96();
    void banknames1030();
    void create_site1030();
    // The converters of the other model codes (import_converters.h).
    void count_cc_500();
    void create_data500(bool& rebanded);
    void create_site500(int& site, int& copy, const QString& name);
    void build_groupienumbers250();
    void maak_detemp500();
    void maak_detemp83();
    void maak_detemp433();
    void create_site96();
    void create_data96();
    void maak_detemp330();
    void create_data330(int& system);
    void create_site330s(int system);
    void create_site330(int system, const QString& site);
    void create_data245(int& one_frequency_dmr);
    void create_site245(int site, const QString& name, bool rebanded, bool splinter);
    void maak_detemp245();
    void create_data396();
    void create_site396(int site, const QString& name, bool rebanded, bool splinter);
    void maak_detemp396();
    void Command20_Click();
    void maak_detemp250();
    void create_site250();
    void create_data250();

    // --- controls -----------------------------------------------------------------
    QMenuBar* menu_bar = nullptr;
    QAction* LoadMenuItem = nullptr;
    QAction* SaveMenuItem = nullptr;
    QAction* ViewMenuItem = nullptr;
    QAction* ExitMenuItem = nullptr;
    QAction* DBaseAddrMenuItem = nullptr;

    QLineEdit* UNameTxt = nullptr;
    QLineEdit* UPassTxt = nullptr;
    QPushButton* LogInBtn = nullptr;
    QFrame* Shape1 = nullptr;
    QWidget* Picture1 = nullptr; // the selector panel
    QComboBox* cmb_country = nullptr;
    QComboBox* CboCountry = nullptr;
    QComboBox* CboState = nullptr;
    QComboBox* CboCounty = nullptr;
    QComboBox* CboSystem = nullptr;
    QComboBox* cboTrunk = nullptr;
    QWidget* Picture4 = nullptr; // the catalogue type options 0..3
    ControlArray<QRadioButton> TypeOpt;
    QLineEdit* ZipCodeTxt = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* Command21 = nullptr;
    QLineEdit* Text2 = nullptr; // the address box
    QPushButton* Command19 = nullptr;
    ControlArray<QLabel> Label1;
    ControlArray<QLabel> Label2;
    ControlArray<QLabel> Label9;
    ControlArray<QLabel> Label10;
    ControlArray<QLabel> Label12;
    ControlArray<QLabel> Label13;
    ControlArray<QLabel> Label18;
    ControlArray<QLabel> Label21;
    ControlArray<QLabel> Label22;
    ControlArray<QLabel> Label23;
    ControlArray<QLabel> Label24;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* FrqChanLbl = nullptr;
    QLabel* SiteChnLbl = nullptr;
    QLabel* GrpIdLbl = nullptr;
    QLabel* lbl_status = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QWidget* status_bar = nullptr; // StatusBar1
    ControlArray<QWidget> Picture7;

    QTabWidget* SSTab1 = nullptr;
    ControlArray<QWidget> Picture6; // the tab pages
    QTreeWidget* TV1 = nullptr;
    QTreeWidget* tv2 = nullptr;
    ControlArray<QWidget> Picture5;
    ControlArray<QPushButton> Command1;
    QPushButton* Command14 = nullptr;
    ControlArray<QGroupBox> Frame8;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* Check11 = nullptr;
    QCheckBox* Check14 = nullptr;
    QCheckBox* Check15 = nullptr;
    QCheckBox* Check16 = nullptr;
    QCheckBox* Check17 = nullptr;
    QCheckBox* Check18 = nullptr;
    QCheckBox* Check19 = nullptr;
    QCheckBox* Check21 = nullptr;
    QCheckBox* Check22 = nullptr;
    ControlArray<QCheckBox> Check1;
    ControlArray<QCheckBox> Check4;
    ControlArray<QCheckBox> Check12;
    ControlArray<QCheckBox> Check13;
    ControlArray<QCheckBox> Check20;
    ControlArray<QCheckBox> check8;
    ControlArray<QCheckBox> ser_check;
    ControlArray<QLabel> svc_count;
    ControlArray<QPushButton> Command3;
    ControlArray<QPushButton> Command11;
    ControlArray<QPushButton> Command15;
    ControlArray<QPushButton> Command16;
    ControlArray<QPushButton> Re;
    ControlArray<QPushButton> Command7;
    ControlArray<QPushButton> ImportBtn;
    QPushButton* CompareBtn = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* command10 = nullptr;
    QPushButton* command13 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command28 = nullptr;
    QPushButton* Command24 = nullptr;
    ControlArray<QComboBox> Combo3;
    ControlArray<QComboBox> Combo4;
    ControlArray<QComboBox> Combo5;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QTreeWidget* LV1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QTreeWidget* ListView3 = nullptr;
    QTreeWidget* ListView4 = nullptr;
    QTreeWidget* ListView5 = nullptr;
    QTreeWidget* ListView6 = nullptr;
    QTreeWidget* ListView7 = nullptr;
    QTreeWidget* ListView8 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    ControlArray<QRadioButton> option2;
    QLineEdit* RichTextBox1 = nullptr;
    CommonDialog* CDialog = nullptr;
    QWidget* Frame6 = nullptr; // site options of another model code

    // The import panel.
    QGroupBox* Frame3 = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* Combo7 = nullptr;
    QLineEdit* Text9 = nullptr;
    QComboBox* Combo8 = nullptr;
    QGroupBox* Frame5 = nullptr;
    ControlArray<QRadioButton> option1;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text10 = nullptr;
    QComboBox* Combo1 = nullptr;
    ControlArray<QComboBox> Combo2;
    QWidget* Picture9 = nullptr;
    QWidget* Frame9 = nullptr;

    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer4 = nullptr;
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer6 = nullptr;
    platform::Timer* Timer7 = nullptr;
    platform::Timer* Timer8 = nullptr;

    // --- window variables -----------------------------------------------------
    bool in_form_load = false;
    bool logged_in = false;
    bool have_credentials = false;
    int connect_tries = 0;
    int catalogue_type = 0;
    bool trunk_by_sites = false;
    int bank_number_base = 0;
    int Agency = 0;
    bool conv_loaded = false;
    bool zip_found = false;
    int country_index = 0;
    int state_index = -1;
    int county_index = 0;
    int system_index = 0;
    int trunk_sid = 0;
    int test_sid = 0;
    bool rebanded_seen = false;
    // True while the StateWide choice lists the state's agencies.
    bool statewide_agencies = false;
    std::array<int, 38> service_seen{};
    int list_offset = 0;
    int target_bank = 0;
    QString system_text;
    std::array<QString, 21> group_names{};
    // The groups of the ticked frequencies, numbered 1..20 in list order:
    // [0][g] the number of ticked rows in group g, [1][g] its key (column 4
    // of ListView3), empty when slot g is free. Slot 0 is not used.
    std::array<std::array<QString, 21>, 2> group_table{};
    int site_channel_count = 0;
    int tree_system_number = -1;
    int control_channel_count = 0;
    // Counters behind FrqChanLbl, SiteChnLbl and GrpIdLbl, and the two
    // site-choice counters: nothing raises them in this product.
    int channel_count = 0;
    int site_channel_ticks = 0;
    int group_id_count = 0;
    int site_choice_count = 0;
    int site_choice_count2 = 0;
    int dragging = 0;
    int drag_x = 0;
    int drag_y = 0;
    // Frequencies the last Import could not place (bank full, past the last
    // bank).
    int import_dropped = 0;

    // True while a directory call is on its way (a command waits for it).
    bool fetching() const { return fetch_depth_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void build_login_and_selectors();
    void build_tabs();
    void build_tab_pages();
    void build_import_panel();
    void build_status_bar();
    void build_menus();
    void add_list_columns();
    void restore_settings();
    void save_settings();
    void set_hooks(bool on);
    // A combo's entry chosen without its handler; then the handler runs.
    void choose(QComboBox* combo, int index);
    void choose_type(int index);
    void fill_states(const QString& select_entry);
    void unselect_types();
    void set_combo_enabled(QComboBox* combo, bool on);
    void fill_bank_combo();
    void clear_record_ticks();
    // Notes a fetch whose reply failed (cut short, unreadable, no answer);
    // true for such a failure.
    bool note_fetch(bool ok);
    // Says the failure noted since the handler began, on the status line
    // and in a box, naming `what` was asked for; false when none was noted.
    bool say_fetch_failure(const QString& what);
    // The county box shows "Statewide" while no county is chosen (or not).
    void show_statewide(bool on);
    // The two rows of buttons under the trees and the tick counter: the
    // first row with room for the counter, the second under the second tree
    // when that is shown, else after the first.
    void place_tree_rows();
    // Builds the conventional or agency view from its categories.
    void build_frequency_view(bool agency);
    QString web_page(int index) const;
    void tick_node(QTreeWidgetItem* node, bool on);

    bool is_loaded_ = false;
    bool is_grp_loaded_ = false;
    int fetch_depth_ = 0;
    // The first reply failure of the fetches since the handler began (a
    // ModSOAP::CallFailure), 0 when none.
    int failed_fetch_ = 0;
    int setting_ticks_ = 0;
    friend class FetchGuard;
};

// Marks a window's fetch; a second one refuses while it runs.
class FetchGuard {
public:
    explicit FetchGuard(FrmImportRR* w) : w_(w) { ++w_->fetch_depth_; }
    ~FetchGuard() { --w_->fetch_depth_; }
    FetchGuard(const FetchGuard&) = delete;
    FetchGuard& operator=(const FetchGuard&) = delete;

private:
    FrmImportRR* w_;
};
