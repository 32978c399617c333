#pragma once
// Table functions of the site conversion for the tree-organised models. This
// product has no such tables: each gives an empty value, which reads as ""
// for a node key and as 0 ("none") for a number.

#include <QString>
#include <QVariant>

namespace algmeen {

inline QVariant get_empty_table1(int /*system_slot*/ = 0) {
    return {};
}
inline QVariant get_empty_table2(int /*system_slot*/ = 0) {
    return {};
}
inline QVariant get_empty_table3(int /*system_slot*/ = 0) {
    return {};
}
inline QVariant get_empty_table4(int /*system_slot*/ = 0, int /*site*/ = 0, int /*position*/ = 0,
                                 const QString& /*site_frequencies*/ = QString()) {
    return {};
}

} // namespace algmeen
