// libFuzzer target of the directory converters of the family's other model
// codes: the import window's lists are built from the input and each
// converter runs on a small stand-in of the sibling editor (a store tree,
// group temp files in a temporary folder, the model-0 editor's grids). Nothing may crash, hang,
// leak, read outside a table or write outside the temporary folder.
//
// Input: the first byte picks the options (bit 0 the model code, 245 or 396;
// bits 1-7 the tag, quick-key, control-channel, GPS and group options); then
// lines whose first character names the list and whose fields are separated
// by TAB: "L" labels (type, flavour, flavour id, band, updated, fleet blocks
// b0..b7), "T" talkgroups, "S" sites, "F" site frequencies, "C" conventional
// frequencies, "D" DMR rows, "B" a band-plan entry of the system (base,
// spacing, offset), "P" one of the first site.
//
// The same lists then go through the converters of one bank-array or
// temp-file model (83, 95, 250, 433, 230, 330, 996, picked by bits 1-3, the
// conversion variant by bits 4-6), into a bank of the bank arrays (none with
// bit 7) or a temp file, whose every line must stay whole.

#include "core/converter_tables.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "directory/trunk_records.h"
#include "directory_converters/model0_import.h"
#include "directory_converters/register_converters.h"
#include "directory_converters/tree_converters.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class FuzzEditor : public TreeStoreHost {
public:
    QTreeWidget store;
    QTreeWidget work;
    int sites = 0;
    QTreeWidget* tv_data() override { return &store; }
    QTreeWidget* TreeView1() override { return &work; }
    QString get_empty_table1(int) override { return QStringLiteral("SYSTEM0"); }
    int get_empty_table2(int) override { return sites + 1; }
    int get_empty_table3(int) override { return sites++; }
    // The model-0 editor's trunk-system, talkgroup and conventional grids.
    FlexGrid ts, tg, conv;
    int next_system = 1;
    int new_trunk_system() override { return next_system++; }
    FlexGrid* tsgrid() override { return &ts; }
    FlexGrid* tgrid1() override { return &tg; }
    FlexGrid* grid1() override { return &conv; }
    void reset_model0() {
        ts.setCols(13);
        tg.setCols(23);
        conv.setCols(16);
        for (FlexGrid* g : {&ts, &tg, &conv})
            g->setRows(1);
        const char* captions[] = {"System Type", "Alpha Tag", "T-Tables", "index"};
        for (int c = 0; c < 4; ++c)
            ts.setTextMatrix(0, c + 1, QLatin1String(captions[c]));
        next_system = 1;
    }
};

std::unique_ptr<QTemporaryDir> g_fuzz_temp;
FuzzEditor* g_editor = nullptr;
FrmImportRR* g_window = nullptr;

void add_row(QTreeWidget* list, const QStringList& fields, int columns) {
    QStringList texts = fields.mid(0, columns);
    while (texts.size() < columns)
        texts << QString();
    QTreeWidgetItem* item =
        listviewmod::add_item(list, QStringLiteral("k%1").arg(list->topLevelItemCount()), texts);
    item->setCheckState(0,
                        fields.value(columns) == QLatin1String("0") ? Qt::Unchecked : Qt::Checked);
}

void clear_window(FrmImportRR& w) {
    for (QTreeWidget* list : {w.ListView1, w.ListView2, w.ListView3, w.ListView4, w.ListView7})
        list->clear();
    w.List2->clear();
    w.tree_system_number = -1;
}

void set_options(FrmImportRR& w, std::uint8_t bits) {
    w.Check3->setChecked(bits & 2);
    w.Check5->setChecked(bits & 4);
    w.Check7->setChecked(bits & 8);
    w.Check9->setChecked(bits & 16);
    w.Check4[1]->setChecked(bits & 32);
    for (int i = 0; i < 3; ++i)
        w.Check20[i]->setChecked(bits & 64);
    w.check8[0]->setChecked(bits & 128);
    w.check8[1]->setChecked(bits & 2);
    w.check8[3]->setChecked(bits & 4);
    w.check8[5]->setChecked(bits & 8);
    w.option1[(bits >> 4) % 3]->setChecked(true);
}

// Every line of the temp file a kind, then fields in double quotes.
void check_temp_file() {
    QStringList lines;
    if (!platform::read_lines(g_appdata_folder + QStringLiteral("/temp/temp0.txt"), lines)) return;
    for (const QString& line : lines)
        if (!(line.startsWith(QLatin1String("C,\"")) || line.startsWith(QLatin1String("T,\"")) ||
              line.startsWith(QLatin1String("CHN,\""))) ||
            line.count(u'"') % 2 != 0 || !line.endsWith(u'"'))
            __builtin_trap();
}

