// Temp files, records and tree nodes of the temp-file models.

#include "directory_converters/temp_file_records.h"

#include "core/converter_tables.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/tree_view.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace temp_files {

namespace {

// `count` empty fields.
QStringList blanks(int count) {
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << QString();
    return fields;
}

} // namespace

// Slot 0, for example, gives g_appdata_folder plus "/temp/temp0.txt".
QString temp_file_path(int slot) {
    return g_appdata_folder + QStringLiteral("/temp/temp") + QString::number(slot) +
           QStringLiteral(".txt");
}

bool known_variant() {
    const int v = g_model_number2;
    return v == 1230 || v == 1246 || v == 1396 || v == 1996;
}

// Gives false silently for a known variant; otherwise it shows the message and gives true.
bool refuse_unknown_variant() {
    if (known_variant()) return false;
    platform::msgbox(QStringLiteral("not defined"));
    return true;
}

// Each field is a copy, so the caller's list is left untouched. For example, kind C with fields 12
// and a"b gives C,"12","a'b". An empty list gives the kind alone.
QString record_line(const QString& kind, const QStringList& fields) {
    QString line = kind;
    for (QString field : fields) {
        field.replace(QLatin1Char('\r'), QLatin1Char(' '));
        field.replace(QLatin1Char('\n'), QLatin1Char(' '));
        field.replace(QLatin1Char('"'), QLatin1Char('\''));
        line += QStringLiteral(",\"") + field + QLatin1Char('"');
    }
    return line;
}

QStringList conventional_fields(const QString& frequency, const QString& tag, const QString& tone,
                                const QString& tone_type, const QString& label) {
    // Every variant starts with frequency, tag, a blank and the tone. The line then ends at 14
    // fields for 1996 (with the tone type), 12 for 1396 and 1230, and 11 for 1246, each with the
    // label last. An unknown variant gets an empty list.
    QStringList fields{frequency, tag, QString(), tone};
    switch (g_model_number2) {
    case 1996:
        fields << blanks(8) << tone_type << label;
        break;
    case 1396:
        fields << blanks(7) << label;
        break;
    case 1246:
        fields << blanks(3) << QStringLiteral("Auto") << QStringLiteral("Auto") << QString()
               << label;
        break;
    case 1230:
        fields << blanks(4) << QStringLiteral("Auto") << QStringLiteral("Auto") << QString()
               << label;
        break;
    default:
        return {};
    }
    return fields;
}

QStringList talkgroup_fields(const QString& id, const QString& tag, const QString& description) {
    // Id and tag come first, then blanks, then the description as field 5 (1230, 1246), 7 (1396)
    // or 9 (1996). An unknown variant gets an empty list.
    QStringList fields{id, tag};
    switch (g_model_number2) {
    case 1230:
    case 1246:
        fields << blanks(2) << description;
        break;
    case 1396:
        fields << blanks(4) << description;
        break;
    case 1996:
        fields << blanks(6) << description;
        break;
    default:
        return {};
    }
    return fields;
}

bool write_temp_file(int slot, const QStringList& lines) {
    const QString path = temp_file_path(slot);
    // The temp folder is made first, so the write does not fail on a missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (platform::write_lines(path, lines)) return true;
    platform::msgbox(QStringLiteral("The temp file ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(" could not be written."));
    return false;
}

void write_system_record(const FrmImportRR& w, int slot, const QString& name, bool trunk,
                         const QString& type_code) {
    // A slot out of range leaves the table untouched. The table is indexed by field, then by slot.
    if (slot < 0 || slot >= kTreeSystems) return;
    auto set = [slot](int field, const QString& value) {
        g_system_table[static_cast<std::size_t>(field)][static_cast<std::size_t>(slot)] = value;
    };
    set(1, name);
    QString quick_key;
    const int position = w.Combo8->currentIndex();
    // Combo index 0 gives no quick key and index n gives "n". For 1246 and 1230 the key is the
    // combo's text instead, with index 1 as "10".
    if (position >= 1) {
        quick_key = QString::number(position);
        if (g_model_number2 == 1246 || g_model_number2 == 1230) {
            quick_key = w.Combo8->currentText();
            if (position == 1) quick_key = QStringLiteral("10");
        }
    }
    set(2, quick_key);
    set(3, QStringLiteral("0"));
    set(4, QStringLiteral("2"));
    set(5, QStringLiteral("2"));
    for (int field = 6; field <= 9; ++field)
        set(field, QStringLiteral("0"));
    set(10, trunk ? type_code : QStringLiteral("0"));
    set(11, trunk ? QStringLiteral("2") : QStringLiteral("1"));
    set(13, QStringLiteral("10"));
    set(14, QStringLiteral("1111111111"));
    // Fields 15 and 16 are set only for a conventional system; a trunked one keeps whatever the
    // slot held. Field 12 is never set here.
    if (!trunk) {
        set(15, QString());
        set(16, QStringLiteral("0"));
    }
    set(17, QStringLiteral("8"));
}

// Clears each group's name and running number and sets field 5 to "0"; set_group_record sets it to
// "1".
void reset_group_records(int slot) {
    for (int g = 1; g <= 20; ++g) {
        g_conv_group_records.set(1, g, slot, QString());
        g_conv_group_records.set(2, g, slot, 0);
        g_conv_group_records.set(3, g, slot, QString());
        g_conv_group_records.set(4, g, slot, QStringLiteral("0"));
        g_conv_group_records.set(5, g, slot, QStringLiteral("0"));
    }
}

// Field 2 becomes 10 and field 3 the running number, which maak_detemp330 keeps in 1..10.
void set_group_record(int slot, int group, const QString& name, int running) {
    g_conv_group_records.set(1, group, slot, name.left(16));
    g_conv_group_records.set(2, group, slot, 10);
    g_conv_group_records.set(3, group, slot, running);
    g_conv_group_records.set(4, group, slot, QStringLiteral("0"));
    g_conv_group_records.set(5, group, slot, QStringLiteral("1"));
}

void add_system_node(int slot, const QString& name, int image, int selected_image) {
    // Without a TreeView1 no node is added. The system node sits at the root under the key SYSTEM
    // plus the slot, for example "SYSTEM0".
    if (QTreeWidget* tree = treemod::store_host().TreeView1())
        platform::add_node(tree, QString(), QStringLiteral("SYSTEM") + QString::number(slot), name,
                           image, selected_image);
}

void add_group_node(int slot, int group, const QString& name) {
    // The group node hangs under the system's key, with a key such as "group-0- 3" for slot 0,
    // group 3, and images 7 and 8.
    if (QTreeWidget* tree = treemod::store_host().TreeView1())
        platform::add_node(tree, QStringLiteral("SYSTEM") + QString::number(slot),
                           QStringLiteral("group-%1- %2").arg(slot).arg(group), name, 7, 8);
}

} // namespace temp_files
