#pragma once
// Keys of the keyed tree store: a three-letter kind, "-" and fixed-width
// numbers ("SYS-001", "SIT-001-002", "GRP-001-03", "TID-001-03-0042"; under
// model code 245 a group is "GRP-999-001-003"). Numbers are read back by
// position; a part that is not all digits reads as 0.

#include <QString>

namespace treemod {

// The greatest numbers a key can hold.
constexpr int kMaxSystemNumber = 999;
constexpr int kMaxSiteNumber = 999;
constexpr int kMaxChannelNumber = 999;
// Groups run from 0: two digits (99), three under model code 245 (999).
int group_limit();
// The largest store g_n_i still numbers in.
constexpr int kMaxStoreNodes = 30000;

// The digits of `length` characters from 1-based `position`; 0 when they are
// missing or not all digits.
int key_digits(const QString& key, int position, int length);
// The system number of a key: positions 5 to 7, or 9 to 11 of a model-245
// group key.
int key_system(const QString& key);
// Positions 9 to 11 of a site key.
int key_site(const QString& key);
// Positions 9 and 10 of a group key; 13 to 15 under model code 245.
int key_group(const QString& key);
// Positions 12 to 15 of a talkgroup key.
int key_talkgroup(const QString& key);

// A number with leading zeros to `width` digits.
QString digits(int number, int width);
QString system_key(int system);
QString site_key(int system, int site);
// "GRP-sss-gg", or "GRP-999-sss-ggg" under model code 245.
QString group_key(int system, int group);
// The group temp file name of a model-245 group: "GRP-999-sss-ggg.tmp".
QString group_file_name(int system, int group);

} // namespace treemod
