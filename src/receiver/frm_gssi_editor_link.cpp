// The GSSI editor's exchanges with the receiver over its lists: the read,
// which takes a list as long as it comes and says when it is not the
// receiver's whole list, and the sends, whose every command must be
// answered.

#include "receiver/frm_gssi_editor.h"

#include "grid/grid_primitives.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "receiver/gssi_list.h"
#include "receiver/table_link.h"

namespace {
constexpr int kListIdCol = 1;
constexpr int kListMonitorCol = 2;
constexpr int kListNameCol = 3;
// A list comes one entry after another with no count in front: it has
// ended when its closing line came, or when nothing more came for this long.
constexpr int kListQuietMs = 2000;
// More text than any list of 200 entries holds: a line that never stops is
// not waited out for ever.
constexpr int kListTextLimit = 200 * 64;

QString list_word(bool favourites) {
    return favourites ? QStringLiteral("FAV") : QStringLiteral("GSSI");
}
} // namespace

void frm_gssi_editor::watch_failures() {
    SComm1->on_failed = [this, report = SComm1->on_failed](TableLink::Failure why,
                                                           const QString& command) {
        // A read that ended early left the grid as it was: it holds no read
        // of that list, and a send of it must not pass for one.
        if (reading_)
            part_read_ = PartRead{*reading_, QStringLiteral("the last read of it ended early, and "
                                                            "the grid shows what it held before")};
        report(why, command);
        reading_.reset();
        sending_.reset();
    };
}

QString frm_gssi_editor::earlier_values_note() const {
    if (!part_read_) return {};
    return QStringLiteral(" The grid is not the receiver's whole ") +
           list_word(part_read_->favourites) + QStringLiteral(" list: ") + part_read_->lacks +
           QLatin1Char('.');
}

void frm_gssi_editor::show_holding() {
    if (!part_read_) {
        setWindowTitle(QStringLiteral("AOR GSSI Fav editor"));
        return;
    }
    setWindowTitle(list_word(part_read_->favourites) + QStringLiteral(" list not read whole: ") +
                   part_read_->lacks + QLatin1Char('.'));
}

QString frm_gssi_editor::failure_note() const {
    if (reading_)
        return QStringLiteral("The ") + list_word(*reading_) +
               QStringLiteral(" list was not read; the grid is as it was.");
    if (!sending_) return {};
    const QString list = list_word(sending_->favourites);
    if (sending_->answered == 0)
        return QStringLiteral("The ") + list +
               QStringLiteral(" list was not sent: the receiver did not confirm that it cleared "
                              "its list, so its list may be as it was, or empty. Send the list "
                              "again.");
    return QStringLiteral("The ") + list +
           QStringLiteral(
               " list was not sent whole: the receiver cleared its list and confirmed ") +
           QString::number(sending_->answered - 1) + QStringLiteral(" of the ") +
           QString::number(sending_->entries) +
           QStringLiteral(" entries, so its list may now lack the others. Send the list again.");
}

void frm_gssi_editor::read_list(bool favourites) {
    fill_monitors();
    if (!open_comm()) return;
    show_wait_pointer();
    reading_ = favourites;
    SComm1->clear_received();
    SComm1
        ->await_list(
            favourites ? QStringLiteral("TK FAA") : QStringLiteral("TK GSA"),
            [favourites](const QString& since) {
                return gssi_list::list_ended(since, favourites) || since.size() > kListTextLimit;
            },
            TableLink::kReplyTimeoutMs, kListQuietMs)
        .then([this, favourites] {
            SComm1->send(QStringLiteral("EX"));
            SComm1->close();
            reading_.reset();
            take_list(SComm1->received(), favourites);
        });
}

