#pragma once
// Model 101 as the start-up sets it up, for the tests of a DV1: the model code,
// its tone tables, then the DV1 set-up. The guard keeps the model state that
// the set-up and the tests of it change, and gives it back when it goes.
//
//   class SomeTest : public ::testing::Test {
//       void SetUp() override { model101.set_up(); }
//       testing_support::Model101 model101;
//   };

#include "core/model_state.h"
#include "core/tone_tables.h"

#include <QString>
#include <array>

namespace testing_support {

class Model101 {
public:
    Model101() = default;
    ~Model101();
    Model101(const Model101&) = delete;
    Model101& operator=(const Model101&) = delete;

    // Model 101, sub-model 0, the tone tables, then the DV1 set-up.
    static void set_up();
    // Only the model code and its tone tables: for a caller that runs the DV1
    // set-up itself once the main window is there (it builds the window's
    // browser tree).
    static void load_tones();

private:
    int model_ = g_model_code;
    int sub_model_ = g_sub_model;
    int full_coverage_ = g_full_coverage;
    bool skip_band_gaps_ = g_skip_band_gaps;
    bool has_p25_ = g_has_mode_p25;
    std::array<QString, 100> tones_ = g_ctcss_tones;
    int tone_count_ = g_ctcss_count;
    std::array<QString, 113> dcs_ = g_dcs_codes;
};

} // namespace testing_support
