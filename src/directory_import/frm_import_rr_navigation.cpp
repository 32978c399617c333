// Catalogue navigation: country, state, county, the view options and the
// system or agency, the zip-code search and the tree search. Each step
// empties what lies below it, and the record it fetches, so that a failed
// fetch shows nothing of the previous choice.

#include "directory_import/frm_import_rr.h"

#include "core/model_state.h"
#include "core/service_tags.h"
#include "directory/call_cycle.h"
#include "directory/client_helpers.h"
#include "directory/directory_account.h"
#include "directory/directory_operations.h"
#include "directory/rr_tables.h"
#include "directory/trunk_records.h"
#include "directory_import/frm_import_rr_parts.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_helpers.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Drives the import form's catalogue controls, one level at a time: country, state, county, view
// option, then system or agency. Each handler empties the levels below it and the global record it
// is about to fetch. It then calls a ModSOAP fetch and fills the next combo from the fetched
// counts and lists. Combo changes made through choose() emit no signals, so each handler calls the
// next handler itself. A step clears failed_fetch_ before fetching, note_fetch keeps the first
// reportable failure, and say_fetch_failure reports it once the step ends. g_zip_selecting holds
// back the state and county handlers while zipsearch walks the combo rows.
const QString kSelectState = QStringLiteral(">>>  Select State <<<");
const QString kSelectCounty = QStringLiteral(">>>  Select  <<<");
const QString kSelectSystem = QStringLiteral("   >>> Select <<<");

// Gives a pointer only when index is inside both the declared count and the vector's real size,
// and nullptr otherwise. For example, with count 5, a vector of 3 and index 3, it gives nullptr
// rather than reading past the vector.
template <typename T> const T* entry(const std::vector<T>& list, int count, int index) {
    if (index < 0 || index >= count || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// A negative or too-large code yields an empty QString, so a system caption just gets an empty
// part; flavor_name below does the same with its own table.
QString type_name(int type) {
    return type >= 0 && type < static_cast<int>(g_trs_type_names.size())
               ? g_trs_type_names[static_cast<size_t>(type)]
               : QString();
}
QString flavor_name(int flavor) {
    return flavor >= 0 && flavor < static_cast<int>(g_trs_flavor_names.size())
               ? g_trs_flavor_names[static_cast<size_t>(flavor)]
               : QString();
}

} // namespace

// Text already at least width long comes back unchanged, never cut; shorter text gets spaces on
// the left, so "7" at width 3 becomes "  7".
QString FrmImportRR::pad_left(const QString& text, int width) {
    return text.size() >= width ? text : text.rightJustified(width, QLatin1Char(' '));
}

// Same as pad_left but pads on the right, so "7" at width 3 becomes "7  ".
QString FrmImportRR::pad_right(const QString& text, int width) {
    return text.size() >= width ? text : text.leftJustified(width, QLatin1Char(' '));
}

// Sets the row with the combo's signals blocked, so no connected slot reacts; callers that need
// the handler run it themselves, as fill_states does with CboState_Click.
void FrmImportRR::choose(QComboBox* combo, int index) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}

// A null or disabled option is left alone; otherwise the option is checked and TypeOpt_Click is
// run directly, so the view is rebuilt even if the option was already checked.
void FrmImportRR::choose_type(int index) {
    if (QRadioButton* option = TypeOpt[index]) {
        if (!option->isEnabled()) return;
        option->setChecked(true);
        TypeOpt_Click(index);
    }
}

// An exclusive QButtonGroup will not let its checked button be unchecked, so exclusivity is lifted
// around each uncheck and restored after, leaving all five options unchecked.
void FrmImportRR::unselect_types() {
    for (int i = 0; i < 5; ++i) {
        QRadioButton* option = TypeOpt[i];
        if (!option) continue;
        QButtonGroup* group = option->group();
        if (group) group->setExclusive(false);
        option->setChecked(false);
        if (group) group->setExclusive(true);
    }
}

// Enabled boxes get a white background; disabled ones fall back to the default style.
void FrmImportRR::set_combo_enabled(QComboBox* combo, bool on) {
    combo->setEnabled(on);
    combo->setStyleSheet(on ? QStringLiteral("QComboBox { background-color: white; }") : QString());
}

// Gives true only when the call failed and the last failure is one of the three reported kinds;
// successes and other failures give false and leave failed_fetch_ alone. Only the first such
// failure of a step is kept, because failed_fetch_ is written only while zero, so each step must
// zero it before fetching.
bool FrmImportRR::note_fetch(bool ok) {
    if (ok) return false;
    const ModSOAP::CallFailure failure = ModSOAP::last_call_failure();
    if (failure != ModSOAP::CallFailure::CutShort && failure != ModSOAP::CallFailure::Unreadable &&
        failure != ModSOAP::CallFailure::NoReply)
        return false;
    if (failed_fetch_ == 0) failed_fetch_ = static_cast<int>(failure);
    return true;
}

