#include "core/model_state.h"
#include "mainwindow/frm_editor.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(g_product_name);
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    frm_editor* form = create_main_form();
    form->setWindowTitle(g_product_name);
    form->show();
    const int rc = app.exec();
    delete form;
    return rc;
}
