#include "mainwindow/file_dialog.h"

#include "core/model_state.h"
#include "core/recent_files.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"

#include <exception>

namespace algmeen {

namespace {
constexpr int kHtmlExport = 4;
constexpr int kSentinel = 21;

CommonDialog* main_dialog() {
    return g_main_form ? g_main_form->cmdialog1 : nullptr;
}

// The name of the bank shown, safe as a file name; "" when out of range.
QString current_bank_file_name() {
    if (g_current_bank < 0 || g_current_bank >= static_cast<int>(g_bank_names.size()))
        return QString();
    return clean_file_name(g_bank_names[static_cast<std::size_t>(g_current_bank)]);
}

void apply_html_export(CommonDialog& dialog) {
    dialog.DialogTitle = QStringLiteral("Export Current Grid to Web Page:");
    dialog.DefaultExt = QStringLiteral("HTML");
    // A talkgroup grid wins over a channel grid when both were focused.
    if (g_current_trunk_grid >= 0)
        dialog.FileName = current_bank_file_name() + QStringLiteral("_talkgroups.html");
    else if (g_current_conv_grid >= 0)
        dialog.FileName = current_bank_file_name() + QStringLiteral("_frequencies.html");
}

// The shared dialog starts every use afresh: what one caller set (Create
// HTML's title and "HTML") must not stay on the dialogs of the next ones, or
// a data file saved as "mine" would become "mine.HTML". An empty title means
// the dialog's own "Open" or "Save As".
void begin_use(CommonDialog& dialog, const QString& title) {
    dialog.FileName.clear();
    dialog.DialogTitle = title;
    dialog.DefaultExt.clear();
}

// Steps shared by both dialogs: show it and read the outcome.
QString run_dialog(CommonDialog& dialog, int action) {
    dialog.FilterIndex = 1;
    dialog.setAction(action);
    if (dialog.CancelError) {
        dialog.FileName.clear();
        dialog.CancelError = false;
        return QString();
    }
    if (dialog.FileName.isEmpty()) {
        g_dialog_file_title.clear();
        return QString();
    }
    g_dialog_file_title = dialog.FileTitle;
    return dialog.FileName;
}

bool valid_action(int action) {
    return action == kDialogOpen || action == kDialogSave;
}
} // namespace

QString show_file_dialog(int action, int code, int use_start_folder, const QString& start_folder,
                         const QString& title) {
    try {
        CommonDialog* dialog = main_dialog();
        if (!dialog || !valid_action(action)) return QString();

        begin_use(*dialog, title);

        if (code >= 0 && code < static_cast<int>(file_types.size())) {
            const FileTypeFilters& row = file_types[static_cast<std::size_t>(code)];
            const char* filter = action == kDialogSave ? row.save : row.open;
            if (filter) dialog->Filter = QString::fromUtf8(filter);
            if (code == kHtmlExport) apply_html_export(*dialog);
        } else {
            platform::msgbox(QString::number(code));
        }

        if (use_start_folder != 0)
            dialog->InitDir = start_folder;
        else if (g_options[1] == QLatin1String("1") && code != kSentinel)
            dialog->InitDir = g_options[2];

        return run_dialog(*dialog, action);
    } catch (const std::exception&) {
        return QString();
    }
}

QString show_data_file_dialog(int action, int code) {
    try {
        CommonDialog* dialog = main_dialog();
        if (!dialog || !valid_action(action)) return QString();

        begin_use(*dialog, QString());
        g_dialog_file_title.clear();
        switch (code) {
        case 0:
        case 1:
        case 3:
            dialog->Filter = QString::fromUtf8(file_types[static_cast<std::size_t>(code)].open);
            break;
        case 2:
            dialog->Filter =
                QStringLiteral("Velk100 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*");
            break;
        default:
            break;
        }
        return run_dialog(*dialog, action);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace algmeen