// failed_fetch_ is read and then zeroed, so each failure is reported once. A reported kind fills
// %1 with what in both the status line and an exclamation box and gives true, which callers use to
// stop before filling the next level; any other value gives false and shows nothing.
bool FrmImportRR::say_fetch_failure(const QString& what) {
    const auto failure = static_cast<ModSOAP::CallFailure>(failed_fetch_);
    failed_fetch_ = 0;
    QString status, text;
    switch (failure) {
    case ModSOAP::CallFailure::CutShort:
        status = QStringLiteral("Error: the reply for %1 was cut short.");
        text = QStringLiteral("The directory's reply for %1 was cut short, so nothing of it was "
                              "read.\r\nChoose it again to retry.");
        break;
    case ModSOAP::CallFailure::Unreadable:
        status = QStringLiteral("Error: the reply for %1 could not be read.");
        text = QStringLiteral("The directory's reply for %1 could not be read, so nothing of it "
                              "was read.\r\nChoose it again to retry.");
        break;
    case ModSOAP::CallFailure::NoReply:
        status = QStringLiteral("Error: no reply for %1.");
        text = QStringLiteral("The directory did not reply for %1, so nothing of it was read.\r\n"
                              "Check the connection and choose it again.");
        break;
    default:
        return false;
    }
    set_status(status.arg(what));
    platform::msgbox(text.arg(what), platform::kMsgExclamation);
    return true;
}

void FrmImportRR::show_statewide(bool on) {
    // A Qt placeholder shows only while the combo has no current item, which is how Timer8_Timer
    // makes "Statewide" appear after clearing the county choice.
    CboCounty->setPlaceholderText(on ? QStringLiteral("Statewide") : QString());
}

// Empties the views and their counters, as every step does.
static void empty_views(FrmImportRR& w) {
    w.TV1->clear();
    w.tv2->clear();
    w.clear_lists();
    w.Text1->clear();
    w.ProgressBar2->setValue(0);
    w.Label3->setText(QStringLiteral("0 / 0"));
    w.rebanded_seen = false;
    // The service tallies are zeroed in place, keeping the array's size.
    w.service_seen.fill(0);
}

// The states of g_state_list after a select entry; the select entry chosen.
void FrmImportRR::fill_states(const QString& select_entry) {
    // The select entry carries data -1 and each state carries its index in g_state_list, so
    // CboState_Click maps a row to its state through the item data, not through the row number.
    CboState->addItem(select_entry, -1);
    for (int i = 0; i < g_state_count && i < static_cast<int>(g_state_list.size()); ++i)
        CboState->addItem(g_state_list[static_cast<size_t>(i)].code + QStringLiteral(" / ") +
                              g_state_list[static_cast<size_t>(i)].name,
                          i);
    set_combo_enabled(CboState, true);
    // Row 0 is chosen silently and the handler is run by hand; with data -1 it only resets the
    // options and enables option 3 before stopping.
    choose(CboState, 0);
    CboState_Click();
}

void FrmImportRR::cmb_country_Click() {
    // conv_loaded is cleared before the in_form_load check, so it is reset even while the form
    // loads.
    conv_loaded = false;
    if (in_form_load) return;
    Command2->setEnabled(true);
    Picture1->setFocus();
    // Row 1 alone shows the zip-code box, its label and option 4.
    const bool usa = cmb_country->currentIndex() == 1;
    Label1[28]->setVisible(usa);
    ZipCodeTxt->setVisible(usa);
    TypeOpt[4]->setVisible(usa);
    // Row 0, or no row, stops here before anything is fetched or cleared.
    if (cmb_country->currentIndex() <= 0) return;
    FetchGuard guard(this);
    CboState->clear();
    set_status(QStringLiteral("Reading States for Country ") + cmb_country->currentText());
    // The state list is emptied before getCountryInfo, so a failed or empty reply leaves the count
    // at zero and the handler stops without filling CboState.
    g_state_count = 0;
    g_state_list.clear();
    failed_fetch_ = 0;
    {
        // The wait cursor lives in its own block, so it is gone before any failure message box
        // appears.
        platform::WaitCursor busy;
        note_fetch(ModSOAP::getCountryInfo(cmb_country->currentData().toInt()));
    }
    if (say_fetch_failure(QStringLiteral("the country ") + cmb_country->currentText())) return;
    if (g_state_count == 0) return;
    set_status(QStringLiteral("Please select State."));
    fill_states(kSelectState);
    // After an earlier zip search found a state, the state whose id matches g_zipcode_info.stid is
    // selected and fetched; the loop starts at row 1 to skip the select entry.
    if (cmb_country->currentText().compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0 &&
        zip_found) {
        for (int i = 1; i < CboState->count(); ++i) {
            const CatalogueEntry* state =
                entry(g_state_list, g_state_count, CboState->itemData(i).toInt());
            if (state && state->id == g_zipcode_info.stid) {
                choose(CboState, i);
                CboState_Click();
                break;
            }
        }
    }
}

