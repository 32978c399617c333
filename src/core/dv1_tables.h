#pragma once
// The DV1 receivers' tables (modes, steps, IF bandwidths, offsets), the
// mode-code conversion, and the empty hooks that sibling model codes call at
// fixed points. The model set-up that fills the rest of the model state is in
// receiver/mod_scanner_specific.h.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

// Mode names, index 0..20 (17..20 are "dummy" fillers the choice lists skip).
inline std::array<QString, 21> g_mode_names{};
// Tuning steps in kHz, index 0..19.
inline std::array<QString, 20> g_step_list{};
// Step adjust values, index 0..9.
inline std::array<QString, 10> g_step_adjust_list{};
// IF bandwidths, index 0..11.
inline std::array<QString, 12> g_if_bandwidths{};
// Offset presets in MHz, index 1..39 (index 0 stays empty); 1..19 are the
// user's own values, 20..39 fixed.
inline std::array<QString, 40> g_offset_presets{};
// Tone choice lists start with "Off".
inline bool g_tone_off = false;

namespace mod_scanner_specific {

void fill_step_lists();
void fill_mode_list();
void fill_if_list();
void load_offset_presets();

// Upper-cases `mode` in place and returns the receiver's three-character mode
// code, or "" for a name the receiver does not know.
QString mode_code(QString& mode);

// Hooks of sibling model codes; none of them does anything in this product.
void upload_hook_260();
void upload_hook_125_370();
void setup_hook_5001();
void setup_hook1();
void setup_hook2();
QVariant normaliser_hook();
QVariant justify_hook_a(const QString& file_name, const QString& mode, int a, int b);
QVariant justify_hook_b(const QString& file_name, const QString& mode, int a, int b);
QVariant find_hook();
void random_digits();

} // namespace mod_scanner_specific
