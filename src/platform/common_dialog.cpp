/*
 * Runs CommonDialog's file and printer dialogs along three paths, tried in order. An installed
 * dialog responder answers instead of any window. A run without a QApplication counts as a cancel.
 * Otherwise a QFileDialog or QPrintDialog is shown modally. The Filter property is translated into
 * Qt name filters, and each accepted file choice is written back through take_choice into
 * FileName, FileTitle and FilterIndex, so the next call starts from the previous choice.
 */
#include "platform/common_dialog.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>

namespace {
// The control's own window when it has one, else the window that asks, so
// that the dialog opens above it.
QWidget* dialog_owner(QObject* parent) {
    if (auto* w = qobject_cast<QWidget*>(parent)) return w;
    return platform::question_owner();
}
} // namespace

QStringList CommonDialog::name_filters(const QString& filter) {
    QStringList result;
    if (filter.isEmpty()) return result;
    // Split at "|" into description and pattern pairs: "Text|*.txt;*.log|All|*.*" gives "Text
    // (*.txt *.log)" and "All (*)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        // A description without its pattern (a filter with an odd number of
        // parts) is taken as its own pattern, e.g. a lone "*.*".
        QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : desc;
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        result << QStringLiteral("%1 (%2)").arg(desc.isEmpty() ? pattern : desc, pattern);
    }
    return result;
}

QString CommonDialog::with_default_ext(const QString& name, const QString& ext) {
    // Leading dots of ext are dropped, and only a name without a suffix gains it. ("report",
    // ".txt") and ("report.", "txt") both give "report.txt", while "data.csv" stays as it is.
    QString clean = ext;
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    if (name.isEmpty() || clean.isEmpty()) return name;
    if (!QFileInfo(name).suffix().isEmpty()) return name;
    return name.endsWith(QLatin1Char('.')) ? name + clean : name + QLatin1Char('.') + clean;
}

void CommonDialog::ShowOpen() {
    show(false);
}
void CommonDialog::ShowSave() {
    show(true);
}

void CommonDialog::take_choice(const QString& chosen, int filter_index) {
    QString path = chosen;
    // A relative answer is anchored at InitDir, or at the current directory when InitDir is empty.
    if (!path.isEmpty() && QFileInfo(path).isRelative()) {
        const QString dir = InitDir.isEmpty() ? QDir::currentPath() : InitDir;
        path = QDir(dir).filePath(path);
    }
    FileName = path;
    FileTitle = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    // An index of 0 means no filter is known, and the previous FilterIndex is kept.
    if (filter_index > 0) FilterIndex = filter_index;
}

QString CommonDialog::shown_title(bool save) const {
    if (!DialogTitle.isEmpty()) return DialogTitle;
    return save ? QStringLiteral("Save As") : QStringLiteral("Open");
}

void CommonDialog::show(bool save) {
    CancelError = false;
    const QStringList filters = name_filters(Filter);

    if (platform::has_dialog_responder()) {
        platform::DialogQuestion q;
        q.kind = save ? platform::DialogQuestion::Kind::SaveFile
                      : platform::DialogQuestion::Kind::OpenFile;
        q.prompt = DialogTitle;
        q.title = shown_title(save);
        q.filter = Filter;
        q.init_dir = InitDir;
        q.default_text = FileName;
        const platform::DialogAnswer a = platform::ask_responder(q);
        if (!a.accepted) {
            FileName.clear();
            CancelError = true;
            return;
        }
        const QString name = save ? with_default_ext(a.text, DefaultExt) : a.text;
        // A responder index outside 1..filter count is passed as 0, which leaves FilterIndex
        // alone.
        take_choice(name,
                    a.filter_index > 0 && a.filter_index <= filters.size() ? a.filter_index : 0);
        return;
    }

    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        FileName.clear();
        CancelError = true;
        return;
    }

    QFileDialog dialog(dialog_owner(parent()));
    dialog.setWindowTitle(shown_title(save));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open must name a file that is there; a save always asks before it
    // replaces one.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // A FilterIndex out of range falls back to the first filter.
        const int index = FilterIndex >= 1 && FilterIndex <= filters.size() ? FilterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (save) {
        QString ext = DefaultExt;
        while (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        dialog.setDefaultSuffix(ext);
    }
    // InitDir is used only when it names an existing folder.
    if (!InitDir.isEmpty() && QFileInfo(InitDir).isDir()) dialog.setDirectory(InitDir);
    if (!FileName.isEmpty()) dialog.selectFile(FileName);

    const int result = dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        FileName.clear();
        CancelError = true;
        return;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // indexOf gives -1 for a filter it cannot find, which becomes 0 and keeps FilterIndex.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    take_choice(save ? with_default_ext(chosen, DefaultExt) : chosen, index);
}

void CommonDialog::ShowPrinter() {
    CancelError = false;
    if (platform::has_dialog_responder()) {
        platform::DialogQuestion q;
        q.kind = platform::DialogQuestion::Kind::Printer;
        q.prompt = DialogTitle;
        q.title = DialogTitle;
        // Only acceptance is read from the answer on this path.
        CancelError = !platform::ask_responder(q).accepted;
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        CancelError = true;
        return;
    }
    QPrintDialog dialog(platform::printer().device(), dialog_owner(parent()));
    if (!DialogTitle.isEmpty()) dialog.setWindowTitle(DialogTitle);
    CancelError = dialog.exec() != QDialog::Accepted;
}
