#pragma once
// Printing in tests: PrintToPdf points the program's printer at a PDF file
// of its own for one test scope (no machine printer is ever used), with a
// clean record; the readers look at the file with poppler's pdfinfo and
// pdftotext.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

class PrintToPdf {
public:
    PrintToPdf();
    ~PrintToPdf();
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;

    QString path() const { return path_; }
    // Pages of the file (pdfinfo), -1 when it cannot be read.
    int page_count() const;
    // Each page's text as pdftotext -layout lays it out, in character cells
    // of the printer's current font (so columns come out as printed).
    QStringList page_texts() const;

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace testing_support
