#pragma once
// What every receiver-table window shares: its port list "USB:" (filled by a
// one-shot timer after the window loads), its own serial link, and one
// unload step that runs however the window closes.

#include "receiver/table_link.h"

#include <QDialog>
#include <QString>
#include <QStringList>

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

    // A table entry as a read asks for it: its name as the window shows it
    // ("Scan 3") and the command that asks for it ("MG03").
    struct UnreadEntry {
        QString name;
        QString command;
        // Not the receiver's, and changed by the user since: what the
        // window shows is the user's, what the receiver holds is unknown.
        bool changed = false;
    };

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

    // ---- values the window shows that are not the receiver's ----
    // A read that does not get an entry leaves the window showing the value
    // it held before: the entry is "not the receiver's". The caption names
    // such entries, and a write of any of them asks first, until a read gets
    // them, a write puts them into the receiver, or a file replaces them.
    //
    // How the window speaks of its table: its caption while every value is
    // the receiver's, the head of its caption naming those that are not
    // ("Bank Link: not read from the receiver: "), the word for its entries
    // ("groups") and how many it has.
    struct TableWords {
        QString caption;
        QString unread_head;
        QString what;
        int entries = 0;
    };
    void set_table_words(const TableWords& words) { words_ = words; }
    // The window's values outlive it in settings section `section`, whose
    // entries are `entries`: which of them are not the receiver's is kept
    // there with them, taken up now and kept again as the window closes.
    void keep_unread_with_values(const QString& section, const std::vector<UnreadEntry>& entries);
    // A read of `entries` (every entry it asks for) begins: should it end
    // early (no reply, the port gone), the window keeps their earlier values
    // and names them all.
    void begin_read(std::vector<UnreadEntry> entries);
    // The read ended: the entries it got are the receiver's, `unread` are
    // not. The caption names what is not the receiver's (or is the window's
    // caption), and a box says "These <what> were not read from the receiver
    // on <port> (<why>):", lists each of `unread` with its command, and ends
    // with `advice`. False when the read got every entry.
    bool name_unread(const QString& why, const std::vector<UnreadEntry>& unread,
                     const QString& advice);
    // The read ended and replaced everything the window shows.
    void read_all();
    // These entries are the receiver's again (it took them as the window
    // shows them) or no longer pass for it (a file replaced them).
    void clear_unread(const QStringList& names);
    // The window's values came from elsewhere (a file), in place of all.
    void forget_unread();
    // True when entry `name` is not the receiver's.
    bool is_unread(const QString& name) const;
    // The user changed entry `name` (by hand, or with a button that sets
    // it): when it is not the receiver's, a write's question names it as
    // changed.
    void note_changed(const QString& name);
    // Before a write of the entries `names`: when some are not the
    // receiver's, a Yes/No question names them (those the user changed
    // since as changed) and ends with `question` ("Write them to the
    // receiver as shown?"). False (nothing is to be sent) on No.
    bool confirm_write(const QStringList& names, const QString& question);
    // The caption: the window's own, or the head naming what is not the
    // receiver's.
    void show_table_caption();
    QString table_caption() const;
    // True while some entries are not the receiver's.
    bool has_unread() const { return !not_receivers_.empty(); }
    // What a failure's caption adds: that the window still shows earlier
    // values, and for what ("" when every value is the receiver's).
    virtual QString earlier_values_note() const;
    // The entries not the receiver's, for a caption: their names, or "all
    // <what>" when that is every entry.
    QString unread_names_short() const;
    // What the window adds in front of a failure's box (what the failed
    // command meant to the user); "" for nothing.
    virtual QString failure_note() const { return {}; }

private:
    bool unloaded_ = false;
    TableWords words_;
    // The entries not the receiver's, in the order they were named.
    std::vector<UnreadEntry> not_receivers_;
    // The entries of the read under way (empty when none runs).
    std::vector<UnreadEntry> reading_;
    // Where the entries not the receiver's are kept with the values ("" for
    // a window whose values end with it).
    QString kept_section_;
    // Keeps the entries not the receiver's there, as the window closes.
    void keep_unread();
    // The part of a write's question that names which of `names` are not
    // the receiver's ("" when all are).
    QString unread_warning(const QStringList& names) const;
    // Adds `entries` to those not the receiver's.
    void mark_unread(const std::vector<UnreadEntry>& entries);
};