void bank_and_temp_file_models(FrmImportRR& w, std::uint8_t bits) {
    constexpr int kModels[] = {83, 95, 250, 433, 230, 330, 996, 250};
    constexpr int kVariants[] = {1230, 1246, 1396, 1996, 1250, 1008, 1433, 0};
    const int number2 = g_model_number2;
    g_model_code = kModels[(bits >> 1) % 8];
    g_model_number2 = kVariants[(bits >> 4) % 8];
    w.Combo7->setCurrentIndex((bits & 128) ? -1 : bits % 41);
    g_editor->sites = 0;
    g_editor->work.clear();
    const ImportConverters& c = g_import_converters;
    int system = 0;
    switch (g_model_code) {
    case 83:
        c.maak_detemp83(w);
        break;
    case 95:
        c.maak_detemp433(w);
        break;
    case 250:
    case 433:
        c.build_groupienumbers250(w);
        c.maak_detemp250(w);
        w.site_channel_count = 0;
        c.create_site250(w);
        c.create_data250(w);
        break;
    default:
        c.build_groupienumbers250(w);
        c.maak_detemp330(w);
        check_temp_file();
        c.create_data330(w, system);
        check_temp_file();
        if (g_model_code == 996)
            for (int r = 0; r < w.ListView4->topLevelItemCount(); ++r)
                c.create_site330(w, system, w.ListView4->topLevelItem(r)->text(1));
        else
            c.create_site330s(w, system);
        break;
    }
    g_model_number2 = number2;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application, the window and the editor live until the process
    // ends: torn down by the exit handlers, they crash in the window
    // system's clean-up.
    new QApplication(*argc, *argv);
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer a;
        a.code = platform::kAnswerOk;
        return a;
    });
    g_fuzz_temp = std::make_unique<QTemporaryDir>();
    g_temp_folder = g_fuzz_temp->path() + QStringLiteral("/temp/");
    g_appdata_folder = g_fuzz_temp->path() + QStringLiteral("/appdata");
    g_editor = new FuzzEditor;
    g_tree_store_host = g_editor;
    directory_converters::register_converters();
    g_model_code = 245;
    g_window = new FrmImportRR;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 60000) return 0;
    const QString input =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::uint8_t bits = data[0];
    FrmImportRR& w = *g_window;
    g_model_code = (bits & 1) ? 396 : 245;
    clear_window(w);
    set_options(w, bits);
    g_trs_details = TrsDetails();
    g_trs_sites.assign(2, TrsSite());
    g_editor->store.clear();

    const QStringList lines = input.mid(1).split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < 600; ++i) {
        const QString& line = lines[i];
        const QStringList f = line.mid(1).split(u'\t');
        switch (line.isEmpty() ? u' ' : line[0].unicode()) {
        case u'L':
            w.Label2[0]->setText(f.value(0));
            w.Label2[1]->setText(f.value(1));
            w.Label2[16]->setText(f.value(2));
            w.Label20->setText(f.value(3));
            w.Label2[4]->setText(f.value(4));
            for (int k = 0; k < 8; ++k)
                w.Label24[k]->setText(f.value(5 + k));
            break;
        case u'T':
            add_row(w.ListView1, QStringList{QString()} + f, 10);
            break;
        case u'S': {
            // No county id: a site at 0/0 would otherwise ask the directory.
            QStringList site = QStringList{QString()} + f;
            while (site.size() < 13)
                site << QString();
            site[9] = QStringLiteral("0");
            add_row(w.ListView4, site, 13);
            w.List2->addItem(f.value(0));
            break;
        }
        case u'F':
            add_row(w.ListView2, QStringList{QString()} + f, 12);
            break;
        case u'C':
            add_row(w.ListView3, f, 12);
            break;
        case u'D':
            add_row(w.ListView7, f, 12);
            break;
        case u'B':
        case u'P': {
            std::vector<BandPlanEntry>& plan =
                line[0] == u'B' ? g_trs_details.bandplan : g_trs_sites[0].bandplan;
            int& count =
                line[0] == u'B' ? g_trs_details.bandplan_count : g_trs_sites[0].bandplan_count;
            if (plan.size() < 20) plan.push_back({f.value(0), f.value(1), f.value(2)});
            count = static_cast<int>(plan.size()) + (f.value(3) == QLatin1String("+") ? 3 : 0);
            break;
        }
        default:
            break;
        }
    }

    int flag = (bits & 128) ? -1 : 0;
    const bool m245 = g_model_code == 245;
    if (m245)
        tree_converters::create_data245(w, flag);
    else
        tree_converters::create_data396(w);
    for (int r = 0; r < w.ListView4->topLevelItemCount(); ++r) {
        const QString name = w.ListView4->topLevelItem(r)->text(1);
        const bool rebanded = w.ListView4->topLevelItem(r)->text(4) == QLatin1String("1");
        const bool splinter = w.ListView4->topLevelItem(r)->text(5) == QLatin1String("1");
        if (m245)
            tree_converters::create_site245(w, r + 1, name, rebanded, splinter);
        else
            tree_converters::create_site396(w, r + 1, name, rebanded, splinter);
    }
    tree_converters::finish_import();
    if (m245)
        tree_converters::maak_detemp245(w);
    else
        tree_converters::maak_detemp396(w);
    tree_converters::Command20_Click(w);
    bank_and_temp_file_models(w, bits);

    // Model 0's trunk imports as the Import command runs them, then its
    // conventional import, on the same lists.
    g_model_code = 0;
    g_editor->reset_model0();
    model0_import::count_cc_500(w);
    const int channels = w.control_channel_count;
    w.site_channel_count = -1;
    for (int k = 1; k <= (channels > 31 ? (channels - 1) / 32 + 1 : 1); ++k) {
        model0_import::create_data500(w, bits & 4);
        model0_import::create_site500(w);
    }
    model0_import::maak_detemp500(w);
    QDir(g_temp_folder).removeRecursively();
    QDir(g_appdata_folder).removeRecursively();
    return 0;
}
