/*
 * Sizes and edits the memory-image block tables. allocate_images gives each model group its
 * fixed-size tables. join_blocks, cut_blocks and take_area move text between a range of
 * 64-character blocks and one string, skipping block numbers outside the table.
 */
#include "mainwindow/memory_images.h"

#include "core/model_state.h"

namespace memory_images {

namespace {

// Guards every index so a range reaching past either end of the table is simply clipped.
bool in_table(const std::vector<QString>& blocks, int n) {
    return n >= 0 && n < static_cast<int>(blocks.size());
}

} // namespace

void allocate_images(int model_code) {
    // A model in both code sets would get all four tables; any other model leaves the tables as
    // they were.
    if (code_in(model_code, {96, 2096})) {
        g_image96_blocks.assign(511, QString());
        g_image96_blocks2.assign(511, QString());
    }
    if (code_in(model_code, {97, 163, 164, 300, 400, 2055})) {
        g_image300_blocks.assign(814, QString());
        g_image300_blocks2.assign(801, QString());
    }
}

QString join_blocks(const std::vector<QString>& blocks, int first, int last) {
    QString text;
    for (int n = first; n <= last; ++n)
        if (in_table(blocks, n)) text += blocks[static_cast<std::size_t>(n)];
    return text;
}

void cut_blocks(std::vector<QString>& blocks, int first, int last, const QString& text) {
    for (int n = first; n <= last; ++n)
        if (in_table(blocks, n))
            blocks[static_cast<std::size_t>(n)] = text.mid(kBlockSize * (n - first), kBlockSize);
}

QString take_area(std::vector<QString>& blocks, int first, int last) {
    // Joins before clearing, so the returned text holds the area's old contents.
    const QString text = join_blocks(blocks, first, last);
    for (int n = first; n <= last; ++n)
        if (in_table(blocks, n)) blocks[static_cast<std::size_t>(n)].clear();
    return text;
}

} // namespace memory_images