void FrmImportRR::CboCountry_Click() {
    conv_loaded = false;
    country_index = CboCountry->currentIndex();
    CboCountry->setToolTip(CboCountry->currentText());
    // Row 0 is a header, so row n names g_country_list entry n - 1. This path keeps no failure
    // record: a failed fetch just leaves the state count at zero and stops.
    if (country_index <= 0) return;
    FetchGuard guard(this);
    for (QComboBox* box : {CboState, CboCounty, CboSystem}) {
        box->clear();
        set_combo_enabled(box, false);
    }
    g_state_count = 0;
    g_state_list.clear();
    const CatalogueEntry* country = entry(g_country_list, g_country_count, country_index - 1);
    {
        platform::WaitCursor busy;
        if (country) ModSOAP::getCountryInfo(country->id);
    }
    if (g_state_count == 0) return;
    fill_states(kSelectCounty);
}

void FrmImportRR::CboState_Click() {
    // Returns at once while zipsearch walks the rows, so the walk fetches nothing.
    if (g_zip_selecting) return;
    // 2.
    state_index = -1;
    for (int i = 0; i < 5; ++i)
        TypeOpt[i]->setEnabled(false);
    unselect_types();
    // Lets the disabled and unchecked options repaint before the slower fetch below.
    platform::do_events();
    conv_loaded = false;
    Command2->setEnabled(true);
    Picture1->setFocus();
    // The select entry's data of -1 makes state_index negative, so the handler stops before the
    // FetchGuard with only option 3 enabled, since that option's list needs no state.
    state_index = CboState->currentIndex() >= 0 ? CboState->currentData().toInt() : -1;
    if (CboState->currentIndex() == 0) TypeOpt[3]->setEnabled(true);
    CboState->setToolTip(CboState->currentText());
    if (state_index < 0) return;
    FetchGuard guard(this);
    // 3.
    set_status(QStringLiteral("Wait retrieving data from database.."));
    platform::WaitCursor busy;
    // Agency tells CboSystem_Click which agency list its index points into: 1 is the state list
    // and 2 the county list; TypeOpt_Click also sets 3 and 0.
    Agency = 1;
    CboCounty->clear();
    show_statewide(false);
    CboSystem->clear();
    cboTrunk->clear();
    empty_views(*this);
    Label18[0]->setText(QStringLiteral("---"));
    Label18[1]->setText(QStringLiteral("---"));
    set_combo_enabled(CboSystem, false);
    clear_tags();
    // 4. The record is emptied first: a failed fetch shows nothing old.
    g_state_info = StateInfo();
    failed_fetch_ = 0;
    if (const CatalogueEntry* state = entry(g_state_list, g_state_count, state_index))
        note_fetch(ModSOAP::getStateInfo(*state));
    if (say_fetch_failure(QStringLiteral("the state ") + CboState->currentText())) return;
    // 5.
    if (g_state_info.county_count > 0) {
        // County rows carry index + 1, so data 0 never names a county; the first county has data 1
        // and CboCounty_Click reads it as counties[0].
        CboCounty->addItem(kSelectCounty, -1);
        for (int i = 0;
             i < g_state_info.county_count && i < static_cast<int>(g_state_info.counties.size());
             ++i)
            CboCounty->addItem(g_state_info.counties[static_cast<size_t>(i)].countyName, i + 1);
        set_status(QStringLiteral("Please select County or Agency:"));
        set_combo_enabled(CboCounty, true);
        choose(CboCounty, 0);
        // Running the county handler on row 0 clears the county captions and options; it stops
        // before fetching because its data is -1.
        CboCounty_Click();
    }
    // 6.
    TypeOpt[0]->setEnabled(g_state_info.system_count > 0);
    TypeOpt[2]->setEnabled(g_state_info.agency_count > 0);
    TypeOpt[4]->setEnabled(g_state_info.system_count > 0);
    // 7.
    if (TypeOpt[2]->isEnabled())
        choose_type(2);
    else if (TypeOpt[0]->isEnabled())
        choose_type(0);
}

