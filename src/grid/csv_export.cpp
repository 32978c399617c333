#include "grid/csv_export.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace gridedit {

namespace {

// The error numbers the export messages carry.
constexpr int kErrDeviceIo = 57;
constexpr int kErrPermissionDenied = 70;
constexpr int kErrPathFileAccess = 75;
constexpr int kErrPathNotFound = 76;

struct ExportError {
    int number = 0;
    QString description;
};

// Why a file could not be opened for writing, from the system's error code:
// a file that is read-only, in use or in a read-only place is the "no access"
// case the user can do something about.
ExportError open_error(int code, const QFileDevice& file) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return {kErrPermissionDenied, QStringLiteral("Permission denied")};
    case ENOENT:
    case ENOTDIR:
        return {kErrPathNotFound, QStringLiteral("Path not found")};
    default:
        return {kErrPathFileAccess, file.errorString()};
    }
}

// The export goes into a temporary file beside the target, which replaces
// the target only once every line is written: a failure half-way, or a full
// disk, leaves the file that was there as it was. Appending copies what the
// file holds first.
class ExportFile {
public:
    bool open(const QString& path, bool append) {
        // A file another program holds, or one that is read-only, is the
        // user's to free; it is not replaced behind that program's back.
        QByteArray kept;
        if (QFileInfo::exists(path)) {
            QFile probe(path);
            errno = 0;
            if (!probe.open(QIODevice::ReadWrite)) {
                error_ = open_error(errno, probe);
                return false;
            }
            if (append) kept = probe.readAll();
        }
        file_.setFileName(path);
        errno = 0;
        if (!file_.open(QIODevice::WriteOnly)) {
            error_ = open_error(errno, file_);
            return false;
        }
        if (!kept.isEmpty() && file_.write(kept) != kept.size()) {
            error_ = {kErrDeviceIo, file_.errorString()};
            return false;
        }
        return true;
    }
    bool write_line(const QString& line) {
        const QByteArray bytes = platform::to_ansi(line + QLatin1String("\r\n"));
        if (file_.write(bytes) == bytes.size()) return true;
        error_ = {kErrDeviceIo, file_.errorString()};
        return false;
    }
    // Puts the written file in the target's place. The last flush is
    // checked here: the rename would not notice that it failed (a full disk)
    // and put a file cut short in the target's place.
    bool commit() {
        if (file_.flush() && file_.commit()) return true;
        file_.cancelWriting();
        error_ = {kErrDeviceIo, file_.errorString()};
        return false;
    }
    const ExportError& error() const { return error_; }

private:
    QSaveFile file_; // dropped unless committed
    ExportError error_;
};

void report_failure(const QString& row, const ExportError& e) {
    platform::msgbox(QStringLiteral("Problem in export csv sub: ") + QLatin1Char(' ') + row +
                         QLatin1String("\r\n") + QStringLiteral(" Err = ") +
                         QString::number(e.number) + QLatin1String("\r\n") +
                         QStringLiteral(" Error: ") + e.description,
                     platform::kMsgOkOnly);
}

// "," and the quoted text of each exported column of `row`.
QString quoted_cells(const FlexGrid* grid, int row, int last_col) {
    QString out;
    for (int c = 1; c <= last_col; ++c)
        out += QLatin1Char(',') + csv_quoted(grid->TextMatrix(row, c));
    return out;
}

} // namespace

QString csv_quoted(const QString& text) {
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString csv_cell(const QString& text) {
    const bool needs_quotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                              text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    return needs_quotes ? csv_quoted(text) : text;
}

bool export_csv(FlexGrid* grid, const QString& path, int n_left_out, int append, int bank) {
    if (path == QLatin1String("*.csv")) return true;
    if (!grid) return true;
    ExportFile file;
    if (!file.open(path, append == 1)) {
        if (file.error().number == kErrPermissionDenied)
            platform::msgbox(QStringLiteral("No access to file or file open by other software."),
                             platform::kMsgOkOnly);
        else
            report_failure(QString(), file.error());
        return false;
    }
    const int last_col = grid->Cols() - n_left_out;
    if (append == 0 &&
        !file.write_line(QStringLiteral("Bank,Channel") + quoted_cells(grid, 0, last_col))) {
        report_failure(QString(), file.error());
        return false;
    }
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString line = QString::number(bank + g_bank_label_base) + QLatin1Char(',') +
                             QString::number(r - 1) + quoted_cells(grid, r, last_col);
        if (!file.write_line(line)) {
            report_failure(QString::number(r), file.error());
            return false;
        }
    }
    if (!file.commit()) {
        report_failure(QString(), file.error());
        return false;
    }
    return true;
}

void export_csv_dated(FlexGrid* grid, const QString& path, int n_left_out, int append) {
    if (!grid) return;
    ExportFile file;
    if (!file.open(path, append == 1)) {
        if (file.error().number == kErrPermissionDenied)
            platform::msgbox(QStringLiteral("No access to file or file used by other software"),
                             platform::kMsgOkOnly);
        else
            report_failure(QString(), file.error());
        return;
    }
    const int last_col = grid->Cols() - n_left_out;
    const QString first = g_product_name + QStringLiteral(",Export Data ") +
                          QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    if (!file.write_line(first) || !file.write_line(quoted_cells(grid, 0, last_col))) {
        report_failure(QString(), file.error());
        return;
    }
    for (int r = 1; r < grid->Rows(); ++r) {
        if (!file.write_line(QStringLiteral(" ")) ||
            !file.write_line(QString::number(r) + quoted_cells(grid, r, last_col))) {
            report_failure(QString::number(r), file.error());
            return;
        }
    }
    if (!file.commit()) report_failure(QString(), file.error());
}

} // namespace gridedit
