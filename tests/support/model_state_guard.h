#pragma once
// Keeps the model-wide state a test of another family member changes (model
// code, bank geometry, role captions, column sets, feature flags, tone tables)
// and gives it back when the guard goes, so that the next test of the same
// program starts from the state it found.

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/tone_tables.h"

#include <memory>

namespace testing_support {

class ModelStateGuard {
public:
    ModelStateGuard();
    ~ModelStateGuard();
    ModelStateGuard(const ModelStateGuard&) = delete;
    ModelStateGuard& operator=(const ModelStateGuard&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Model `code` with its tone tables (the short DCS list where the model has
// it) and its column set, as the start-up leaves them before the grids are
// laid out: 135, 137, 160, 96, 300, 100, 444, 200 and 201.
void set_up_window_free_model(int code);

} // namespace testing_support
