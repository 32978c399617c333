// frm_com_aor: the read sequence: bank names, channels, search banks.

#include "receiver/frm_com_aor.h"

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/scomm.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "receiver/ar8200_reply_filter.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"
#include "receiver/dv1_reply_parser.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The per-channel queries after "MA": step k sends kQueries[k - 1].
const char* const kQueries[] = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                "PC", "NC", "OT", "AC", "RG", "PC", "NM", "TS"};

QString& bank_text(int bank) {
    static QString none;
    if (bank < 0 || bank >= static_cast<int>(g_bank_replies.size())) {
        none.clear();
        return none;
    }
    return g_bank_replies[static_cast<size_t>(bank)];
}

} // namespace

void frm_com_aor::Command8_Click() {
    List1->clear();
    List2->clear();
    for (int i = 0; i <= 100 && i < static_cast<int>(g_bank_replies.size()); ++i)
        g_bank_replies[static_cast<size_t>(i)].clear();
    write_bank = -1;
    read_bank = -1;
    search_counter = 0;
    receive_text.clear();
    phase_ = Phase::Start;
    open_comms([this] { Timer7->setEnabled(true); },
               [this] {
                   Command3->setEnabled(true);
                   running_ = false;
                   phase_ = Phase::Idle;
               });
}

void frm_com_aor::Timer7_Timer() {
    Timer7->setEnabled(false);
    if (stop_flag) return;
    if (banks_ticked()) {
        do {
            ++read_bank;
        } while (read_bank < g_bank_count && !(read_bank < 40 && Check1[read_bank]->isChecked()));
        if (read_bank > g_bank_count - 1) {
            status(QStringLiteral("END CHANNELS 1"));
            if (g_model_code == 8200)
                filter_freqs();
            else
                mod_scanner_specific::parse_memory_replies(banks_ticked(), search_ticked(),
                                                           Check2->isChecked());
            search_counter = 0;
            if (search_ticked()) {
                Command11_Click();
                return;
            }
            end_transfer([this] { Timer2->setEnabled(true); });
            return;
        }
        phase_ = Phase::Read;
        take_input();
        receive_text.clear();
        const auto first_channel = [this] {
            awaited_id = 1;
            read_channel = 0;
            Text4->setText(QStringLiteral("00"));
            status(QStringLiteral("Reading channels: 00"));
            write_line(QStringLiteral("MR") + bank_key(read_bank) + QStringLiteral("00"));
            SComm1->setRThreshold(1);
            arm_read_timeout();
            List1->addItem(QStringLiteral("MA") + two(read_bank) + QStringLiteral("00"));
        };
        if (g_model_code != 101) {
            first_channel();
            return;
        }
        // The bank's name, polled.
        SComm1->setRThreshold(0);
        write_line(QStringLiteral("MW") + two(read_bank));
        after(500, [this, first_channel] {
            bool found = false;
            const QString name = mod_scanner_specific::bank_name_from_reply(take_input(), &found);
            if (found && read_bank >= 0 && read_bank < static_cast<int>(g_bank_names.size()))
                g_bank_names[static_cast<size_t>(read_bank)] = name;
            first_channel();
        });
        return;
    }
    if (search_ticked()) {
        search_counter = 0;
        Command11_Click();
    }
}

void frm_com_aor::Timer4_Timer(int k) {
    if (stop_flag) return;
    bank_text(read_bank) += receive_text;
    Text6->setText(bank_text(read_bank).right(200));
    receive_text.clear();
    awaited_id = k + 2;
    const QString command =
        k == 0 ? (g_model_code == 101 ? QStringLiteral("MA") : QStringLiteral("RX")) +
                     two(read_bank) + Text4->text()
               : QString::fromLatin1(kQueries[k - 1]);
    write_line(command);
    arm_read_timeout();
}

