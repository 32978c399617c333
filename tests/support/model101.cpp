/*
 * Switches the shared model state to model 101 with its tone tables and DV1 set-up; the destructor
 * writes back the values the members copied when the guard was made.
 */
#include "support/model101.h"

#include "core/tone_tables.h"
#include "receiver/mod_scanner_specific.h"

namespace testing_support {

Model101::~Model101() {
    g_model_code = model_;
    g_sub_model = sub_model_;
    g_full_coverage = full_coverage_;
    g_skip_band_gaps = skip_band_gaps_;
    g_has_mode_p25 = has_p25_;
    g_ctcss_tones = tones_;
    g_ctcss_count = tone_count_;
    g_dcs_codes = dcs_;
}

void Model101::load_tones() {
    g_model_code = 101;
    g_sub_model = 0;
    tabel::load_ctcss_tones();
    tabel::load_dcs_codes();
}

void Model101::set_up() {
    load_tones();
    mod_scanner_specific::setup_dv1();
}

} // namespace testing_support
