#pragma once
// Small routines of the directory client that no window of this product
// calls: texts of site uses and mode letters, entity decoding, the default
// account, closing windows by name and the edit messages.

#include <QString>

class QWidget;

namespace ModRRSoap {

// " Control" for "d", " Alternate" for "a", "" otherwise.
QString site_use_text(const QString& use);
// "Analog", "Digital", "Encrypted", "Mixed Mode" for A, D, E, M; else as given.
QString mode_letter_text(const QString& letter);
// "&amp;" to "&", then "&quot;" to a double quote.
QString decode_entities(const QString& text);
// Compares with "NFM", "FM", "P25", "AM"; always 0.
int check_mode_text(const QString& text);
QString default_mode_text();
double mhz_to_hz(double mhz);
QString same_text(const QString& text);
int zero_result();
int zero_result_of(const QString& ignored);
void empty_hook(const QString& ignored);
// The account with no user name and password, zip code "31487", and the live
// service's endpoint (index 0 and the base address setting).
void set_default_account();
// The edit controls' WM_CLEAR, WM_PASTE, WM_CUT and WM_COPY.
void send_clear(QWidget* window);
void send_paste(QWidget* window);
void send_cut(QWidget* window);
void send_copy(QWidget* window);

} // namespace ModRRSoap

namespace ModSOAP {

// Closes every open top-level window of that (non-empty) object name.
void unload_form_by_name(const QString& name);

} // namespace ModSOAP
