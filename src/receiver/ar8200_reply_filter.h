#pragma once
// The model-8200 read's replies turned into cell texts, without any window:
// memory channels "MX" + bank letter + channel (banks A to J and a to j,
// channels 00 to 99) and search banks "SR" + letter + blank (A to T, then a
// to t). Each record's window runs from its key to the next record's key, so
// no record takes a neighbour's tokens. Cells are named by column caption;
// the caller writes those its grid has.

#include <QString>

#include <utility>
#include <vector>

namespace mod_scanner_specific {

// The letter of memory bank 0..19 ("A".."J", "a".."j"); "" for any other.
QString bank_letter_8200(int bank);
// The letter of search bank 1..40 ("A".."T", "a".."t"); "" for any other.
QString search_letter_8200(int search_bank);

struct Record8200 {
    int bank = -1;                                  // memory bank 0..19; -1 for a search bank
    int index = 0;                                  // the channel 0..99, or the search bank 1..40
    std::vector<std::pair<QString, QString>> cells; // caption, text
};

struct Filtered8200 {
    std::vector<Record8200> channels;
    std::vector<Record8200> searches;
};

// `tones`: the receiver's tone list by its tone number; `alpha` and `tone`:
// the captions of the tag and tone columns.
Filtered8200 filter_8200_replies(const QString& text, const std::vector<QString>& tones,
                                 const QString& alpha, const QString& tone);

} // namespace mod_scanner_specific
