/*
 * Keeps a frequency, held in units of 100 Hz, inside the current receiver's coverage and on its
 * channel grids. apply_band_gaps and clamp_to_coverage move a value that lies below the coverage,
 * above it or inside a gap to a nearby edge. snap_to_channel_grid picks the model's plan, a list
 * of SnapRow bands built once on first use, and walks every row in order. A row whose band holds
 * the value, and which no exempting grid or mark excuses, floors the value onto the row's grid,
 * and later rows see that result. All three functions read the shared model state at each call.
 */
#include "core/frequency_grids.h"

#include "core/model_state.h"
#include "platform/dialogs.h"

#include <QString>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace algmeen {

namespace {

// MHz to the working unit of 100 Hz; the bounds of the tables are whole
// units, so binary noise is rounded away.
double units(double mhz) {
    // 145.5 MHz becomes 1455000 and 162.4 MHz becomes 1624000. Four decimals are kept, so a typed
    // 149.00625 stays 1490062.5.
    return std::round(mhz * 1e8) / 1e4;
}

// Binary noise must not push a value that lies on a step below it when it is
// cut to a whole number of small units.
constexpr double kCutSlack = 1e-6;

bool full_coverage() {
    // When this holds, model 96 skips its gap checks in clamp_to_coverage.
    return g_full_coverage == -1 || g_skip_band_gaps;
}

// Each grid is named by its step in kHz, and each shifted one by the offset it starts from, as
// on_grid reads them: k7_5_up2_5 holds 2.5, 10, 17.5 kHz and so on.
enum class Grid {
    k1,
    k1_25,
    k3_125,
    k5,
    k5_up2_5,
    k6_25,
    k7_5,
    k7_5_up2_5,
    k7_5_up5,
    k7_5_up1_2,
    k9_from495,
    k10,
    k12_5,
    k25,
};

// Remainder of a rounded (half to even) quantity; 0 means on the grid.
qint64 remainder_of(double x, qint64 step) {
    // A negative x gives a remainder of zero or below, so a value below a shifted grid's start is
    // off that grid. Rounding follows the current rounding mode; by default 1490062.5 rounds to
    // 1490062.
    return std::llround(std::nearbyint(x)) % step;
}

// f is in 100 Hz units, and each case scales it to a unit in which the step is whole: 1 Hz for
// 1.25 and 3.125 kHz, 10 Hz for 6.25 to 25 kHz. For example, 149.00625 MHz is 14900625 tens of
// hertz, exactly 23841 steps of 625, so it is on k6_25 but not on k5. text_on_6_25 lets the caller
// claim the 6.25 kHz case without the arithmetic.
bool on_grid(Grid g, double f, bool text_on_6_25) {
    switch (g) {
    case Grid::k1:
        return remainder_of(f, 10) == 0;
    case Grid::k1_25:
        return remainder_of(f * 100, 1250) == 0;
    case Grid::k3_125:
        return remainder_of(f * 100, 3125) == 0;
    case Grid::k5:
        return remainder_of(f, 50) == 0;
    case Grid::k5_up2_5:
        return remainder_of(f - 25, 50) == 0;
    case Grid::k6_25:
        return text_on_6_25 || remainder_of(f * 10, 625) == 0;
    case Grid::k7_5:
        return remainder_of(f * 10, 750) == 0;
    case Grid::k7_5_up2_5:
        return remainder_of(f - 25, 75) == 0;
    case Grid::k7_5_up5:
        return remainder_of(f - 50, 75) == 0;
    case Grid::k7_5_up1_2:
        return remainder_of(f - 12, 75) == 0;
    case Grid::k9_from495:
        // Only models 1005 and 1006 have this grid; on other models it never exempts.
        return is_model({1005, 1006}) && remainder_of(f - 4950, 90) == 0;
    case Grid::k10:
        return remainder_of(f * 10, 1000) == 0;
    case Grid::k12_5:
        return remainder_of(f * 10, 1250) == 0;
    case Grid::k25:
        return remainder_of(f * 10, 2500) == 0;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// The whole part of the value in `scale` units rounded down to `step`, back
// in 100 Hz units, plus a shift in 100 Hz units.
double floor_to(double f, double scale, qint64 step, double shift = 0) {
    // The slack lets 1454999.9999999 count as 1455000 instead of losing a whole step. Only the
    // floor is stepped, so a shift can lift the result above f: k5_up2_5 takes 1455010 to 1455000
    // + 25 = 1455025.
    const qint64 whole = qint64(std::floor(f * scale + kCutSlack));
    return double(whole - whole % step) / scale + shift;
}

// Each case uses the same unit as on_grid, so a snapped value passes its own grid's check. For
// example, 149.0031 MHz (1490031) on k5 becomes 1490000, and k7_5_up5 subtracts 25 after flooring
// to 75, which lands on 50 modulo 75.
double snap(Grid g, double f) {
    switch (g) {
    case Grid::k1:
        return floor_to(f, 1, 10);
    case Grid::k1_25:
        return floor_to(f, 100, 1250);
    case Grid::k3_125:
        // 3.125 kHz is no whole number of 10 Hz units; whole hertz keep the
        // result on the grid.
        return floor_to(f, 100, 3125);
    case Grid::k5:
        return floor_to(f, 1, 50);
    case Grid::k5_up2_5:
        return floor_to(f, 1, 50, 25);
    case Grid::k6_25:
        return floor_to(f, 10, 625);
    case Grid::k7_5:
        return floor_to(f, 1, 75);
    case Grid::k7_5_up2_5:
        return floor_to(f, 1, 75, 25);
    case Grid::k7_5_up5:
        return floor_to(f, 1, 75, -25);
    case Grid::k7_5_up1_2:
        return floor_to(f, 1, 75, 12);
    case Grid::k9_from495:
        // The offset is removed before flooring and restored after, so the 9 kHz steps count from
        // 495 kHz.
        return floor_to(f - 4950, 1, 90, 4950);
    case Grid::k10:
        return floor_to(f, 1, 100);
    case Grid::k12_5:
        return floor_to(f, 1, 125);
    case Grid::k25:
        return floor_to(f, 1, 250);
    }
    return f;
}

// One snapping row: a band in MHz (from `low` on, below `high` or up to it
// when `high_included`), the grid it snaps to, the grids that exempt a value,
// and whether the 8.33 kHz mark exempts it too.
struct SnapRow {
    double low;
    double high;
    bool high_included;
    Grid to;
    // Being on any one of these grids leaves the value as it is.
    std::vector<Grid> unless;
    // When set, a caller's marked flag skips the row altogether.
    bool mark_exempts = false;
};

constexpr double kTop = 1e6; // MHz, above every coverage
// Names for the high_included and mark_exempts flags, so the rows read plainly.
constexpr bool incl = true;
constexpr bool excl = false;
constexpr bool mark = true;

using Plan = std::vector<SnapRow>;

// Rows shared by the band plans of the scanners (VHF low, air, UHF). The 150.8
// to 174 MHz band differs from plan to plan and is added by each.
Plan low_band_rows() {
    using enum Grid;
    // The air band row from 108 MHz floors to 25 kHz unless the value is already there or the
    // caller marked it. The 148 to 150.8 MHz row also keeps 6.25 kHz values.
    return {
        {25, 26.965, excl, k10, {k10}}, {26.965, 27.405, incl, k5, {k5}},
        {27.41, 29.7, incl, k5, {k5}},  {29.71, 49.83, incl, k10, {k10}},
        {49.835, 54, incl, k5, {k5}},   {108, 136.9916, incl, k25, {k25}, mark},
        {137, 138, excl, k5, {k5}},     {138, 143.9875, excl, k12_5, {k12_5}},
        {144, 148, excl, k5, {k5}},     {148, 150.8, excl, k5, {k5, k6_25}},
    };
}

Plan high_band_rows() {
    using enum Grid;
    return {
        {380, 400, excl, k12_5, {k12_5}},        {400, 512, excl, k6_25, {k6_25}},
        {764, 805.9968, excl, k3_125, {k3_125}}, {806, 940, excl, k12_5, {k12_5}},
        {940, 1300, excl, k6_25, {k6_25}},
    };
}

// Rows keep the order of the parts, which is the order snap_to_channel_grid walks them.
Plan join(std::initializer_list<Plan> parts) {
    Plan all;
    for (const Plan& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Plan& plan_300() {
    using enum Grid;
    // Built on the first call and shared after that. Model 300 splits 150.8525 to 161.5725 MHz
    // into three 7.5 kHz sub-bands with different offsets.
    static const Plan plan = join({
        low_band_rows(),
        {
            {150.8, 150.8525, excl, k5, {k5}},
            {150.8525, 154.4975, excl, k7_5_up5, {k7_5_up5}},
            {154.4975, 157.455, excl, k7_5_up2_5, {k7_5_up2_5}},
            {157.455, 161.5725, incl, k7_5, {k7_5}},
            {161.575, 162.4, excl, k5, {k5, k6_25}},
            {162.4, 162.55, incl, k25, {k25}},
            {162.5525, 174, excl, k5, {k5, k6_25}},
            {216.0025, 222, excl, k5_up2_5, {k5_up2_5}},
            {222, 225, excl, k5, {k5}},
            {225, 379.9937, excl, k25, {k25}},
        },
        high_band_rows(),
    });
    return plan;
}

// The remaining codes: model 300's plan without its three 7.5 kHz sub-bands,
// 5 kHz up to 225 MHz and 6.25 kHz from 225 MHz.
const Plan& plan_generic() {
    using enum Grid;
    static const Plan plan = join({
        low_band_rows(),
        {
            {150.8, 150.8525, excl, k5, {k5}},
            {161.575, 162.4, excl, k5, {k5, k6_25}},
            {162.4, 162.55, incl, k25, {k25}},
            {162.5525, 174, excl, k5, {k5, k6_25}},
            {216.0025, 224.995, incl, k5, {k5}},
            {225, 379.9937, excl, k6_25, {k6_25}},
        },
        high_band_rows(),
    });
    return plan;
}

// 150.8 to 174 MHz in sub-bands on the 5 kHz grid or a shifted 7.5 kHz grid.
Plan split_vhf_high_rows() {
    using enum Grid;
    // Unlike model 300's rows, values already on the 5 kHz grid are left alone inside the 7.5 kHz
    // sub-bands here. 156.25 to 157.45 MHz and 161.575 to 162 MHz get 5 kHz rows of their own.
    return {
        {150.8, 150.8525, excl, k5, {k5}},
        {150.8525, 154.4975, excl, k7_5_up5, {k7_5_up5, k5}},
        {154.4975, 156.2475, incl, k7_5_up2_5, {k7_5_up2_5, k5}},
        {156.25, 157.45, excl, k5, {k5, k6_25}},
        {157.45, 161.5725, incl, k7_5, {k7_5, k5}},
        {161.575, 162.0, excl, k5, {k5, k6_25}},
        {162.0, 162.4, excl, k7_5_up1_2, {k7_5_up1_2, k5}},
        {162.4, 162.55, incl, k25, {k25}},
        {162.5525, 174, excl, k5, {k5, k6_25}},
    };
}

const Plan& plan_75_125_370() {
    using enum Grid;
    static const Plan plan = join({
        low_band_rows(),
        split_vhf_high_rows(),
        {
            {216.0025, 224.995, incl, k5, {k5}},
            {225, 379.9937, excl, k6_25, {k6_25}},
        },
        high_band_rows(),
    });
    return plan;
}

const Plan& plan_96() {
    using enum Grid;
    static const Plan plan = join({
        {
            {25, 54, incl, k5, {k5, k6_25}},
            {108, 136.9875, excl, k12_5, {k12_5}, mark},
            {137, 150.8, excl, k5, {k5}},
        },
        split_vhf_high_rows(),
        {
            {216, 225, incl, k5, {k5}},
            {406, 512, excl, k6_25, {k6_25}},
            {806, 960, excl, k12_5, {k12_5}},
            {1240, 1300, incl, k6_25, {k6_25}},
        },
    });
    return plan;
}

const Plan& plan_96_variant() {
    using enum Grid;
    // The rows are not in frequency order, which does not matter because none of the bands
    // overlap.
    static const Plan plan = {
        {25, 54, incl, k5, {k5, k6_25}},    {68, 174, excl, k12_5, {k12_5}},
        {806, 960, excl, k12_5, {k12_5}},   {406, 512, excl, k6_25, {k6_25}},
        {1240, 1300, excl, k6_25, {k6_25}},
    };
    return plan;
}

const Plan& plan_135() {
    using enum Grid;
    static const Plan plan = {
        {25, 54, incl, k5, {k5}},
        {137, 174, excl, k5, {k5}},
        {108, 136.9875, excl, k12_5, {k12_5}},
        {380, 400, excl, k12_5, {k12_5}},
        {400, 512, excl, k6_25, {k6_25}},
    };
    return plan;
}

const Plan& plan_137_160() {
    using enum Grid;
    static const Plan plan = {
        {25, 54, incl, k5, {k5}},
        {137, 174, excl, k5, {k5}},
        {216, 225, incl, k5, {k5}},
        {108, 136.9875, excl, k12_5, {k12_5}},
        {225, 399.9875, excl, k12_5, {k12_5}},
        {764, 775.9875, excl, k12_5, {k12_5}},
        {794, 823.9875, excl, k12_5, {k12_5}},
        {849.0125, 868.9875, excl, k12_5, {k12_5}},
        {894.0125, 956, excl, k12_5, {k12_5}},
        {1240, 1300, excl, k12_5, {k12_5}},
        {400, 512, excl, k6_25, {k6_25}},
    };
    return plan;
}

const Plan& plan_200() {
    using enum Grid;
    // A single row covers 30 to 3000 MHz, and values on either the 5 or the 6.25 kHz grid stay.
    static const Plan plan = {{30, 3000, incl, k5, {k5, k6_25}}};
    return plan;
}

const Plan& plan_1020_1500() {
    using enum Grid;
    // From 30 MHz up, a value stays when it is on the 1, 1.25 or 6.25 kHz grid or is marked;
    // otherwise it is floored to 5 kHz. For example, 145.0004 MHz (1450004) becomes 145.000.
    static const Plan plan = {{30, kTop, excl, k5, {k1, k1_25, k6_25}, mark}};
    return plan;
}

const Plan& plan_1005_1006() {
    using enum Grid;
    static const Plan plan = {
        {0, 1.62, excl, k5, {k5, k6_25, k9_from495}},
        {1.62, 1300, incl, k5, {k5, k6_25}, mark},
    };
    return plan;
}

const Plan& plan_245_396() {
    using enum Grid;
    const std::vector<Grid> fine = {k1_25, k3_125, k5, k6_25, k7_5};
    // The 150.81 to 154.6301 MHz gap has no row, so values there keep every digit. Elsewhere from
    // 25 MHz, being on any of five fine grids exempts a value.
    static const Plan plan = {
        {25, 150.81, excl, k5, fine, mark},
        // 150.81 to 154.63 MHz is left as typed.
        {154.6301, kTop, excl, k5, fine, mark},
    };
    return plan;
}

const Plan& plan_75_125_370_fine() {
    using enum Grid;
    static const Plan plan = {
        {25, 108, excl, k5, {k5, k6_25}},
        {118, 137, excl, k25, {k5, k6_25}, mark},
        {137, kTop, excl, k6_25, {k5, k6_25}},
    };
    return plan;
}

// The rows of the current model; null for the models that keep every digit.
const Plan* current_plan() {
    // The first eight codes return null and keep every digit; snap_to_channel_grid deals with
    // model 100 before calling this. Unlisted codes use the generic plan.
    switch (g_model_code) {
    case 101:
    case 1030:
    case 2300:
    case 5001:
    case 8200:
    case 260:
    case 1031:
    case 100:
        return nullptr;
    case 200:
        return &plan_200();
    case 1020:
    case 1500:
        return &plan_1020_1500();
    case 1005:
    case 1006:
        return &plan_1005_1006();
    case 245:
    case 396:
        return &plan_245_396();
    case 75:
    case 125:
    case 370:
        // A nonzero g_sub_model selects the plan with the wide fine-grid rows.
        return g_sub_model != 0 ? &plan_75_125_370_fine() : &plan_75_125_370();
    case 135:
        return &plan_135();
    case 137:
    case 160:
        return &plan_137_160();
    case 96:
        return g_variant_model96 ? &plan_96_variant() : &plan_96();
    case 300:
        return &plan_300();
    default:
        return &plan_generic();
    }
}

bool in_band(const SnapRow& row, double f) {
    // The floor of f is compared with the rounded bounds, so a fraction above the top unit still
    // counts as at it. With the 162.4 to 162.55 MHz row, whose top is included, 1625500.5 is
    // inside.
    const double whole = std::floor(f);
    const double low = std::round(units(row.low));
    const double high = std::round(units(row.high));
    return whole >= low && (whole < high || (row.high_included && whole == high));
}

} // namespace

void apply_band_gaps(double& f) {
    // Anything below 25 MHz is raised to 25 MHz. Values strictly inside a gap drop to its lower
    // edge, so 60 MHz becomes 54 MHz, while the edges themselves stay. The model-96 variant has
    // two narrower gaps, so 70 MHz passes there but 95 MHz becomes 88.
    if (std::floor(f) < units(25)) f = units(25);
    if (!g_variant_model96) {
        if (f > units(54) && f < units(108)) f = units(54);
    } else {
        if (f > units(54) && f < units(68)) f = units(54);
        if (f > units(88) && f < units(108)) f = units(88);
    }
    if (f > units(512) && f < units(764)) f = units(512);
}

void clamp_to_coverage(double& f) {
    const auto below = [&](double mhz) {
        if (f < units(mhz)) f = units(mhz);
    };
    const auto above = [&](double mhz) {
        if (f > units(mhz)) f = units(mhz);
    };
    // between moves a value strictly inside low..high to `to`, which is not always the lower edge:
    // model 96 sends 300 MHz up to 406 MHz.
    const auto between = [&](double low, double high, double to) {
        if (f > units(low) && f < units(high)) f = units(to);
    };

    // Models that are not listed are left unchanged here.
    switch (g_model_code) {
    case 101:
        below(0.1);
        // Model 101's top of coverage depends on g_sub_model.
        above(g_sub_model == 0 ? 1300 : 3000);
        break;
    case 137:
    case 160:
    case 300:
        between(174, 216, 174);
        between(797, 803, 796);
        between(960, 1240, 960);
        above(1300);
        break;
    case 96:
        if (!full_coverage()) {
            between(174, 216, 174);
            between(225, 406, 406);
            between(512, 806, 512);
            between(960, 1240, 960);
        }
        above(1300);
        break;
    case 135:
        above(512);
        break;
    case 200:
    case 2300:
    case 8200:
        above(3000);
        break;
    case 1005:
    case 1006:
        below(0.15);
        above(1309);
        break;
    case 1020:
    case 1500:
        below(0.15);
        above(3200);
        break;
    case 1030:
        below(0.1);
        above(3304.98);
        break;
    case 245:
        // Model 245 sends values inside its gaps to the edge below, so 830 MHz becomes 823.9875
        // MHz.
        below(25);
        between(53.995, 108, 53.995);
        between(512, 758, 512);
        between(824, 849, 823.9875);
        between(869, 894, 868.9875);
        above(960);
        break;
    default:
        break;
    }
}

void snap_to_channel_grid(double& f, bool marked, bool text_on_6_25) {
    // Model 100 only shows a message and leaves f unchanged.
    if (g_model_code == 100) {
        platform::msgbox(QStringLiteral("reset below marker!"), platform::kMsgOkOnly);
        return;
    }
    const Plan* plan = current_plan();
    if (!plan) return;
    // The rows are not a first-match table: every row is tried with the value as the earlier rows
    // left it.
    for (const SnapRow& row : *plan) {
        if (!in_band(row, f)) continue;
        if (row.mark_exempts && marked) continue;
        bool exempt = false;
        for (Grid g : row.unless)
            exempt = exempt || on_grid(g, f, text_on_6_25);
        if (!exempt) f = snap(row.to, f);
    }
}

} // namespace algmeen