void FrmImportRR::CboCounty_Click() {
    if (g_zip_selecting) return;
    show_statewide(false);
    // 2.
    for (int i = 0; i < 3; ++i)
        TypeOpt[i]->setEnabled(false);
    unselect_types();
    platform::do_events();
    conv_loaded = false;
    Label19->hide();
    for (int i = 0; i < 3; ++i)
        Label10[i]->clear();
    // The update captions beside the boxes are the fetched county's.
    for (int i = 0; i < 3; ++i)
        Label18[i]->setText(QStringLiteral("---"));
    Picture1->setFocus();
    Command7[3]->setEnabled(false);
    // 3.
    if (CboCounty->currentIndex() == 0) TypeOpt[2]->setEnabled(g_state_info.agency_count > 0);
    if (CboCounty->currentIndex() > 0) Command7[3]->setEnabled(true);
    Command2->setEnabled(true);
    // Row 0 gives -1 and no current item gives 0; both stop before the fetch.
    county_index = CboCounty->currentIndex() >= 0 ? CboCounty->currentData().toInt() : 0;
    CboCounty->setToolTip(CboCounty->currentText());
    if (county_index <= 0) return;
    FetchGuard guard(this);
    // 4.
    set_status(QStringLiteral("Wait retrieving data from database..."));
    platform::WaitCursor busy;
    Agency = 2;
    unselect_types();
    CboSystem->clear();
    empty_views(*this);
    set_combo_enabled(CboSystem, false);
    platform::do_events();
    // 5.
    g_county_info = CountyInfo();
    failed_fetch_ = 0;
    if (county_index - 1 < g_state_info.county_count &&
        county_index - 1 < static_cast<int>(g_state_info.counties.size()))
        note_fetch(
            ModSOAP::getCountyInfo(g_state_info.counties[static_cast<size_t>(county_index - 1)]));
    // 6.
    Label17->setText(g_county_info.lastUpdated);
    CboSystem->addItem(kSelectCounty, -1);
    set_status(QStringLiteral("Wait retrieving data from database...."));
    TypeOpt[0]->setEnabled(g_county_info.system_count > 0);
    TypeOpt[1]->setEnabled(g_county_info.category_count > 0);
    TypeOpt[2]->setEnabled(g_county_info.agency_count > 0);
    // 7.
    if (CboCounty->currentText() == QLatin1String("Statewide")) {
        TypeOpt[2]->setEnabled(g_state_info.agency_count > 0);
        if (TypeOpt[2]->isEnabled()) {
            Agency = 1;
            for (int i = 0; i < g_state_info.agency_count &&
                            i < static_cast<int>(g_state_info.agencies.size());
                 ++i)
                CboSystem->addItem(g_state_info.agencies[static_cast<size_t>(i)].aName, i);
        }
    }
    // 8.
    Label10[0]->setText(platform::num_text(g_county_info.lat));
    Label10[1]->setText(platform::num_text(g_county_info.lon));
    // A zero range is shown as 25; any other range is shown as fetched.
    Label10[2]->setText(g_county_info.range == 0 ? QStringLiteral("25")
                                                 : platform::num_text(g_county_info.range));
    // 9. A failed reply does not pass for a county without data.
    if (!say_fetch_failure(QStringLiteral("the county ") + CboCounty->currentText()))
        set_status(QStringLiteral("Done"));
}

// Clears every tick and ticked count on sites, frequencies, talkgroup categories, talkgroups and
// county categories, so a newly chosen view starts with nothing selected.
void FrmImportRR::clear_record_ticks() {
    for (TrsSite& site : g_trs_sites) {
        site.frequencies_ticked = site.categories_ticked = false;
        for (SiteFrequency& f : site.frequencies)
            f.checked = false;
    }
    for (TalkgroupCategory& c : g_talkgroup_cats) {
        c.checked = false;
        c.checked_talkgroup_count = 0;
        for (Talkgroup& t : c.talkgroups)
            t.checked = false;
    }
    for (Category& c : g_county_info.categories) {
        c.checked = false;
        c.checked_frequency_count = 0;
        for (SubCategory& s : c.subcats) {
            s.checked = false;
            s.checked_frequency_count = 0;
            for (FrequencyEntry& f : s.frequencies)
                f.checked = false;
        }
    }
}

