// libFuzzer target of the keyed tree store and the byte codecs: a store is
// built from fuzzed keys and records and put through number allocation,
// copies, swaps, prefixes, site values, catch-all talkgroups, group
// locations, tallies and deletion; every fuzzed text goes through the codecs.
// Nothing may crash, hang, leak or read outside a table.
//
// Input: lines of "key<TAB>record"; a line starting with ">" is added under
// the node added before it, others as root nodes. The first byte picks the
// model code (even: 101, odd: 245) and the numbers the operations take.

#include "core/byte_codecs.h"
#include "core/model_state.h"
#include "core/quick_key_tallies.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_ops.h"
#include "platform/dialogs.h"
#include "platform/tree_view.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_fuzz_temp;

void codecs(const QString& text) {
    (void)algmeen::quarter_units_to_byte(text);
    (void)algmeen::value_to_two_bytes(text);
    (void)algmeen::quarters_to_two_bytes(text);
    (void)algmeen::steps_625_to_two_bytes(text);
    (void)algmeen::frequency_to_three_bytes(text);
    (void)algmeen::frequency_to_three_bytes_air(text);
    (void)algmeen::frequency_to_three_bytes_model(text);
    const int a = text.isEmpty() ? 0 : text[0].unicode() - 8;
    const int b = text.size() > 1 ? text[1].unicode() : 0;
    const int c = text.size() > 2 ? text[2].unicode() : 0;
    (void)algmeen::two_bytes_to_quarters(a, b);
    (void)algmeen::two_bytes_to_step_value(a, b);
    (void)algmeen::three_bytes_to_frequency(a, b, c);
    (void)algmeen::three_bytes_to_frequency_b(a, b, c);
    (void)algmeen::three_bytes_to_frequency_model(a, b, c);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the tree below live until the process ends: torn
    // down by the exit handlers, they crash in the window system's clean-up.
    new QApplication(*argc, *argv);
    platform::set_dialog_responder([](const platform::DialogQuestion&) {
        platform::DialogAnswer a;
        a.code = platform::kAnswerOk;
        return a;
    });
    g_fuzz_temp = std::make_unique<QTemporaryDir>();
    g_temp_folder = g_fuzz_temp->path() + u'/';
    g_sys_modified.assign(1000, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 20000) return 0;
    const QString input =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::uint8_t seed = data[0];
    g_model_code = (seed & 1) ? 245 : 101;
    for (int m : {96, 100, 160}) {
        g_model_code = m;
        codecs(input.left(40));
    }
    g_model_code = (seed & 1) ? 245 : 101;

    static QTreeWidget& tree = *new QTreeWidget;
    tree.clear();
    QTreeWidgetItem* last = nullptr;
    const QStringList lines = input.mid(1).split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < 400; ++i) {
        QString line = lines[i];
        const bool child = line.startsWith(u'>');
        if (child) line.remove(0, 1);
        const QString key = line.section(u'\t', 0, 0);
        const QString text = line.section(u'\t', 1);
        codecs(text.left(20));
        QTreeWidgetItem* added = platform::add_node(
            &tree, child ? platform::node_key(last) : QString(), key, text, 1, 2);
        if (added) last = added;
    }

    const int s = 1 + seed % 5;
    const int t = 1 + (seed >> 3) % 4;
    const int g = (seed >> 2) % 12;
    for (const char* kind : {"system", "group", "site", "channel", "bad"})
        (void)treemod::g_n_i(QString::fromLatin1(kind), &tree, s);
    treemod::copy_site(&tree, s, t, t);
    treemod::copy_group(&tree, s, t, g);
    treemod::copy_system(&tree, s, g);
    treemod::swap_groups(&tree, s, g, seed & 4);
    treemod::add_name_prefixes(&tree);
    treemod::strip_name_prefixes(&tree);
    treemod::number_sites(&tree, s);
    treemod::lowest_site_value(&tree);
    treemod::add_wildcard_talkgroups(&tree);
    treemod::build_group_locations(&tree);
    (void)treemod::count_nodes(&tree, QStringLiteral("systems"));
    treemod::sort_systems(&tree);
    (void)treemod::paint_tree(&tree, QStringLiteral("csystem"));
    (void)algmeen::tally_quick_keys(&tree);
    (void)algmeen::tally_quick_keys_sites(&tree);
    (void)treemod::find_list_system(&tree, g);
    treemod::move_list_systems(&tree, g, t);
    (void)treemod::delete_list(t, &tree);
    (void)treemod::delete_system(s, &tree, 1);
    return 0;
}
