#pragma once
// Trunked-radio identifiers between their typed forms and the forms the
// receiver and the directory data use: EDACS talkgroups as numbers and as
// agency-fleet-subfleet text ("AFS", 00-000 .. 15-157), LTR talkgroup text
// A-RR-GGG, and the directory import's step codes. None of these throws.

#include <QString>

namespace trunk {

// AFS text of an EDACS talkgroup number; 0 or less gives "00-000", 2047 or
// more "15-157".
QString decimal_to_afs(int n);

// Talkgroup number of an AFS text, at least four digits ("0147"). A short text
// is completed with zeros ("01-" reads as 01-000); parts are clamped to their
// ranges, and a part that cannot be read counts 0.
QString afs_to_decimal(const QString& text);

// Cleans a typed talkgroup before the data are saved: a decimal talkgroup out
// of 1..2047 becomes "0"; an AFS text is brought to two-digit agency, "-",
// fleet and subfleet, with "***" or "*" for missing parts and clamped values;
// a text with its "-" at position 5 or later, or one of dashes only, gives "".
QString normalize_afs_text(const QString& text);

// LTR talkgroup text: area (bit 13), "-", repeater (bits 12..8, two digits),
// "-", group (bits 7..0, three digits).
QString ltr_id_text(int v);

// The directory import's code "0".."14" of a step in kHz (5, 6.25, 10, ...,
// 50), compared exactly; "-1" for any other step.
QString step_to_code(const QString& step_khz);
QString step_to_code2(const QString& step_khz);

} // namespace trunk
