// What the status line says after a save that changed what the user sees:
// each kind of change with its own reason, in one short line.

#include "mainwindow/save_note.h"

#include <gtest/gtest.h>

namespace {

struct NoteCase {
    int repaired;
    hmf::TextChanges texts;
    const char* note;
};

const NoteCase kNoteCases[] = {
    {0, {}, ""},
    {1, {}, "Finished saving; 1 cell was changed to a value the receiver takes."},
    {2, {}, "Finished saving; 2 cells were changed to values the receiver takes."},
    {0,
     {2, 0, 0},
     "Finished saving; 2 texts were saved with \"?\" for letters the file's code page lacks."},
    {0,
     {0, 1, 1},
     "Finished saving; 1 text was saved with \";\" for \",\"; 1 text was saved without its line "
     "breaks."},
    {3,
     {1, 2, 2},
     "Finished saving; 3 cells were changed to values the receiver takes; 1 text was saved with "
     "\"?\" for letters the file's code page lacks; 2 texts were saved with \";\" for \",\"; 2 "
     "texts were saved without their line breaks."},
};

} // namespace

TEST(SaveNote, NamesEachKindOfChangeWithItsReason) {
    for (const NoteCase& c : kNoteCases)
        EXPECT_EQ(save_note::changes(c.repaired, c.texts), QString::fromUtf8(c.note)) << c.note;
}
