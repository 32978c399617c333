#include "receiver/table_window.h"

#include "platform/common_dialog.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "receiver/pass_list.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QTimer>

TableWindow::TableWindow(int port_list_ms, const QString& line_end, QWidget* parent)
    : QDialog(parent) {
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    SComm1 = new TableLink(line_end, this);
    SComm1->on_failed = [this](const QString& why) { report_failure(why); };
    QTimer::singleShot(platform::scaled_ms(port_list_ms), this,
                       [this] { table_ports::fill_port_list(Combo4); });
}

TableWindow::~TableWindow() = default;

void TableWindow::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
        SComm1->cancel();
        SComm1->close();
    }
    QDialog::done(result);
}

bool TableWindow::open_port() {
    if (SComm1->open(table_ports::chosen_port(Combo4))) return true;
    platform::beep(); // nothing is sent
    return false;
}

void TableWindow::report_failure(const QString& why) {
    setWindowTitle(why == QLatin1String("port lost")
                       ? QStringLiteral("The receiver's port went away; the command ended.")
                       : QStringLiteral("No reply from the receiver; the command ended."));
}

QString TableWindow::ask_csv_save_name() {
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("*.csv");
    dialog.Filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    dialog.ShowSave();
    if (dialog.CancelError) return QString();
    return pass_list::with_csv_extension(dialog.FileName);
}
