#pragma once
// CommonDialog: the common file dialog control. Its properties persist from
// one use to the next; ShowOpen/ShowSave (or setAction 1/2) show the dialog.
// A cancel leaves FileName "" and sets CancelError.
//
// With a dialog responder installed (tests), the dialog is not shown: the
// responder is asked with Kind OpenFile or SaveFile, the filter, DialogTitle
// as prompt, the title the dialog shows (DialogTitle, else "Open" or
// "Save As") as title, InitDir and the proposed FileName as default_text; an
// accepted answer's text is the chosen path (a relative one is taken inside
// InitDir), a refused one is a cancel. ShowPrinter asks with Kind Printer and
// DialogTitle; a refused answer is a cancel.

#include <QObject>
#include <QString>

class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QObject* parent = nullptr) : QObject(parent) {}

    QString FileName;    // in: proposed name; out: the chosen full path
    QString FileTitle;   // out: the chosen file's name without its folder
    QString Filter;      // "desc|pattern|desc|pattern"; patterns may be "*.a;*.b"
    int FilterIndex = 1; // 1-based; after a choice, the filter the user picked
    QString DefaultExt;  // appended on save to a chosen name without extension
    QString DialogTitle;
    QString InitDir;
    // Kept for the callers that set it; whatever it holds, an open accepts
    // only an existing file and a save asks before it replaces one.
    int Flags = 0;
    // True after the last Show* was cancelled (the platform's error 32755).
    bool CancelError = false;

    void ShowOpen();
    void ShowSave();
    void setAction(int action) { action == 2 ? ShowSave() : ShowOpen(); }
    // The printer set-up dialog, on the program's printer.
    void ShowPrinter();

    // The Filter as Qt name filters ("desc (pattern)"), one per pair.
    static QStringList name_filters(const QString& filter);
    // `name` with DefaultExt `ext` added when it has no extension of its own.
    static QString with_default_ext(const QString& name, const QString& ext);

private:
    // DialogTitle, or the platform's "Open" / "Save As" when it is empty.
    QString shown_title(bool save) const;
    void show(bool save);
    void take_choice(const QString& path, int filter_index);
};