void frm_gssi_editor::take_list(const QString& reply, bool favourites) {
    const gssi_list::ListRead read = gssi_list::read_list(reply, favourites);
    if (!read.records && !read.ended) {
        // Something came, but not the list: the grid keeps what it holds,
        // which is no read of that list.
        part_read_ = PartRead{favourites, QStringLiteral("the receiver sent no list, and the grid "
                                                         "shows what it held before")};
        setWindowTitle(QStringLiteral("The receiver sent no ") + list_word(favourites) +
                       QStringLiteral(" list; the grid is as it was."));
        return;
    }
    gridedit::clear_grid(grid1);
    for (const gssi_list::Entry& e : read.entries) {
        if (e.has_id) grid1->setTextMatrix(e.row, kListIdCol, e.id);
        if (e.has_monitor) grid1->setTextMatrix(e.row, kListMonitorCol, e.monitor);
        if (e.has_name) grid1->setTextMatrix(e.row, kListNameCol, e.name);
    }
    if (read.whole())
        part_read_.reset();
    else
        part_read_ = PartRead{favourites, gssi_list::unread_text(read)};
    show_holding();
}

bool frm_gssi_editor::confirm_send(bool favourites) {
    QString question =
        favourites ? QStringLiteral("Please confirm you want to upload the FAV LIST and overwrite "
                                    "existing FAV Bookmark data?")
                   : QStringLiteral("Please confirm you want to upload the GSSI LIST and "
                                    "overwrite existing GSSI data?");
    // A send starts by clearing the receiver's list: what a read did not
    // bring into the grid would be deleted without the user knowing it.
    if (part_read_ && part_read_->favourites == favourites)
        question = QStringLiteral("The ") + list_word(favourites) +
                   QStringLiteral(" list in the grid is not the receiver's whole list: ") +
                   part_read_->lacks +
                   QStringLiteral(". A send first clears the receiver's list, so what was not "
                                  "read will be deleted from the receiver.\n") +
                   question;
    return platform::msgbox(question, platform::kMsgYesNo) == platform::kAnswerYes;
}

void frm_gssi_editor::send_gssi() {
    fill_monitors();
    if (!rows_fit_to_send(false) || !confirm_send(false)) return;
    QStringList lines;
    for (int r = 1; r <= gssi_list::kRows; ++r) {
        if (!in_use(r)) continue;
        lines << gssi_list::gssi_line(grid1->TextMatrix(r, kListIdCol),
                                      grid1->TextMatrix(r, kListMonitorCol));
    }
    queue_send(false, lines, 0);
}

void frm_gssi_editor::send_favourites() {
    fill_monitors();
    if (!rows_fit_to_send(true) || !confirm_send(true)) return;
    QStringList lines;
    for (int r = 1; r <= gssi_list::kFavouriteRows; ++r) {
        if (!in_use(r)) continue;
        const QString id = grid1->TextMatrix(r, kListIdCol);
        const QString name = grid1->TextMatrix(r, kListNameCol);
        if (name.isEmpty() || name == QLatin1String(" ")) grid1->setTextMatrix(r, kListNameCol, id);
        lines << gssi_list::favourite_line(id, grid1->TextMatrix(r, kListMonitorCol),
                                           grid1->TextMatrix(r, kListNameCol));
    }
    queue_send(true, lines, 500);
}

void frm_gssi_editor::queue_send(bool favourites, const QStringList& lines, int ex_pause_ms) {
    if (!open_comm()) return;
    show_wait_pointer();
    sending_ = SendProgress{favourites, static_cast<int>(lines.size())};
    // Each command waits for the receiver's answer before the next goes
    // out: a receiver that is gone ends the send with a box saying what its
    // list may now hold, never as a good send.
    const auto answered = [this] {
        if (sending_) ++sending_->answered;
    };
    SComm1->send_answered(favourites ? QStringLiteral("TK FAQ%") : QStringLiteral("TK GSQ%"), 1000)
        .then(answered);
    for (const QString& line : lines)
        SComm1->send_answered(line, 100).then(answered);
    SComm1->send_step(QStringLiteral("EX"), ex_pause_ms).then([this, favourites] {
        SComm1->close();
        sending_.reset();
        // The receiver now holds what the grid holds.
        if (part_read_ && part_read_->favourites == favourites) part_read_.reset();
        show_holding();
        platform::beep();
    });
}
