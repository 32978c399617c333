/*
 * Builds the templates of two clone images in g_clone_image as upper-case hex text records of 32
 * bytes each, growing the image first when it is too short. Each loader zeroes its first records
 * and writes the alternating FF 00 pattern. When load is 0 it goes on to write settings records,
 * filler records and a closing record that ends in kFormatTag. fill_bank_letters and
 * set_image_layout set the bank names and the record width from the same module state.
 */
#include "mainwindow/clone_templates.h"

#include "core/model_state.h"
#include "platform/dialogs.h"

#include <QByteArray>
#include <map>

namespace icommodule {

namespace {

constexpr int kRecordBytes = 32;

QString record(const QByteArray& bytes) {
    // Two hex digits per byte, so a 32-byte record is 64 characters.
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString filled(char byte) {
    return record(QByteArray(kRecordBytes, byte));
}

QString pattern_ff00() {
    QByteArray bytes;
    for (int i = 0; i < kRecordBytes / 2; ++i)
        bytes.append('\xFF').append('\0');
    return record(bytes);
}

// The receivers' settings records that the clone formats fix but this
// program does not know: all FF until the real bytes are filled in here.
const std::map<int, QByteArray>& r6_settings_records() {
    static const std::map<int, QByteArray> records;
    return records;
}
const std::map<int, QByteArray>& r5_settings_records() {
    static const std::map<int, QByteArray> records;
    return records;
}

QString settings_record(const std::map<int, QByteArray>& table, int n) {
    const auto found = table.find(n);
    // A record number with no table entry gives a record of all FF.
    return found == table.end() ? filled('\xFF') : record(found->second);
}

void fill(int first, int last, const QString& text) {
    for (int n = first; n <= last; ++n)
        g_clone_image[static_cast<std::size_t>(n)] = text;
}

// The image must hold the template's records; a shorter one grows.
void make_room(int records) {
    // The image only ever grows; records past the template are kept.
    if (static_cast<int>(g_clone_image.size()) < records)
        g_clone_image.resize(static_cast<std::size_t>(records));
}

const QByteArray kFormatTag = QByteArrayLiteral("IcomCloneFormat3");

} // namespace

void load_r6_template(int load) {
    if (load != 0) platform::msgbox(QStringLiteral("loading r6 image"));
    make_room(kR6Records);
    fill(0, 749, filled('\0'));
    fill(764, 844, pattern_ff00());
    // With a non-zero load only the common part above is written, and every other record keeps
    // what it held.
    if (load != 0) return;

    const auto& settings = r6_settings_records();
    for (int n = 750; n <= 762; ++n)
        fill(n, n, settings_record(settings, n));
    // 762 ends in sixteen FF bytes whatever its settings part holds.
    QString last_settings = settings_record(settings, 762);
    // Hex digits 32 to 63 hold bytes 16 to 31, so this overwrites the second half of the record.
    last_settings.replace(32, 32, QString(32, u'F'));
    fill(762, 762, last_settings);
    fill(763, 763, filled('\xFF'));
    fill(845, 855, filled('\xFF'));
    for (int n = 856; n <= 866; ++n)
        fill(n, n, settings_record(settings, n));
    fill(867, 871, filled('\xFF'));
    for (int n = 872; n <= 880; ++n)
        fill(n, n, settings_record(settings, n));
    fill(881, 881, filled('\xFF'));
    // One 01 byte and fifteen FF bytes, then the 16-byte tag, fill exactly 32 bytes.
    fill(882, 882, record(QByteArray(1, '\x01') + QByteArray(15, '\xFF') + kFormatTag));
}

void load_r5_template(int load) {
    if (g_model_code == 1006) platform::msgbox(QStringLiteral("software conflict r5!"));
    make_room(kR5Records);
    fill(0, 524, filled('\0'));
    fill(644, 709, pattern_ff00());
    if (load != 0) return;

    const auto& settings = r5_settings_records();
    fill(525, 643, filled('\0'));
    fill(710, 710, settings_record(settings, 710));
    fill(711, 719, filled('\xFF'));
    fill(720, 722, filled(' '));
    fill(723, 723, settings_record(settings, 723));
    fill(724, 774, pattern_ff00());
    fill(775, 775, settings_record(settings, 775));
    fill(776, 879, filled('\0'));
    for (int n = 880; n <= 894; ++n)
        fill(n, n, settings_record(settings, n));
    // Eleven zero bytes and five fixed bytes, then the 16-byte tag, fill the 32-byte record.
    fill(895, 895,
         record(QByteArray(11, '\0') + QByteArrayLiteral("\xC8\x92\x02\xFF\xFF") + kFormatTag));
}

void fill_bank_letters() {
    // Model 1005 gets 18 one-letter names and model 1006 gets 22.
    const char* letters = "";
    if (g_model_code == 1005) letters = "ABCDEFGHJLNOPQRTWY";
    if (g_model_code == 1006) letters = "ABCDEFGHIJKLMNOPQRTUWY";
    g_bank_group_names.clear();
    for (const char* c = letters; *c; ++c)
        g_bank_group_names << QString(QLatin1Char(*c));
    // Other models get a single empty name, so the list is never empty.
    if (g_bank_group_names.isEmpty()) g_bank_group_names << QString();
}

void set_image_layout() {
    g_image_record_width = kRecordBytes;
}

} // namespace icommodule