void FrmImportRR::TypeOpt_Click(int index) {
    // 1.
    Combo1->hide();
    Label9[5]->hide();
    Text9->hide();
    Label19->hide();
    TV1->resize(SSTab1->width() - platform::twips_to_px(100), TV1->height());
    tv2->hide();
    Check22->hide();
    for (int i : {2, 3, 6, 7, 8})
        Command1[i]->hide();
    place_tree_rows();
    // 2.
    if (!TypeOpt[index] || !TypeOpt[index]->isChecked()) return;
    FetchGuard guard(this);
    // 3.
    platform::do_events();
    clear_record_ticks();
    channel_count = 0;
    FrqChanLbl->setText(QStringLiteral("0"));
    // CboSystem_Click reads catalogue_type to decide what to fetch for the chosen row.
    catalogue_type = index;
    // 4.
    Frame1->setVisible(index == 0);
    Frame2->setVisible(index != 0);
    // 5.
    CboSystem->clear();
    set_combo_enabled(CboSystem, false);
    // Option 1 leaves CboSystem empty and disabled. Other options put the select entry, data -1,
    // at row 0, and entries added after it carry their list index i.
    if (index != 1) {
        set_combo_enabled(CboSystem, true);
        CboSystem->addItem(kSelectSystem, -1);
        choose(CboSystem, 0);
    }
    if (g_model_code == 0) Frame5->hide();
    Picture5[1]->show();
    const bool county_chosen = CboCounty->currentIndex() > 0;
    switch (index) {
    case 0: { // 6.
        if (g_model_code == 96) Combo1->show();
        tv2->show();
        if (trunk_by_sites) {
            tv2->hide();
            Picture5[1]->hide();
        }
        // Each tree gets half the tab width less 200 twips, and tv2 starts 50 twips past TV1's
        // end. For example, with a 1000-pixel tab and 200 twips taken as 20 pixels, each tree is
        // 490 wide.
        const int half = (SSTab1->width() - platform::twips_to_px(200)) / 2;
        TV1->resize(half, TV1->height());
        tv2->setGeometry(TV1->x() + half + platform::twips_to_px(50), tv2->y(), half,
                         tv2->height());
        place_tree_rows();
        for (int i : {2, 3, 6, 7, 8})
            Command1[i]->show();
        // County systems also show their flavor in the caption; state systems do not. The item
        // data is the index in the list used, and CboSystem_Click chooses that list by its own
        // county test.
        if (county_chosen) {
            for (int i = 0; i < g_county_info.system_count &&
                            i < static_cast<int>(g_county_info.systems.size());
                 ++i) {
                const TrsSummary& s = g_county_info.systems[static_cast<size_t>(i)];
                CboSystem->addItem(s.sName + QStringLiteral(" / ") + type_name(s.sType) +
                                       QStringLiteral(" / ") + flavor_name(s.sFlavor) +
                                       QStringLiteral(" /Updated: ") +
                                       import_parts::short_date(s.lastUpdated),
                                   i);
            }
        } else {
            for (int i = 0;
                 i < g_state_info.system_count && i < static_cast<int>(g_state_info.systems.size());
                 ++i) {
                const TrsSummary& s = g_state_info.systems[static_cast<size_t>(i)];
                CboSystem->addItem(s.sName + QStringLiteral(" / ") + type_name(s.sType) +
                                       QStringLiteral(" /Updated: ") +
                                       import_parts::short_date(s.lastUpdated),
                                   i);
            }
        }
        for (int i = 0; i <= 9; ++i)
            Label2[i]->clear();
        Label1[6]->setText(QStringLiteral("Trunk Systems:"));
        break;
    }
    case 1: // 7.
        if (g_model_code == 96) {
            Label9[5]->show();
            Text9->show();
        }
        platform::do_events();
        Agency = 3;
        channel_count = 0;
        Label1[6]->setText(QStringLiteral("Agency:"));
        FrqChanLbl->setText(QStringLiteral("0"));
        // Zeroed before ShowConv, so say_fetch_failure reports only a failure noted while it runs.
        failed_fetch_ = 0;
        ShowConv();
        say_fetch_failure(QStringLiteral("the frequencies of ") + CboCounty->currentText());
        Command1[8]->show();
        break;
    case 2: // 8.
        if (g_model_code == 96) {
            Label9[5]->show();
            Text9->show();
        }
        Label1[6]->setText(QStringLiteral("Agency:"));
        // statewide_agencies forces the state list; it is set only inside Timer8_Timer. Otherwise
        // the county list is used only for a real county row whose text is not "Statewide".
        if (!statewide_agencies && CboCounty->currentText() != QLatin1String("Statewide") &&
            county_chosen) {
            Agency = 2;
            for (int i = 0; i < g_county_info.agency_count &&
                            i < static_cast<int>(g_county_info.agencies.size());
                 ++i)
                CboSystem->addItem(g_county_info.agencies[static_cast<size_t>(i)].aName, i);
        } else {
            Agency = 1;
            for (int i = 0; i < g_state_info.agency_count &&
                            i < static_cast<int>(g_state_info.agencies.size());
                 ++i)
                CboSystem->addItem(g_state_info.agencies[static_cast<size_t>(i)].aName, i);
        }
        break;
    case 3: // 9.
        Label1[6]->setText(QStringLiteral("Agency:"));
        // Agency 0 marks the country-wide list, which CboSystem_Click reads for option 3 whatever
        // Agency holds.
        Agency = 0;
        for (int i = 0;
             i < g_country_agency_count && i < static_cast<int>(g_country_agency_list.size()); ++i)
            CboSystem->addItem(g_country_agency_list[static_cast<size_t>(i)].name, i);
        break;
    case 4: // 10.
        // Option 4 only makes the county box editable, showing "Statewide", and starts Timer8,
        // which finishes the switch after this handler returns.
        CboCounty->setEditable(true);
        CboCounty->setEditText(QStringLiteral("Statewide"));
        Timer8->setEnabled(true);
        break;
    default:
        break;
    }
    // 11.
    if (CboSystem->isEnabled() && CboSystem->count() > 0) {
        choose(CboSystem, 0);
        CboSystem_Click();
    }
    if (ListView7->topLevelItemCount() > 0 && (g_model_code == 396 || g_model_code == 245))
        Check22->show();
}

void FrmImportRR::Timer8_Timer() {
    // Disables itself first, so each start of Timer8 acts once.
    Timer8->setEnabled(false);
    // Turning the editing off would bring a chosen county's name back in
    // place of "Statewide": no county is chosen now, and the box says so.
    statewide_agencies = true;
    CboCounty->setEditable(false);
    choose(CboCounty, -1);
    show_statewide(true);
    county_index = 0;
    Command7[3]->setEnabled(false);
    TypeOpt[2]->setEnabled(true);
    choose_type(2);
    statewide_agencies = false;
}

