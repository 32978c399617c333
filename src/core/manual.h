#pragma once
// The product's manual.

namespace algmeen {

// Opens the current model's manual, a PDF in the program's folder, in its
// default program. A model without a manual gets "Sorry this manual is not
// available yet."; a missing PDF, or one no program opens, is reported.
void open_manual();

// The manual's file name for a model code; "" when the model has none.
const char* manual_file_name(int model_code);

} // namespace algmeen
