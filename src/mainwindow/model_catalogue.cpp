/*
 * Maps the program's product name to a model code through a fixed table and sets the column-role
 * captions. executable_product_name gives a fixed name unless a test has set a non-empty override.
 * choose_model uses model_code_for to set g_model_code, so any product name outside the table runs
 * as model 300.
 */
#include "mainwindow/model_catalogue.h"

#include "core/model_state.h"

namespace model_catalogue {

namespace {

struct CatalogueEntry {
    const char* product_name;
    int model_code;
};

// In the order of the comparisons; a later match overrides an earlier one.
constexpr CatalogueEntry kCatalogue[] = {
    {"Velk135", 135},
    {"Velk137", 137},
    {"Velk160", 160},
    {"Velk1500", 1500},
    {"Velk90", 1090},
    {"Velk404", 100},
    {"Velk96", 96},
    {"Velk125", 125},
    {"Velk75", 75},
    {"Velk370", 370},
    {"Velk260", 260},
    {"Velk2000", 200},
    {"Velk ICOM SERIES", 1006},
    {"Velk20", 1020},
    {"Velk30", 1030},
    {"Velk-R15", 1031},
    {"Velk705", 705},
    {"Velk-Eazy", 1001},
    {"Velk2300", 5001},
    {"Velk5001", 5001},
    {"Velk5700", 5001},
    {"Velk DV1", 101},
    {"Velk8200", 8200},
};

constexpr int kDefaultModel = 300;

// The override is held in a function-local static, so it lives for the whole run and is set up on
// first use.
QString& product_name_for_tests() {
    static QString name;
    return name;
}

} // namespace

QString executable_product_name() {
    if (!product_name_for_tests().isEmpty()) return product_name_for_tests();
    return QStringLiteral("Velk DV1");
}

void set_product_name_for_tests(const QString& product_name) {
    product_name_for_tests() = product_name;
}

// The comparison is exact: "Velk90" gives 1090, while "velk90" or "Velk 90" gives 300.
int model_code_for(const QString& product_name) {
    int code = kDefaultModel;
    for (const CatalogueEntry& entry : kCatalogue)
        if (product_name == QLatin1String(entry.product_name)) code = entry.model_code;
    return code;
}

void choose_model(const QString& product_name) {
    // All five captions are reset on every call, so a "Pass" left by an earlier model-101 choice
    // does not carry over to another model.
    g_col_alpha = QStringLiteral("Alpha Tag");
    g_col_comments = QStringLiteral("Comments");
    g_col_carno = QStringLiteral("Car#");
    g_col_delay = QStringLiteral("Delay");
    g_col_lockout = QStringLiteral("LockOut");
    g_model_code = model_code_for(product_name);
    if (g_model_code == 101) g_col_lockout = QStringLiteral("Pass");
}

} // namespace model_catalogue