void FrmImportRR::CboSystem_Click() {
    // 1.
    Command7[6]->setEnabled(CboSystem->currentIndex() > 0);
    // Command7[6] is enabled only for a real row, past the select entry. An emptied box, index -1,
    // returns before the guard and leaves the views untouched.
    if (CboSystem->currentIndex() < 0) return;
    // 2.
    FetchGuard guard(this);
    Picture1->setFocus();
    platform::do_events();
    CboSystem->setToolTip(CboSystem->currentText());
    Command2->setEnabled(true);
    // The select entry's data of -1 gives 0, so no fetch is made, but the views are still emptied
    // and the status ends as "Done". The first listed item gives 1 and reads entry 0.
    system_index = CboSystem->currentData().toInt() + 1;
    empty_views(*this);
    Label18[2]->setText(QStringLiteral("---"));
    // 3.
    failed_fetch_ = 0;
    if (system_index > 0) {
        platform::WaitCursor busy;
        set_status(QStringLiteral("Wait retrieving data from database....."));
        const bool county_chosen =
            CboCounty->currentIndex() > 0 && CboCounty->currentText() != QLatin1String("Statewide");
        if (catalogue_type == 0) {
            site_channel_ticks = group_id_count = 0;
            SiteChnLbl->setText(QStringLiteral("0"));
            GrpIdLbl->setText(QStringLiteral("0"));
            site_choice_count = site_choice_count2 = 0;
            const TrsSummary* system =
                county_chosen
                    ? entry(g_county_info.systems, g_county_info.system_count, system_index - 1)
                    : entry(g_state_info.systems, g_state_info.system_count, system_index - 1);
            // All trunk globals are emptied before the three fetches, so a system not found or a
            // failed fetch shows an empty system. Each result passes through note_fetch, so only
            // the first failure is kept, and both display calls run either way.
            g_trs_sites.clear();
            g_trs_site_count = 0;
            g_trs_details = TrsDetails();
            g_talkgroup_cats.clear();
            g_talkgroup_cat_count = 0;
            if (system) {
                trunk_sid = system->sid;
                note_fetch(ModSOAP::getTrsSites(trunk_sid));
                note_fetch(ModSOAP::getTrsDetails(trunk_sid));
                note_fetch(ModSOAP::getTrsTalkgroupCats(trunk_sid));
            }
            show_trs_details();
            platform::do_events();
            ShowCountyTrs();
        } else if (catalogue_type == 1) {
            // The frequency view fetches nothing here; TypeOpt_Click already loaded it through
            // ShowConv.
            channel_count = 0;
            FrqChanLbl->setText(QStringLiteral("0"));
            Agency = 3;
        } else if (catalogue_type == 2 || catalogue_type == 3) {
            channel_count = 0;
            FrqChanLbl->setText(QStringLiteral("0"));
            // -1 means no agency was found, and then nothing is fetched. Option 3 reads the
            // country list, Agency 1 the state list, and any other Agency the county list. The
            // agency record is emptied first, and ShowAgency runs either way.
            qint32 aid = -1;
            if (catalogue_type == 3) {
                if (const CatalogueEntry* a =
                        entry(g_country_agency_list, g_country_agency_count, system_index - 1))
                    aid = a->id;
            } else if (Agency == 1) {
                if (const AgencySummary* a =
                        entry(g_state_info.agencies, g_state_info.agency_count, system_index - 1))
                    aid = a->aid;
            } else if (const AgencySummary* a = entry(
                           g_county_info.agencies, g_county_info.agency_count, system_index - 1)) {
                aid = a->aid;
            }
            g_agency_info = AgencyInfo();
            if (aid >= 0) note_fetch(ModSOAP::getAgencyInfo(aid));
            ShowAgency();
        }
    }
    // 4.
    const QString chosen = CboSystem->currentText().section(QStringLiteral(" / "), 0, 0);
    if (!say_fetch_failure((catalogue_type == 0 ? QStringLiteral("the trunked system ")
                                                : QStringLiteral("the agency ")) +
                           chosen))
        set_status(QStringLiteral("Done"));
}

