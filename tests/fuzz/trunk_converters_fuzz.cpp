// libFuzzer target of the trunk import of models 96, 160 and 300: the import
// window's lists and labels are built from the input and the import runs on
// the main window started as model 300. Nothing may crash, hang, leak, add
// rows to a bank's grids or touch another bank's band plan. (Model 0's trunk
// imports run in directory_converters_fuzz.)
//
// Input: the first byte picks the type, the model code and the options; then
// lines of tab-separated fields, the first naming the list:
//   S freq lcn use            a site frequency (ListView2)
//   T id descr alpha cat alt  a talkgroup (ListView1)
//   B base offset spacing     a band-plan entry (labels and g_trs_details)
//   F c0 .. c7                fleet-map codes (Label24)
// A line starting with "-" is added unticked.

#include "core/model_state.h"
#include "core/reference_tables.h"
#include "directory/trunk_records.h"
#include "directory_converters/trunk96_import.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "mainwindow/model_catalogue.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>

namespace {

frm_editor* g_form = nullptr;
FrmImportRR* g_window = nullptr;

QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& columns, bool ticked) {
    auto* item = new QTreeWidgetItem(list);
    for (int c = 0; c < columns.size() && c < 12; ++c)
        item->setText(c, columns[c].left(2000));
    item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void clear_bank(int bank) {
    for (FlexGrid* g : {g_form->convgrid[bank], g_form->trunkgrid[bank]})
        if (g)
            for (int r = 1; r < g->Rows(); ++r)
                for (int c = 1; c < 4 && c < g->Cols(); ++c)
                    g->setTextMatrix(r, c, QString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the windows live until the process ends: torn down
    // by the exit handlers, they crash in the window system's clean-up.
    new QApplication(*argc, *argv);
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer a;
        a.code = platform::kAnswerYes;
        return a;
    });
    platform::set_clock_factor(0.01);
    model_catalogue::set_product_name_for_tests(QStringLiteral("Velk300"));
    g_form = create_main_form();
    g_form->Form_Load();
    for (platform::Timer* t : {g_form->Timer1, g_form->Timer2, g_form->Timer3, g_form->Timer4,
                               g_form->Timer5, g_form->Timer6})
        t->setEnabled(false);
    g_window = new FrmImportRR;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 60000) return 0;
    const std::uint8_t seed = data[0];
    const QString input = QString::fromLatin1(reinterpret_cast<const char*>(data + 1),
                                              static_cast<qsizetype>(size - 1));
    FrmImportRR& w = *g_window;
    for (QTreeWidget* list : {w.ListView1, w.ListView2})
        list->clear();
    for (int j = 0; j < 3; ++j) {
        w.Label21[j]->clear();
        w.Label22[j]->clear();
        w.Label23[j]->clear();
    }
    g_trs_details = TrsDetails();
    const char* types[] = {"Motorola", "Project 25", "EDACS", "LTR", "Tetra"};
    w.Label2[0]->setText(QLatin1String(types[seed % 5]));
    w.Label2[1]->setText((seed & 8) ? QStringLiteral("Narrowband") : QStringLiteral("Type I"));
    for (int k = 0; k < 5; ++k)
        w.check8[k]->setChecked((seed >> k) & 1);
    for (QCheckBox* box : {w.Check3, w.Check5, w.Check7, w.Check9})
        box->setChecked(seed & 64);
    w.rebanded_seen = seed & 128;
    // Naming the bank redraws the main window's tabs: one input in eight.
    w.option1[(seed % 8) == 0 ? 2 : 0]->setChecked(true);
    w.Text10->setText(input.left(40));
    int entries = 0;
    const QStringList lines = input.split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < 500; ++i) {
        QString line = lines[i];
        const bool ticked = !line.startsWith(u'-');
        if (!ticked) line.remove(0, 1);
        const QStringList f = line.split(u'\t');
        const QString kind = f.value(0);
        if (kind == u'S')
            add_row(w.ListView2,
                    {QString(), QStringLiteral("Site"), f.value(1), f.value(2), f.value(3)},
                    ticked);
        else if (kind == u'T')
            add_row(w.ListView1,
                    {QString(), f.value(1), f.value(2), f.value(3), f.value(4), f.value(5)},
                    ticked);
        else if (kind == u'B' && entries < 3) {
            w.Label21[entries]->setText(f.value(1));
            w.Label22[entries]->setText(f.value(2));
            w.Label23[entries]->setText(f.value(3));
            g_trs_details.bandplan.push_back({f.value(1), f.value(3), f.value(2)});
            ++entries;
        } else if (kind == u'F') {
            for (int k = 0; k < 8; ++k)
                w.Label24[k]->setText(f.value(k + 1));
        }
    }
    g_trs_details.bandplan_count = entries + (seed & 3);

    // Models 96, 160 and 300 on the model-300 window.
    const int models[] = {96, 160, 300};
    g_model_code = models[(seed >> 3) % 3];
    const int bank = (seed >> 2) % 10;
    w.Combo7->setCurrentIndex(bank);
    w.list_offset = 30 * ((seed >> 4) % 5);
    const auto plans = g_bank_bandplan;
    const int channel_rows = g_form->convgrid[bank]->Rows();
    const int talkgroup_rows = g_form->trunkgrid[bank] ? g_form->trunkgrid[bank]->Rows() : 0;
    w.site_channel_count = 0;
    trunk96_import::create_site96(w);
    trunk96_import::create_data96(w);
    for (int f = 0; f < 7; ++f)
        for (int r = 0; r < 17; ++r)
            for (int b = 0; b < 21; ++b)
                if (b != bank && g_bank_bandplan[f][r][b] != plans[f][r][b]) __builtin_trap();
    if (g_form->convgrid[bank]->Rows() != channel_rows) __builtin_trap();
    if (g_form->trunkgrid[bank] && g_form->trunkgrid[bank]->Rows() != talkgroup_rows)
        __builtin_trap();
    clear_bank(bank);
    g_model_code = 300;
    return 0;
}