void frm_com_aor::finish_channel() {
    awaited_id = 1;
    bank_text(read_bank) = QStringLiteral("id21: ") + bank_text(read_bank) + receive_text;
    receive_text.clear();
    ++read_channel;
    if (read_channel < 51) {
        Text4->setText(two(read_channel));
        write_line(QStringLiteral("MR") + bank_key(read_bank) + two(read_channel));
        arm_read_timeout();
        status(QStringLiteral("Reading channels: ") + QString::number(read_bank) +
               QStringLiteral(" / ") + two(read_channel));
        List1->addItem(QStringLiteral("MR") + two(read_bank) + two(read_channel));
        return;
    }
    SComm1->setRThreshold(0);
    QString& text = bank_text(read_bank);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (Check2->isChecked()) {
        QDir().mkpath(debug_folder);
        platform::write_text(debug_folder + QStringLiteral("/buffer") + QString::number(read_bank) +
                                 QStringLiteral(".txt"),
                             text);
    }
    Timer7->setEnabled(true);
}

void frm_com_aor::Command11_Click() {
    if (stop_flag) return;
    ++search_counter;
    if (search_counter <= 40) {
        if (!search_ticked() || stop_flag) return;
        phase_ = Phase::SearchRead;
        take_input();
        awaited_id = 80;
        SComm1->setRThreshold(1);
        search_text_start_ = static_cast<int>(receive_text.size());
        read_data(QStringLiteral("SR") + two(search_counter - 1));
        // The request of a search bank is guarded too: without a reply the
        // bank is asked again, a few times at most.
        Timer14->setEnabled(false);
        Timer14->setEnabled(true);
        arm_read_timeout();
        status(QStringLiteral("Reading search bank: ") + QString::number(search_counter - 1));
        return;
    }
    QString text = receive_text;
    text.replace(QLatin1Char('\r'), QStringLiteral("*** "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (g_bank_replies.size() > 40) g_bank_replies[40] = text;
    if (g_model_code == 101)
        mod_scanner_specific::parse_memory_replies(false, true, Check2->isChecked());
    end_transfer([this] { Timer2->setEnabled(true); });
}

void frm_com_aor::Timer12_Timer(int k) {
    if (stop_flag) return;
    awaited_id = k + 81;
    Timer14->setEnabled(false);
    Timer14->setEnabled(true);
    arm_read_timeout();
    if (k == 0)
        read_data(QStringLiteral("SS") + two(search_counter - 1));
    else if (k == 1 && g_model_code == 101)
        read_data(QStringLiteral("IF"));
    else if (k == 2)
        read_data(QStringLiteral("AT"));
}

void frm_com_aor::Timer14_Timer() {
    Timer14->setEnabled(false);
    if (stop_flag) return;
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    write_line(QString());
    after(500, [this] {
        take_input();
        SComm1->setRThreshold(1);
        take_input();
        // What came for this search bank is asked again from its start.
        receive_text.truncate(search_text_start_);
        --search_counter;
        Command11_Click();
    });
}

void frm_com_aor::filter_freqs() {
    QString text;
    for (int i = 0; i <= 100 && i < static_cast<int>(g_bank_replies.size()); ++i)
        text += g_bank_replies[static_cast<size_t>(i)] + QLatin1Char(' ');
    if (Check2->isChecked()) {
        QDir().mkpath(debug_folder);
        platform::write_text(debug_folder + QStringLiteral("/totalbuffer.txt"), text);
        platform::write_text(debug_folder + QStringLiteral("/totalbuffer2.txt"),
                             g_bank_replies.size() > 40 ? g_bank_replies[40] : QString());
    }
    frm_editor* form = g_main_form;
    if (!form) return;
    const mod_scanner_specific::Filtered8200 found = mod_scanner_specific::filter_8200_replies(
        text, g_ctcss_tones_8200, g_col_alpha, g_col_tone);
    bool changed = false;
    auto store = [&changed](FlexGrid* grid, const mod_scanner_specific::Record8200& r, int row) {
        if (!grid || row < 1 || row >= grid->Rows()) return;
        for (const auto& [caption, value] : r.cells) {
            const int col = gridedit::g_get_colnum(grid, caption);
            if (col < 1) continue;
            grid->setTextMatrix(row, col, value);
            changed = true;
        }
    };
    for (const auto& r : found.searches)
        store(form->limgrid[0], r, r.index);
    for (const auto& r : found.channels)
        store(form->convgrid[r.bank], r, r.index + 1);
    if (changed) g_doc_modified = 1;
}
