// The directory's service-tag names by id and in choice-list order.

#include "core/service_tags.h"

namespace tabel_rr {

void fill_service_tags() {
    // Clearing first leaves every id without a name empty after a refill: 5, 10, 18, 19, 27, 28,
    // 35, 36 and 38 to 207.
    g_service_tag_names.fill(QString());
    static const struct {
        int id;
        const char* name;
    } named[] = {{1, "Multi-Dispatch"},  {2, "Law Dispatch"},   {3, "Fire Dispatch"},
                 {4, "EMS Dispatch"},    {6, "Multi-Tac"},      {7, "Law Tac"},
                 {8, "Fire-Tac"},        {9, "EMS-Tac"},        {11, "Interop"},
                 {12, "Hospital"},       {13, "Ham"},           {14, "Public Works"},
                 {15, "Aircraft"},       {16, "Federal"},       {17, "Business"},
                 {20, "Railroad"},       {21, "Other"},         {22, "Multi-Talk"},
                 {23, "Law Talk"},       {24, "Fire-Talk"},     {25, "EMS-Talk"},
                 {26, "Transportation"}, {29, "Emergency Ops"}, {30, "Military"},
                 {31, "Media"},          {32, "Schools"},       {33, "Security"},
                 {34, "Utilities"},      {37, "Corrections"},   {216, "Racing Officials"},
                 {217, "Racing Teams"}};
    for (const auto& n : named)
        g_service_tag_names[n.id] = QString::fromLatin1(n.name);
    // Custom 1 to Custom 8 take ids 208 to 215, between the named ids 37 and 216.
    for (int k = 1; k <= 8; ++k)
        g_service_tag_names[207 + k] = QStringLiteral("Custom ") + QString::number(k);

    // The choice list spells two names differently from the id table
    // ("Law TAC", "Multi-TAC"); the stored data uses these spellings.
    static const char* const list[] = {
        "Aircraft",  "Business",   "Corrections",    "Emergency Ops", "EMS Dispatch",
        "EMS-Tac",   "EMS-Talk",   "Federal",        "Fire Dispatch", "Fire-Tac",
        "Fire-Talk", "Ham",        "Hospital",       "Interop",       "Law Dispatch",
        "Law TAC",   "Law Talk",   "Media",          "Military",      "Multi-Dispatch",
        "Multi-TAC", "Multi-Talk", "Other",          "Public Works",  "Railroad",
        "Schools",   "Security",   "Transportation", "Utilities"};
    g_service_tag_list.fill(QString());
    // Because i is pre-incremented, entry 0 stays empty. The 29 listed names fill entries 1 to 29,
    // Custom 1 to 8 fill 30 to 37, and the two racing names fill 38 and 39, the array's last
    // index.
    int i = 0;
    for (const char* name : list)
        g_service_tag_list[++i] = QString::fromLatin1(name);
    for (int k = 1; k <= 8; ++k)
        g_service_tag_list[++i] = QStringLiteral("Custom ") + QString::number(k);
    // The racing tags come after the custom ones in the list, although their ids (216, 217) are
    // above the custom ids as well.
    g_service_tag_list[++i] = QStringLiteral("Racing Officials");
    g_service_tag_list[++i] = QStringLiteral("Racing Teams");
}

} // namespace tabel_rr
