#pragma once
// receiver_command: one line sent to the receiver. A command code of
// upper-case letters ("MR", "TK"), its parameter text exactly as built (a
// plain value such as bank and channel, "0512"; or a blank and further
// fields, " RF0144.0000 ST005.00"; or a blank and a sub-command, " STP"),
// and the line end its sender uses: CR LF, or CR alone for the panel's status
// queries, the search-bank reads and a few others. Nothing is escaped and
// nothing is added: the receiver reads the text as it comes.

#include <QString>

struct receiver_command {
    enum class LineEnd { CrLf, Cr };

    QString code;
    QString parameter;
    LineEnd line_end = LineEnd::CrLf;

    receiver_command() = default;
    explicit receiver_command(QString code_text, QString parameter_text = QString(),
                              LineEnd end = LineEnd::CrLf)
        : code(std::move(code_text)), parameter(std::move(parameter_text)), line_end(end) {}

    // A command on a memory channel: the code, then bank and channel as two
    // decimal digits each (bank 5, channel 12 with "MR": "MR0512").
    static receiver_command channel(const QString& code, int bank, int channel,
                                    LineEnd end = LineEnd::CrLf);
    // A number as two decimal digits, zero-padded ("05"; "12").
    static QString two_digits(int n);

    // The text without its line end.
    QString text() const { return code + parameter; }
    // What goes on the wire: the text and the line end.
    QString line() const;

    // Whether `text` may go to the receiver as one command. The receiver
    // ends a command at CR or LF and acts on what follows as a command of its
    // own, so text that came from a reply or a file must never get there with
    // a line end or another control character in it.
    static bool is_sendable(const QString& text);
    // A command as the user may read it: control characters shown by their
    // code ("<0D>").
    static QString readable(const QString& text);
    // Why `text` was not sent, for the user: the command as it may be read
    // and what it holds.
    static QString refusal(const QString& text);
};