void FrmImportRR::zipsearch() {
    // Stops if a fetch is already running, before anything is changed.
    if (fetching()) return;
    FetchGuard guard(this);
    // 1.
    g_directory_account.zip_code = ZipCodeTxt->text();
    g_zip_code_text = ZipCodeTxt->text();
    // The zip record is emptied before the lookup, so a failed lookup leaves stid at 0 and counts
    // as not found.
    g_zipcode_info = ZipcodeInfo();
    ModSOAP::getZipcodeInfo(platform::val_int(ZipCodeTxt->text()));
    // 2.
    Label2[13]->setText(g_zipcode_info.lat);
    Label2[14]->setText(g_zipcode_info.lon);
    Label2[17]->setText(QString::number(g_zipcode_info.ctid));
    Label2[18]->setText(QString::number(g_zipcode_info.stid));
    // A zip is taken as found only when it gives a nonzero state id; otherwise the box is cleared.
    zip_found = g_zipcode_info.stid != 0;
    if (!zip_found) {
        ZipCodeTxt->clear();
        return;
    }
    // 3.
    if (g_state_count == 0) {
        if (g_country_count == 0) return;
        CboCountry->setCurrentText(QStringLiteral("United States"));
        platform::do_events();
        if (g_state_count == 0) return;
    }
    // 4.
    Label2[15]->setText(g_zipcode_info.city);
    // The flag makes the state and county handlers return while rows are walked. If no state
    // matches, CboState is left on the last row visited.
    g_zip_selecting = true;
    int state_at = -1;
    for (int i = 1; i < CboState->count(); ++i) {
        choose(CboState, i);
        const CatalogueEntry* s = entry(g_state_list, g_state_count, CboState->itemData(i).toInt());
        if (s && s->id == g_zipcode_info.stid) {
            state_at = i;
            break;
        }
    }
    if (state_at >= 0) {
        // 5.
        g_zip_selecting = false;
        CboState_Click();
        platform::do_events();
        g_zip_selecting = true;
        for (int i = 1; i < CboCounty->count(); ++i) {
            const int index = CboCounty->itemData(i).toInt() - 1;
            if (index >= 0 && index < static_cast<int>(g_state_info.counties.size()) &&
                g_state_info.counties[static_cast<size_t>(index)].ctid == g_zipcode_info.ctid) {
                choose(CboCounty, i);
                g_zip_selecting = false;
                CboCounty_Click();
                break;
            }
        }
    } else {
        // 6.
        platform::do_events();
        // With no matching state, the county box is made editable and shows the county's name
        // looked up by ctid.
        CboCounty->setEditable(true);
        CboCounty->setEditText(ModSOAP::county_name_by_id(g_zipcode_info.ctid));
    }
    // 7.
    g_zip_selecting = false;
}

void FrmImportRR::ZipCodeTxt_KeyPress(int& key_ascii) {
    // Backspace and digits pass through. Enter is swallowed, clears zip_found and starts a search
    // only when logged in. Any other key is dropped by zeroing it.
    if (key_ascii == 8 || (key_ascii >= '0' && key_ascii <= '9')) return;
    if (key_ascii == 13) {
        key_ascii = 0;
        zip_found = false;
        if (logged_in) zipsearch();
        return;
    }
    key_ascii = 0;
}

void FrmImportRR::ResetControls() {
    country_index = 0;
    // Only options 0 to 2 are disabled here; show_not_connected also disables 3 and 4.
    for (int i = 0; i < 3; ++i)
        TypeOpt[i]->setEnabled(false);
    unselect_types();
    for (QComboBox* box : {CboCountry, CboState, CboCounty, CboSystem}) {
        box->clear();
        set_combo_enabled(box, false);
        box->setToolTip(QString());
    }
    show_statewide(false);
    for (int i = 0; i <= 15; ++i)
        if (QLabel* l = Label2[i]) l->clear();
    LV1->clear();
    empty_views(*this);
    g_county_info = CountyInfo();
    g_county_info.countyHeader = QStringLiteral("0");
}

void FrmImportRR::show_not_connected() {
    logged_in = false;
    // Both timers are stopped before the reset, so a pending Timer8 cannot pick statewide agencies
    // afterwards.
    Timer6->setEnabled(false);
    Timer8->setEnabled(false);
    CboCounty->setEditable(false);
    ResetControls();
    cboTrunk->clear();
    for (int i = 3; i < 5; ++i)
        TypeOpt[i]->setEnabled(false);
    for (int i = 0; i < 3; ++i)
        Label18[i]->setText(QStringLiteral("---"));
    g_state_count = 0;
    g_state_list.clear();
    g_state_info = StateInfo();
    Label2[12]->setText(QStringLiteral("Not connected"));
}

void FrmImportRR::clear_lists() {
    // Sorting is turned off before clearing and left off, so rows added later keep their insertion
    // order.
    ListView1->setSortingEnabled(false);
    ListView3->setSortingEnabled(false);
    for (QTreeWidget* list :
         {ListView1, ListView2, ListView3, ListView4, ListView5, ListView6, ListView7, ListView8})
        list->clear();
    List1->clear();
    List2->clear();
    clear_tags();
}

void FrmImportRR::clear_tags() {
    // Puts back the names of tags 1 to 37 on their buttons and checkboxes; empty names and missing
    // widgets are skipped. The name table must hold at least 38 entries.
    for (int id = 1; id <= 37; ++id) {
        const QString& name = g_service_tag_names[static_cast<size_t>(id)];
        if (name.isEmpty()) continue;
        if (QPushButton* b = Command3[id]) b->setText(name);
        if (QCheckBox* c = ser_check[id]) c->setText(name);
    }
}

