// libFuzzer target of the converters of the bank-array models (83, 95, 250,
// 433) and the temp-file models (230, 330, 996), with the group numbering:
// the import window's lists are filled from the input and every converter of
// the chosen model runs on them, against a small sibling editor that gives
// site numbers and keeps a tree. Nothing may crash, hang, leak or write
// outside a table, and every line of a temp file must be whole (a kind, then
// quoted fields).
//
// Input: the first byte picks the model code, the conversion variant, the
// bank and the options; then lines "<list><TAB>cell<TAB>cell...", where
// <list> is 1, 2 or 3 (ListView1, 2, 3), followed by "-" for an unticked row.
// A line "S<TAB>text" sets the start channel, "L<TAB>a<TAB>b<TAB>c" the
// system type, flavour and band labels.

#include "core/converter_tables.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "directory_converters/register_converters.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_fuzz_temp;
FrmImportRR* g_window = nullptr;

// The temp-file editor of model 996 as far as the site import needs it.
class SiteEditor : public TreeStoreHost {
public:
    QTreeWidget tree;
    int sites = 0;
    QTreeWidget* TreeView1() override { return &tree; }
    QString get_empty_table1(int) override { return QStringLiteral("SYSTEM0"); }
    int get_empty_table2(int) override { return sites + 1; }
    int get_empty_table3(int) override { return sites++; }
};
SiteEditor* g_editor = nullptr;

constexpr int kModels[] = {83, 95, 250, 433, 230, 330, 996};
constexpr int kVariants[] = {1230, 1246, 1396, 1996, 1250, 1008, 1433, 0};

void clear_lists(FrmImportRR& w) {
    for (QTreeWidget* list : {w.ListView1, w.ListView2, w.ListView3, w.ListView4})
        list->clear();
}

void check_temp_file() {
    QStringList lines;
    if (!platform::read_lines(g_appdata_folder + QStringLiteral("/temp/temp0.txt"), lines)) return;
    for (const QString& line : lines) {
        const bool kind = line.startsWith(QLatin1String("C,\"")) ||
                          line.startsWith(QLatin1String("T,\"")) ||
                          line.startsWith(QLatin1String("CHN,\""));
        if (!kind || line.count(QLatin1Char('"')) % 2 != 0 || !line.endsWith(QLatin1Char('"')))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the window live until the process ends: torn down
    // by the exit handlers, they crash in the window system's clean-up.
    new QApplication(*argc, *argv);
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer a;
        a.code = platform::vbOK;
        return a;
    });
    g_fuzz_temp = std::make_unique<QTemporaryDir>();
    g_appdata_folder = g_fuzz_temp->path();
    directory_converters::register_converters();
    g_editor = new SiteEditor;
    g_tree_store_host = g_editor;
    g_model_number2 = 1250;
    g_model_code = 250;
    g_window = new FrmImportRR;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 70000) return 0;
    FrmImportRR& w = *g_window;
    const std::uint8_t seed = data[0];
    const QString input = QString::fromLatin1(reinterpret_cast<const char*>(data) + 1,
                                              static_cast<qsizetype>(size - 1));
    g_model_code = kModels[seed % 7];
    g_model_number2 = kVariants[(seed >> 3) % 8];
    g_channels_per_bank = (seed & 0x40) ? 100 : 50;
    g_tag_len = (seed & 0x80) ? 12 : 16;
    clear_lists(w);
    w.Combo7->setCurrentIndex((seed & 0x20) ? -1 : seed % 41);
    w.Text9->setText(QStringLiteral("0"));
    for (QCheckBox* box : {w.Check2, w.Check3, w.Check5, w.Check7})
        box->setChecked(seed & 0x10);
    w.check8[0]->setChecked(seed & 0x04);
    w.check8[1]->setChecked(seed & 0x02);
    w.check8[3]->setChecked(seed & 0x01);
    w.option1[(seed >> 1) % 3]->setChecked(true);

    for (const QString& line : input.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        const QString head = cells.value(0);
        if (head == QLatin1String("S")) {
            w.Text9->setText(cells.value(1));
            continue;
        }
        if (head == QLatin1String("L")) {
            w.Label2[0]->setText(cells.value(1));
            w.Label2[1]->setText(cells.value(2));
            w.Label20->setText(cells.value(3));
            continue;
        }
        QTreeWidget* list = head.startsWith(QLatin1Char('1'))   ? w.ListView1
                            : head.startsWith(QLatin1Char('2')) ? w.ListView2
                            : head.startsWith(QLatin1Char('3')) ? w.ListView3
                                                                : nullptr;
        if (!list) continue;
        auto* item = new QTreeWidgetItem(list);
        for (int i = 1; i < cells.size() && i < 13; ++i)
            item->setText(i - 1, cells[i]);
        item->setCheckState(0, head.endsWith(QLatin1Char('-')) ? Qt::Unchecked : Qt::Checked);
    }

    g_editor->sites = 0;
    g_editor->tree.clear();
    const ImportConverters& c = g_import_converters;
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
    default: {
        c.build_groupienumbers250(w);
        c.maak_detemp330(w);
        check_temp_file();
        int system = 0;
        c.create_data330(w, system);
        check_temp_file();
        if (g_model_code == 996)
            c.create_site330(w, system,
                             w.ListView2->topLevelItemCount() > 0
                                 ? w.ListView2->topLevelItem(0)->text(1)
                                 : QString());
        else
            c.create_site330s(w, system);
        break;
    }
    }
    return 0;
}
