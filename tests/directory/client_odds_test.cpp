/*
 * Checks the small ModRRSoap helpers (tone and code lookups, schema type names, text helpers)
 * against tables of inputs and expected outputs, and also checks the few helpers that work on
 * shared state. TypeDeclarationsFile builds the declaration lines in memory and also writes them
 * through the globals g_rr_data_folder and g_service_description, putting the description back
 * afterwards. DefaultAccount, EditMessages and UnloadFormByName touch the global account, the
 * clipboard and live widgets, and reset what they change at the end so later tests start from
 * defaults.
 */
#include "directory/client_odds.h"
#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "directory/service_description.h"
#include "directory/tone_code_index.h"
#include "directory/type_declarations.h"
#include "platform/text_file.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(ClientOdds, ToneAndCodeIndexes) {
    // Only exact texts are found: "67.0" without " PL", "67 PL" without the decimal, "CSQ" and the
    // empty string all give 0. Indexes rise with the tone value, so 250.3 PL is 50 and 254.1 PL is
    // 51.
    const std::pair<const char*, int> tones[] = {
        {"CSQ", 0},       {"67.0 PL", 1}, {"100.0 PL", 14}, {"254.1 PL", 51},
        {"250.3 PL", 50}, {"67.0", 0},    {"67 PL", 0},     {"", 0}};
    for (const auto& [text, index] : tones)
        EXPECT_EQ(ModRRSoap::ctcss_index(text), index) << text;
    // A code needs the " DPL" suffix and no leading zero, so "023 DPL" and a bare "23" give 0. The
    // indexes follow a fixed order rather than numeric order: 244 DPL is 40, 274 DPL is 41 and 245
    // DPL is 42.
    const std::pair<const char*, int> codes[] = {{"CSQ", 0},      {"23 DPL", 1},   {"244 DPL", 40},
                                                 {"274 DPL", 41}, {"245 DPL", 42}, {"754 DPL", 104},
                                                 {"023 DPL", 0},  {"23", 0}};
    for (const auto& [text, index] : codes)
        EXPECT_EQ(ModRRSoap::dcs_index(text), index) << text;
}

TEST(ClientOdds, SchemaTypeNames) {
    // The whole text is matched and case counts: "Int" and "anyURI" alone give an empty name,
    // while "anyURI BSTR" gives String and "int long" gives Long. An unknown or empty name yields
    // an empty result.
    const std::pair<const char*, const char*> cases[] = {{"string", "String"},
                                                         {"unsignedByte", "Byte"},
                                                         {"short", "Integer"},
                                                         {"unsignedInt", "Long"},
                                                         {"int long", "Long"},
                                                         {"float", "Double"},
                                                         {"boolean", "Boolean"},
                                                         {"QName", "String"},
                                                         {"anyURI BSTR", "String"},
                                                         {"anyURI", ""},
                                                         {"Int", ""},
                                                         {"", ""}};
    for (const auto& [schema, declared] : cases)
        EXPECT_EQ(ModRRSoap::schema_type_name(schema), declared) << schema;
}

TEST(ClientOdds, TypeDeclarationsFile) {
    ServiceDescription description;
    ComplexType record;
    record.name = QStringLiteral("Site");
    // The element types cover each kind: "xsd:" types go through the schema type names, the "tns:"
    // type becomes "Typ" plus its name, and "xsd:anyURI" and "soapenc:Array" leave nothing after
    // "As".
    record.elements = {{QStringLiteral("siteId"), QStringLiteral("xsd:int")},
                       {QStringLiteral("descr"), QStringLiteral("xsd:string")},
                       {QStringLiteral("freqs"), QStringLiteral("tns:SiteFreqs")},
                       {QStringLiteral("odd"), QStringLiteral("xsd:anyURI")},
                       {QStringLiteral("raw"), QStringLiteral("soapenc:Array")}};
    ComplexType array;
    array.name = QStringLiteral("SiteFreqs");
    array.is_array = true;
    array.array_type = QStringLiteral("tns:SiteFreq[]");
    ComplexType plain;
    plain.name = QStringLiteral("Empty");
    // "Empty" has no elements and is not an array, and the expected lines show it produces no
    // block at all.
    description.complex_types = {record, array, plain};
    // Names are padded so that "As" lines up within each type. An array type gets its own name
    // with "()" as the element, the element type taken from array_type without "tns:" and "[]"
    // (tns:SiteFreq[] gives TypSiteFreq), and a "Cnt" Integer line. Each block ends with "End
    // Type" and a blank line.
    const QStringList expected = {"Type TypSite",
                                  "  siteId  As Integer",
                                  "  descr   As String",
                                  "  freqs   As TypSiteFreqs",
                                  "  odd     As ",
                                  "  raw     As ",
                                  "End Type",
                                  "",
                                  "Type TypSiteFreqs",
                                  "  SiteFreqs()  As TypSiteFreq",
                                  "  SiteFreqsCnt As Integer",
                                  "End Type",
                                  ""};
    EXPECT_EQ(ModRRSoap::type_declaration_lines(description), expected);

    // write_type_declarations writes Types.txt into this folder from the global description, so
    // the folder is made first and the global is swapped in and then restored.
    g_rr_data_folder = testing_support::test_home() + QStringLiteral("/types");
    QDir().mkpath(g_rr_data_folder);
    const ServiceDescription before = g_service_description;
    g_service_description = description;
    ASSERT_TRUE(ModRRSoap::write_type_declarations());
    // The walk runs between the write and the read-back, and the file still equals the expected
    // lines afterwards.
    ModRRSoap::walk_type_elements(QStringLiteral("Site"));
    g_service_description = before;
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(g_rr_data_folder + QStringLiteral("/Types.txt"), lines));
    EXPECT_EQ(lines, expected);
}

