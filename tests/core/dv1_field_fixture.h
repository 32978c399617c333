#pragma once
// Model 101 as the start-up leaves it (tone tables, then the DV1 set-up), for
// the field validators, cleaners and the frequency normaliser. The model
// state these tests change comes back afterwards.

#include "core/model_state.h"
#include "support/model101.h"

#include <QStringList>
#include <gtest/gtest.h>

class Dv1FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::Model101::set_up();
        g_options[10].clear();
    }
    void TearDown() override {
        g_options = options_;
        g_variant_model96 = variant96_;
        g_bank_group_names = bank_groups_;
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
    testing_support::Model101 model101_;
    std::array<QString, 51> options_ = g_options;
    int variant96_ = g_variant_model96;
    QStringList bank_groups_ = g_bank_group_names;
};
