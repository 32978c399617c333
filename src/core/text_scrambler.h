#pragma once
// The system's own reversible scrambling of a text, character by character,
// used for the stored directory password and the county-centres data file.
// Character codes are those of the ANSI code page (Windows-1252).

#include "core/conversion_error.h"

#include <QString>

namespace algmeen {

// Shifts each character's code up by its position (from 1) and a fixed shift of
// its position band. Throws conversion_error when a character has no code in
// the code page or the shifted code leaves 0..255.
QString scramble_text(const QString& text);

// Shifts the codes back down by the same amounts. Throws as scramble_text.
QString unscramble_text(const QString& text);

} // namespace algmeen
