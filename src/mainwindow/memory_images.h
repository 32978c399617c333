#pragma once
// The memory images of the image-based family members, held as blocks of 64
// characters (one character per byte): model 96 a main and a variant image of
// blocks 0..510, the model-300 family two images of blocks 1..813 and 1..800.
// The model set-up allocates them; the image preparation of the main window
// (Command8_Click, Command6_Click, Command4_Click) fills them through the
// line-data hooks.

#include <QString>
#include <array>
#include <vector>

inline std::vector<QString> g_image96_blocks;   // 0..510, the main image
inline std::vector<QString> g_image96_blocks2;  // 0..510, the variant image
inline std::vector<QString> g_image300_blocks;  // 0..813 (1..813 used)
inline std::vector<QString> g_image300_blocks2; // 0..800 (1..800 used)
// The image as one text while the hooks work on it.
inline QString g_image_text;
// The talkgroup areas joined into texts while the talkgroup hooks edit them
// (model 96 two per pass, the 300 family four).
inline std::array<QString, 4> g_image_parts{};

namespace memory_images {

constexpr int kBlockSize = 64;

// Sizes the image tables of the model (96 and 2096, the 300 family).
void allocate_images(int model_code);
// Blocks first..last joined in order; a block outside the table adds nothing.
QString join_blocks(const std::vector<QString>& blocks, int first, int last);
// Block n of first..last takes the 64 characters from 64 x (n - first).
void cut_blocks(std::vector<QString>& blocks, int first, int last, const QString& text);
// Joins the area and empties its blocks.
QString take_area(std::vector<QString>& blocks, int first, int last);

} // namespace memory_images
