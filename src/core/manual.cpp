/*
 * Maps a model code to the file name of its PDF manual and opens that file from the program's
 * folder through the platform shell. A model without a manual, a missing file and a file that will
 * not open each get a message.
 */
#include "core/manual.h"

#include "core/model_state.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/special_folders.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace algmeen {

const char* manual_file_name(int model_code) {
    // Several model codes share one PDF; the default "" marks a model with no manual.
    switch (model_code) {
    case 75:
    case 125:
    case 260:
    case 370:
        return "velk125_75.pdf";
    case 96:
        return "velk96.pdf";
    case 100:
        return "velk404.pdf";
    case 101:
        return "velkdv1.pdf";
    case 135:
        return "velk135.pdf";
    case 137:
        return "velk137.pdf";
    case 160:
        return "velk160.pdf";
    case 200:
        return "velk2000.pdf";
    case 245:
        return "velkpatrol.pdf";
    case 300:
        return "velk300.pdf";
    case 396:
        return "velkxt.pdf";
    case 1005:
    case 1006:
    case 1020:
        return "velkicom.pdf";
    case 1030:
    case 1031:
        return "velk30.pdf";
    case 8200:
        return "velk8200v2.pdf";
    default:
        return "";
    }
}

void open_manual() {
    // Any std::exception thrown inside ends the routine with no message.
    try {
        const QString file = QString::fromLatin1(manual_file_name(g_model_code));
        if (file.isEmpty()) {
            platform::msgbox(QStringLiteral("Sorry this manual is not available yet."));
            return;
        }
        const QString path = QDir(platform::program_folder()).filePath(file);
        // When opening fails, isFile tells a file that exists but did not open apart from one that
        // is absent.
        if (!platform::open_document(path))
            platform::msgbox((QFileInfo(path).isFile()
                                  ? QStringLiteral("The software manual could not be opened: ")
                                  : QStringLiteral("The software manual is not installed: ")) +
                             QDir::toNativeSeparators(path));
    } catch (const std::exception&) {
    }
}

} // namespace algmeen
