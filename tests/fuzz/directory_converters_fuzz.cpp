// libFuzzer target of the directory converters of the family's other model
// codes: the import window's lists are built from the input and each
// converter runs on a small stand-in of the sibling editor (a store tree and
// group temp files in a temporary folder). Nothing may crash, hang, leak,
// read outside a table or write outside the temporary folder.
//
// Input: the first byte picks the options (bit 0 the model code, 245 or 396;
// bits 1-7 the tag, quick-key, control-channel, GPS and group options); then
// lines whose first character names the list and whose fields are separated
// by TAB: "L" labels (type, flavour, flavour id, band, updated, fleet blocks
// b0..b7), "T" talkgroups, "S" sites, "F" site frequencies, "C" conventional
// frequencies, "D" DMR rows, "B" a band-plan entry of the system (base,
// spacing, offset), "P" one of the first site.

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "directory/trunk_records.h"
#include "directory_converters/register_converters.h"
#include "directory_converters/tree_converters.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"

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
    QTreeWidget* tv_data() override { return &store; }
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application, the window and the editor live until the process
    // ends: torn down by the exit handlers, they crash in the window
    // system's clean-up.
    new QApplication(*argc, *argv);
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer a;
        a.code = platform::vbOK;
        return a;
    });
    g_fuzz_temp = std::make_unique<QTemporaryDir>();
    g_temp_folder = g_fuzz_temp->path() + QStringLiteral("/temp/");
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
    QDir(g_temp_folder).removeRecursively();
    return 0;
}