void FrmImportRR::SearchLName() {
    const QString text = txtSearch ? txtSearch->text() : QString();
    platform::msgbox(text);
    if (text.isEmpty()) return;
    // Searches the nodes in the order tree_nodes gives them; the first node whose text contains
    // the search text, ignoring case, is selected. A node with children is expanded and its first
    // child selected instead. An empty search text stops before searching.
    for (QTreeWidgetItem* node : platform::tree_nodes(TV1)) {
        if (!node->text(0).contains(text, Qt::CaseInsensitive)) continue;
        platform::beep();
        QTreeWidgetItem* chosen = node;
        if (node->childCount() > 0) {
            node->setExpanded(true);
            chosen = node->child(0);
        }
        TV1->setCurrentItem(chosen);
        TV1->scrollToItem(chosen);
        return;
    }
    platform::msgbox(QStringLiteral("String not found"));
}

void FrmImportRR::Timer3_Timer() {
    // Does nothing while Shape1 is visible. Each tick moves test_sid up by one and fetches that
    // system's sites, details and talkgroups; none of these results goes through note_fetch, so
    // failures are not reported.
    if (Shape1->isVisible()) return;
    FetchGuard guard(this);
    empty_views(*this);
    platform::WaitCursor busy;
    set_status(QStringLiteral("Wait retrieving data from database."));
    site_channel_ticks = group_id_count = 0;
    SiteChnLbl->setText(QStringLiteral("0"));
    GrpIdLbl->setText(QStringLiteral("0"));
    site_choice_count = site_choice_count2 = 0;
    ++test_sid;
    g_trs_sites.clear();
    g_trs_site_count = 0;
    g_trs_details = TrsDetails();
    g_talkgroup_cats.clear();
    g_talkgroup_cat_count = 0;
    ModSOAP::getTrsSites(test_sid);
    ModSOAP::getTrsDetails(test_sid);
    ModSOAP::getTrsTalkgroupCats(test_sid);
    show_trs_details();
    platform::do_events();
    ShowCountyTrs();
}

void FrmImportRR::Picture4_Click() {
    TypeOpt[3]->setEnabled(true);
}

void FrmImportRR::ZipCodeTxt_KeyDown(int& key_code) {
    // Arrows, Delete and the C and V of copy and paste; the digits, backspace
    // and Enter reach the key filter.
    const bool digit = (key_code >= 48 && key_code <= 57) || (key_code >= 96 && key_code <= 105);
    if (key_code == 37 || key_code == 39 || key_code == 46 || key_code == 67 || key_code == 86 ||
        key_code == 8 || key_code == 13 || digit)
        return;
    key_code = 0;
}

void FrmImportRR::Label2_Click(int index) {
    // Only label 15 reacts, and only after a zip search found a state; it switches the country to
    // United States if needed, then shows the zip's county name in the editable county box.
    if (index != 15 || !zip_found) return;
    if (CboCountry->currentText() != QLatin1String("United States")) {
        CboCountry->setCurrentText(QStringLiteral("United States"));
        platform::do_events();
    }
    if (g_state_count == 0) CboCountry->setCurrentText(QStringLiteral("United States"));
    CboCounty->setEditable(true);
    CboCounty->setEditText(ModSOAP::county_name_by_id(g_zipcode_info.ctid));
}

void FrmImportRR::Label2_DblClick(int) {}

void FrmImportRR::CboSystem_Change() {
    CboSystem->setToolTip(CboSystem->currentText());
}

void FrmImportRR::CboCounty_Change() {
    CboCounty->setToolTip(CboCounty->currentText());
}

void FrmImportRR::CboSystem_Scroll() {
    setFocus();
}

void FrmImportRR::TV1_NodeClick(QTreeWidgetItem*) {}

void FrmImportRR::ListView6_Click() {
    // Clicking the list hides column 6 by giving it zero width; Command17_Click shows it again at
    // 10 twips.
    ListView6->setColumnWidth(6, 0);
}

void FrmImportRR::ListView6_ColumnClick(int column) {
    // Only a "Last Updated" header sorts, and it always sorts column 6. The "descending" property
    // stores the direction: while it is unset it reads false, so the first click sorts descending
    // and stores true, and the next click sorts ascending and stores false.
    const QString caption = ListView6->headerItem()->text(column);
    if (caption != QLatin1String("Last Updated") && caption != QLatin1String("Last Updated:"))
        return;
    platform::beep();
    const Qt::SortOrder order =
        ListView6->property("descending").toBool() ? Qt::AscendingOrder : Qt::DescendingOrder;
    ListView6->setProperty("descending", order == Qt::DescendingOrder);
    ListView6->sortItems(6, order);
}

void FrmImportRR::Command17_Click() {
    ListView6->sortItems(6, Qt::DescendingOrder);
    ListView6->setColumnWidth(6, platform::twips_to_px(10));
}

void FrmImportRR::Command18_Click() {
    listviewmod::check_item(ListView6, QStringLiteral("cvfr-c2s1d45"));
}

void FrmImportRR::LV1_ColumnClick(int) {}

void FrmImportRR::search_tree() {}
