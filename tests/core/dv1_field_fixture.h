#pragma once
// Model 101 as the start-up leaves it (tone tables, then the DV1 set-up), for
// the field validators, cleaners and the frequency normaliser. The model
// state these tests change comes back afterwards.

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "receiver/mod_scanner_specific.h"

#include <QStringList>
#include <gtest/gtest.h>

class Dv1FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_model_code = 101;
        g_sub_model = 0;
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        mod_scanner_specific::setup_dv1();
        g_options[10].clear();
    }
    void TearDown() override {
        g_model_code = model_;
        g_sub_model = sub_model_;
        g_options = options_;
        g_full_coverage = full_coverage_;
        g_skip_band_gaps = skip_band_gaps_;
        g_has_mode_p25 = has_p25_;
        g_model96_variant = variant96_;
        g_bank_group_names = bank_groups_;
        g_ctcss_tones = tones_;
        g_ctcss_count = tone_count_;
        g_dcs_codes = dcs_;
    }

    // Switches to another model code of the family, as its set-up would
    // leave the flags these routines read.
    static void use_model(int code, int sub_model = 0) {
        g_model_code = code;
        g_sub_model = sub_model;
        const bool dv1_family = code == 101 || code == 2300 || code == 5001 || code == 8200;
        g_full_coverage = dv1_family ? -1 : 0;
        g_skip_band_gaps = dv1_family;
        g_has_mode_p25 = dv1_family;
    }

private:
    int model_ = g_model_code;
    int sub_model_ = g_sub_model;
    std::array<QString, 51> options_ = g_options;
    int full_coverage_ = g_full_coverage;
    bool skip_band_gaps_ = g_skip_band_gaps;
    bool has_p25_ = g_has_mode_p25;
    int variant96_ = g_model96_variant;
    QStringList bank_groups_ = g_bank_group_names;
    std::array<QString, 100> tones_ = g_ctcss_tones;
    int tone_count_ = g_ctcss_count;
    std::array<QString, 113> dcs_ = g_dcs_codes;
};
