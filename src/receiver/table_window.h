#pragma once
// What every receiver-table window shares: its port list "USB:" (filled by a
// one-shot timer after the window loads), its own serial link, and one
// unload step that runs however the window closes.

#include "receiver/table_link.h"

#include <QDialog>

#include <vector>

class QComboBox;

class TableWindow : public QDialog {
    Q_OBJECT
public:
    // `port_list_ms`: when the port list fills after the load; `line_end`
    // ends every command the window sends.
    TableWindow(int port_list_ms, const QString& line_end, QWidget* parent = nullptr);
    ~TableWindow() override;

    // The window's close-request handler; runs once, on any way of closing.
    virtual void Form_QueryUnload() = 0;

    QComboBox* Combo4 = nullptr; // the port list, placed by the window
    TableLink* SComm1 = nullptr;

    void done(int result) override;

protected:
    // The save dialog for a list saved as CSV ("*.csv", "Comma Separated
    // Files"): "" when cancelled; ".CSV" added to a name that holds neither
    // ".CSV" nor ".csv".
    static QString ask_csv_save_name();
    // Opens the link on the chosen port. A port that will not open beeps,
    // says so in a box naming the port and why, and gives false: nothing
    // is sent.
    bool open_port();
    // The same without the box, for a window's last word to the receiver
    // as it closes.
    bool open_port_quietly();
    // Shows the wait pointer over the window until the command queued on
    // SComm1 ends, on whatever path it ends: its last step, a time-out, a
    // lost port, the window closing.
    void show_wait_pointer();
    // A command ended early (no reply, the port went away, a command that
    // could not be sent): a message box says so in full, naming the command
    // and the port, and the caption keeps a short form. What the window
    // shows stays as it was.
    void report_failure(TableLink::Failure why, const QString& command);
    // A table entry a read did not get: its name as the window shows it
    // ("Scan 3") and the command that asks for it ("MG03").
    struct UnreadEntry {
        QString name;
        QString command;
    };
    // Names the entries a read did not get, so that none passes for the
    // receiver's: the caption becomes `caption_head` and their names, and a
    // box says "These <what> were not read from the receiver on <port>
    // (<why>):", lists each with its command, and ends with `advice`. False
    // (and the caption left alone) when every entry was read.
    bool name_unread(const QString& caption_head, const QString& what, const QString& why,
                     const std::vector<UnreadEntry>& unread, const QString& advice);
    // What the window adds in front of a failure's box (what the failed
    // command meant to the user); "" for nothing.
    virtual QString failure_note() const { return {}; }

private:
    bool unloaded_ = false;
};
