/*
 * Points the program's printer at a PDF inside a temporary folder for the object's lifetime, and
 * reads the printed result back by running poppler's pdfinfo and pdftotext on that file.
 */
#include "support/printed_pdf.h"

#include "platform/printer.h"

#include <QProcess>
#include <QRegularExpression>

namespace testing_support {

namespace {
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that cannot run, takes longer than 60 seconds or exits with an error yields an
    // empty string, which the readers treat as unreadable.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

PrintToPdf::PrintToPdf() : path_(dir_.filePath(QStringLiteral("printed.pdf"))) {
    // The printer record is reset at both construction and destruction, so one test's printed
    // state does not reach the next.
    platform::printer().reset();
    platform::printer().set_machine_check([] { return false; });
    platform::set_printer_output_file(path_);
}

PrintToPdf::~PrintToPdf() {
    platform::printer().reset();
    platform::set_printer_output_file(QString());
}

int PrintToPdf::page_count() const {
    const QString info = run(QStringLiteral("pdfinfo"), {path_});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    // With no Pages line, as for a missing or empty file, the count is -1.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList PrintToPdf::page_texts() const {
    // Twips to points: 20 a point.
    const double pitch = platform::printer().TextWidth(QStringLiteral("W")) / 20.0;
    QStringList pages = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                             QString::number(pitch, 'f', 3), path_, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

} // namespace testing_support