TEST(ClientOdds, TextHelpers) {
    using namespace ModRRSoap;
    // Only lowercase "d" and "a" are known, and each gives its text with a leading space. Capital
    // "D", the empty string and unknown letters give an empty text.
    const std::pair<const char*, const char*> uses[] = {
        {"d", " Control"}, {"a", " Alternate"}, {"D", ""}, {"", ""}, {"x", ""}};
    for (const auto& [use, text] : uses)
        EXPECT_EQ(site_use_text(use), text) << use;
    // Letters without a name, such as "T" or a lowercase "a", come back unchanged.
    const std::pair<const char*, const char*> letters[] = {{"A", "Analog"},    {"D", "Digital"},
                                                           {"E", "Encrypted"}, {"M", "Mixed Mode"},
                                                           {"T", "T"},         {"a", "a"}};
    for (const auto& [letter, text] : letters)
        EXPECT_EQ(mode_letter_text(letter), text) << letter;
    // "&amp;quot;" ends as a plain quote, so &amp; is decoded before &quot; in a second pass.
    // "&lt;" is not among the decoded entities and stays as it is.
    const std::pair<const char*, const char*> entities[] = {{"Fire &amp; Rescue", "Fire & Rescue"},
                                                            {"&quot;North&quot;", "\"North\""},
                                                            {"&amp;quot;", "\""},
                                                            {"&lt;", "&lt;"}};
    for (const auto& [raw, text] : entities)
        EXPECT_EQ(decode_entities(raw), text) << raw;
    // check_mode_text gives 0 for known and unknown modes alike.
    for (const char* mode : {"NFM", "FM", "P25", "AM", "x"})
        EXPECT_EQ(check_mode_text(mode), 0);
    EXPECT_EQ(default_mode_text(), "FM");
    // 155.475 MHz times 1,000,000 is 155,475,000 Hz.
    EXPECT_DOUBLE_EQ(mhz_to_hz(155.475), 155475000.0);
    EXPECT_EQ(same_text("abc"), "abc");
    EXPECT_EQ(zero_result(), 0);
    EXPECT_EQ(zero_result_of("7"), 0);
    // Only called, to show it accepts any text without failing.
    empty_hook("anything");
}

TEST(ClientOdds, DefaultAccount) {
    // set_default_account copies this setting into the endpoint when it is called. The setting is
    // cleared right after the call, yet the endpoint keeps the copied value.
    radioref::set_setting(QStringLiteral("rr_base_address"),
                          QStringLiteral("https://d.test/soap2/"));
    g_directory_account = {QStringLiteral("someone"), QStringLiteral("pw"), QStringLiteral("1"), 7};
    g_dbase_endpoint = {1, QStringLiteral("x")};
    ModRRSoap::set_default_account();
    radioref::set_setting(QStringLiteral("rr_base_address"), QString());
    // The stored user and password are emptied, the zip code is set to "31487" and the endpoint
    // index goes back to 0, whatever they held before.
    EXPECT_EQ(g_directory_account.user, "");
    EXPECT_EQ(g_directory_account.password, "");
    EXPECT_EQ(g_directory_account.zip_code, "31487");
    EXPECT_EQ(g_dbase_endpoint.index, 0);
    EXPECT_EQ(g_dbase_endpoint.base_address, "https://d.test/soap2/");
    // The globals are reset so that other tests do not inherit this account.
    g_directory_account = DirectoryAccount();
    g_dbase_endpoint = DBaseEndpoint();
}

TEST(ClientOdds, EditMessages) {
    QLineEdit box;
    box.setText(QStringLiteral("Hello World"));
    // The selection covers "Hello " (six characters). Copying it and then clearing it leaves
    // "World", and the later pastes show the copied text went to the clipboard.
    box.setSelection(0, 6);
    ModRRSoap::send_copy(&box);
    ModRRSoap::send_clear(&box);
    EXPECT_EQ(box.text(), "World");
    box.setCursorPosition(5);
    ModRRSoap::send_paste(&box);
    EXPECT_EQ(box.text(), "WorldHello ");
    box.setSelection(0, 5);
    // The cut puts "World" on the clipboard in place of "Hello ", so pasting at the end rebuilds
    // "Hello World".
    ModRRSoap::send_cut(&box);
    EXPECT_EQ(box.text(), "Hello ");
    box.setCursorPosition(6);
    ModRRSoap::send_paste(&box);
    EXPECT_EQ(box.text(), "Hello World");
    // A null box must be accepted without a crash.
    ModRRSoap::send_paste(nullptr);
}

TEST(ClientOdds, UnloadFormByName) {
    // The widgets have no parent, so the test deletes them itself.
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* other = new QWidget;
    for (QWidget* w : {first, second})
        w->setObjectName(QStringLiteral("frm_probe"));
    other->setObjectName(QStringLiteral("frm_other"));
    for (QWidget* w : {first, second, other})
        w->show();
    // An empty name matches no widget, so nothing is hidden.
    ModSOAP::unload_form_by_name(QString());
    EXPECT_TRUE(first->isVisible());
    // Both widgets with the matching object name are hidden, while the widget with another name
    // stays visible.
    ModSOAP::unload_form_by_name(QStringLiteral("frm_probe"));
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(other->isVisible());
    delete first;
    delete second;
    delete other;
}
