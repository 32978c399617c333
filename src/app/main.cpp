#include "mainwindow/frm_editor.h"
#include "mainwindow/model_catalogue.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(model_catalogue::executable_product_name());
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    frm_editor* form = create_main_form();
    form->Form_Initialize();
    form->Form_Load();
    const int rc = app.exec();
    delete form;
    return rc;
}
