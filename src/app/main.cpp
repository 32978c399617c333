/*
 * Creates the application, shows the main form, runs the event loop, then deletes the form.
 */
#include "mainwindow/frm_editor.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frm_editor* form = start_main_form();
    const int rc = app.exec();
    delete form;
    return rc;
}
