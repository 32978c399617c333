#pragma once
// Validators of channel-grid cells: each answers whether a text is an accepted
// value of its kind of column for the current model, and changes nothing in a
// grid. Most trim the caller's text in place (blanks only) and the "any case"
// ones upper-case it before comparing; callers pass a copy of the cell text.
// A list that is not filled accepts nothing; no validator raises an error.

#include <QString>

namespace algmeen {

bool is_valid_bank_group(QString& text);   // exact, untrimmed: a bank-group letter
bool is_valid_if_bandwidth(QString& text); // exact: an IF bandwidth of the list
bool is_valid_audio_type(QString& text);
bool is_valid_led_mode(QString& text);
bool is_valid_search_dir(QString& text);
bool is_valid_talkgroup_type(QString& text);
bool is_valid_band_type(QString& text);
bool is_valid_yes_no(QString& text);
bool is_valid_on_off(QString& text);
// "OFF", or a text whose leading number (0 when none) lies in 0..64; the text
// becomes that number.
bool is_valid_nxdn(QString& text);
bool is_valid_alert_color(QString& text);
bool is_valid_attenuator(QString& text);
bool is_valid_backlight(QString& text);
bool is_valid_band_plan_type(QString& text);
bool is_valid_search_mode(QString& text);
bool is_valid_skip(QString& text);
bool is_valid_duplex(QString& text);
bool is_valid_multi_site(QString& text);
bool is_valid_sql_type(QString& text);
bool is_valid_alarm(QString& text);
bool is_valid_alert_tone(QString& text); // "1".."9"
// Exactly "Search", or a hexadecimal NAC of 0..4096; the text becomes its
// hexadecimal characters.
bool is_valid_nac(QString& text);
bool is_valid_alert_pattern(QString& text);
bool is_valid_noise_reduction(QString& text);
bool is_valid_filter(QString& text);      // model 1500 only
bool is_valid_alert_level(QString& text); // "1".."15"
bool is_valid_agc(QString& text);
bool is_valid_fleetmap(QString& text);
bool is_valid_tone_mode(QString& text);
bool is_valid_volume_offset(QString& text); // "-3".."3"
bool is_valid_service(QString& text);
bool is_valid_led_color(QString& text); // "0".."7"
bool is_valid_system_type(QString& text);
bool is_valid_delay(QString& text);   // models 125, 245, 260
bool is_valid_sq_mode(QString& text); // by model
// By model; a model code without a mode table shows "mode deffen".
bool is_valid_mode(QString& text);

// Kept for the sibling models.
bool is_valid_stub(QString& text);
bool is_valid_dcs_code(QString& text);
bool is_valid_ctcss_tone(QString& text);
bool is_valid_on_off_auto(QString& text);
bool is_valid_0_to_15(QString& text);
bool is_valid_step_khz(QString& text);
// Kind 1: "SOLID"/"FLASH"; kind 2: "0".."8"; kind 3: "ON"/"OFF"/"FLASH".
bool is_valid_led_setting(QString& text, int kind);

} // namespace algmeen
