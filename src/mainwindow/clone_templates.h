#pragma once
// Clone-image templates of two ICOM receivers ("r6" and "r5"), the bank-group
// letters of models 1005 and 1006, and the image record width. An image is
// held in g_clone_image, one 32-byte record per entry written as 64 capital
// hexadecimal digits.

#include <QString>
#include <vector>

inline std::vector<QString> g_clone_image;
// Bytes per image record (set by icommodule::set_image_layout).
inline int g_image_record_width = 0;

namespace icommodule {

constexpr int kR6Records = 883;
constexpr int kR5Records = 896;

// Fills g_clone_image with the "r6" template, growing it to 883 records when
// it is shorter. A non-zero load flag (an image is about to be loaded over
// it) says "loading r6 image" and fills only the bulk areas (records 0..749
// and 764..844).
void load_r6_template(int load);
// The same for "r5" (896 records; bulk areas 0..524 and 644..709). Under model
// code 1006 it first says "software conflict r5!".
void load_r5_template(int load);
// g_bank_group_names: 18 letters for model 1005, 22 for 1006, else one "".
void fill_bank_letters();
void set_image_layout();

} // namespace icommodule
