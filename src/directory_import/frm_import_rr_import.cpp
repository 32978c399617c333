// The Import command: copies the ticks into the hidden lists, works out the
// name text, checks the selection and hands the work to the conversion the
// model code calls for.

#include "directory_import/frm_import_rr.h"

#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "directory_import/frm_import_rr_parts.h"
#include "directory_import/import_converters.h"
#include "grid/listview_helpers.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

bool one_of(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool ticked(const QTreeWidgetItem* item) {
    return item->checkState(0) == Qt::Checked;
}

} // namespace

QString FrmImportRR::filter_sp(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("'"));
    out.replace(QLatin1Char(','), QLatin1Char(';'));
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    // The editor's files and the receiver carry the Windows code page: its
    // upper half (’ “ ” – … € ™ among them) goes, and so does every
    // character the code page cannot hold.
    QString kept;
    kept.reserve(out.size());
    for (QChar c : out) {
        const int code = platform::ansi_code(c);
        if (code < 0 || code >= 128) continue;
        if (code >= 1 && code <= 31 && code != 10) continue;
        kept += c;
    }
    return kept;
}

// Both options first run name_text, which strips spaces from Text1, turns commas into semicolons,
// cuts it to g_tag_len characters and writes it back. Option 1 then takes Text1 as the name text,
// and option 2 takes the cleaned and cut Text10 instead. With neither option set, system_text
// stays empty.
void FrmImportRR::create_systekst() {
    system_text.clear();
    auto name_text = [this] {
        QString t = Text1->text();
        t.remove(QLatin1Char(' '));
        t.replace(QLatin1Char(','), QLatin1Char(';'));
        // Example: "Metro Fire, EMS" becomes "MetroFire;EMS" and is then cut to g_tag_len
        // characters.
        Text1->setText(t.left(g_tag_len));
    };
    if (option1[1]->isChecked()) {
        name_text();
        system_text = Text1->text();
    } else if (option1[2]->isChecked()) {
        name_text();
        Text10->setText(algmeen::clean_tag_text(Text10->text()).left(g_tag_len));
        system_text = Text10->text();
    }
}

// Import runs in a fixed order: it syncs the lists, checks the prompts and ticks, builds the name
// texts, and then picks a converter from g_model_code. Each refusal goes through refuse, so the
// modified flag is only left raised when a converter branch has run.
void FrmImportRR::Command2_Click() {
    // 1.
    sync_listviews();
    // 2. The document counts as changed only once the Import is under way.
    const int modified_before = g_doc_modified;
    // The system sequence restarts at 0 on every Import attempt, refused or not.
    g_import_system_seq = 0;
    // The branches set g_doc_modified to 1 before some of their own checks, so refuse puts back
    // the value taken on entry. A refused Import then leaves the flag as it found it. An empty
    // message refuses without a box.
    auto refuse = [modified_before](const QString& message) {
        if (!message.isEmpty()) platform::msgbox(message);
        g_doc_modified = modified_before;
    };
    // 3.
    if (CboSystem->currentText().contains(QLatin1String("> Select")) &&
        CboCounty->currentText().contains(QLatin1String(">  Select"))) {
        // Each combo is matched on its own prompt text. Only when both still show their prompt
        // does Import stop, with two beeps and no message.
        platform::beep();
        platform::beep();
        refuse(QString());
        return;
    }
    // 4.
    Text1->clear();
    // Catalogue types 0, 2 and 3 take the system combo's text and type 1 takes the county's. Any
    // other type leaves Text1 empty.
    if (catalogue_type == 0 || catalogue_type == 2 || catalogue_type == 3)
        Text1->setText(CboSystem->currentText());
    else if (catalogue_type == 1)
        Text1->setText(CboCounty->currentText());
    // Entities, quotes, commas and characters outside the 7-bit range are filtered here, before
    // create_systekst strips the spaces.
    Text1->setText(filter_sp(Text1->text()));
    // 5.
    group_names.fill(QString());
    // group_names is emptied before the loop below refills it, so names from an earlier Import
    // never remain.
    create_systekst();
    // 6, 7.
    if (!check8[0]->isChecked() && !check8[1]->isChecked()) check8[3]->setChecked(true);
    // The test is an exact match on pure red (255, 0, 0) in the mark of Label13[6]; any other
    // colour leaves Check11 as it is.
    if (import_parts::mark_color(Label13[6]) == QColor(255, 0, 0)) {
        Check11->setChecked(false);
        // The filter is off now: its red mark and error caption stop.
        check_service_filter();
    }
    // 8.
    int n = 0;
    // Every ticked row of ListView5 is counted, but only the first 20 get their names stored, in
    // slots 1 to 20. Slot 0 is not written here.
    for (int i = 0; i < ListView5->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView5->topLevelItem(i);
        if (!ticked(item)) continue;
        ++n;
        // Example: with 25 ticked groups, n ends at 25 and group_names[1..20] hold the first 20
        // names.
        if (n <= 20) group_names[static_cast<size_t>(n)] = item->text(0);
    }
    // Only catalogue type 0 is a trunk system. Every other type goes through the frequency checks
    // and the conventional converters.
    const bool trunk = catalogue_type == 0;
    // 9.
    if (trunk && ListView4->topLevelItemCount() == 1) {
        // A trunk system with a single site gets that site and every row of ListView2 ticked. The
        // site check below therefore cannot refuse it.
        ListView4->topLevelItem(0)->setCheckState(0, Qt::Checked);
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
            ListView2->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    // 10 - 12.
    if (trunk && listviewmod::count_checked(ListView4) == 0) {
        // A trunk import needs at least one ticked site.
        refuse(QStringLiteral("Please select at least one site."));
        return;
    }
    // A conventional import needs a tick in either ListView3 or ListView7.
    if (!trunk && listviewmod::count_checked(ListView3) == 0 &&
        listviewmod::count_checked(ListView7) == 0) {
        refuse(QStringLiteral("Please select at least one frequency for import."));
        return;
    }
    if (trunk) {
        // A trunk import needs at least one of the six Check12 talkgroup filters switched on.
        bool any = false;
        for (int i = 0; i < 6; ++i)
            any = any || Check12[i]->isChecked();
        if (!any) {
            refuse(QStringLiteral("Error: all tg filters are disabled"));
            return;
        }
    }
    // 13.
    const QString type = Label2[0]->text().toUpper();
    // This is only a warning and the Import goes on. It appears for EDACS or LTR (from Label2[0],
    // upper-cased) when more than one site is ticked and trunk_by_sites is off.
    if (listviewmod::count_checked(ListView4) > 1 &&
        (type == QLatin1String("EDACS") || type == QLatin1String("LTR")) && !trunk_by_sites)
        platform::msgbox(
            QStringLiteral(
                "Warning: You selected more than one site, your scanner may not trunk this "
                "system properly.\rPlease select only one site."),
            platform::kMsgOkOnly, QStringLiteral("Edacs/LTR LCN warning"));
    // 14.
    const int model = g_model_code;
    // A bank counts as chosen when Combo7 has any current index from 0. Otherwise the import is
    // refused with the message the branch passes in.
    auto bank_chosen = [this, &refuse](const QString& message) {
        if (Combo7->currentIndex() >= 0) return true;
        refuse(message);
        return false;
    };
    const QString first_select = QStringLiteral("Please first select a bank for import");
    // The node count comes from the converter seam and is 0 when the seam is unset. Exactly 30000
    // nodes still passes; 30001 refuses.
    auto storage_full = [&refuse] {
        const int nodes = g_import_converters.tree_store_node_count
                              ? g_import_converters.tree_store_node_count()
                              : 0;
        if (nodes <= 30000) return false;
        refuse(QStringLiteral("Out of storage space, reached storage limit (30000 objects)."));
        return true;
    };
    // The site callback gets the 1-based row number, the name from column 1, and two flags. Each
    // flag is true only when its column (4 or 5) holds "1" and the type is MOTOROLA.
    auto each_ticked_site =
        [this, &type](const std::function<void(int, const QString&, bool, bool)>& site) {
            // Sites go by their row number (from 1): it names the site's
            // node and finds its band plan.
            for (int i = 0; i < ListView4->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = ListView4->topLevelItem(i);
                if (!ticked(item)) continue;
                // Example: row 3 ticked, column 4 "1", type "EDACS" gives site(3, name, false,
                // false).
                const bool motorola = type == QLatin1String("MOTOROLA");
                site(i + 1, item->text(1), item->text(4) == QLatin1String("1") && motorola,
                     item->text(5) == QLatin1String("1") && motorola);
            }
        };
    // Model 96 refuses LTR before the modified flag is raised.
    if (model == 96 && type == QLatin1String("LTR")) {
        refuse(QStringLiteral("trunk system type not supported by this scanner model"));
        return;
    }
    // The document is marked changed before any converter runs. Later refusals restore the old
    // value through refuse.
    g_doc_modified = 1;
    // Models are grouped by code lists, and each group decides three things: whether trunk import
    // is allowed, whether a bank must be chosen, and which builders run.
    if (one_of(model, {101, 125, 260, 705, 1030, 1031, 5001})) {
        if (!bank_chosen(first_select)) return;
        if (!trunk) {
            maak_detemp();
        } else {
            // The site channel count restarts at 0 before the site builder runs.
            site_channel_count = 0;
            create_site1030();
        }
    } else if (one_of(model, {75, 100, 135, 137, 200, 370, 1005, 1006, 1020, 1500, 2300, 8200})) {
        if (trunk) {
            refuse(QStringLiteral("Not supported by this scanner model"));
            return;
        }
        if (!bank_chosen(QStringLiteral("Please select a bank for import"))) return;
        maak_detemp();
    } else if (one_of(model, {96, 160, 300})) {
        if (!trunk) {
            maak_detemp();
        } else {
            site_channel_count = 0;
            // The site part is built before the data part, the same order as for models 250 and
            // 433.
            create_site96();
            create_data96();
        }
    } else if (model == 83 || model == 95) {
        if (trunk) {
            refuse(QStringLiteral("Not supported by this scanner model"));
            return;
        }
        if (!bank_chosen(first_select)) return;
        if (model == 83)
            maak_detemp83();
        else
            maak_detemp433();
    } else if (model == 0) {
        if (!trunk) {
            build_groupienumbers250();
            maak_detemp500();
        } else {
            // Algorithm 3.
            control_channel_count = 0;
            // Control channels are only counted for MOTOROLA and PROJECT 25. Other types keep 0
            // and always get one copy.
            if (type == QLatin1String("MOTOROLA") || type == QLatin1String("PROJECT 25"))
                count_cc_500();
            const int c = control_channel_count;
            int copies = 1;
            // Up to 32 channels give one copy. Example: 33 gives (32)/32 + 1 = 2, 64 gives 2, and
            // 65 gives 3.
            if (c > 31) copies = (c - 1) / 32 + 1;
            if (copies > 1 &&
                platform::msgbox(
                    QStringLiteral(
                        "Warning: You selected more then 32 trunk frequencies.\rDo you want "
                        "to create multiple copies of this trunk system with duplicate "
                        "talkgroups?"),
                    platform::kMsgYesNo) == platform::kAnswerNo) {
                platform::msgbox(
                    QStringLiteral("Please decrease the number of sites and try again."));
                return;
            }
            // The first ticked site alone decides the rebanded flag for every copy. Its column 0
            // text, not the column 1 name used elsewhere, goes to create_site500.
            QTreeWidgetItem* first_site = nullptr;
            for (int i = 0; i < ListView4->topLevelItemCount() && !first_site; ++i)
                if (ticked(ListView4->topLevelItem(i))) first_site = ListView4->topLevelItem(i);
            bool rebanded = first_site && first_site->text(4) == QLatin1String("1") &&
                            type == QLatin1String("MOTOROLA");
            // Set to -1 once before the copies are built, not per copy.
            site_channel_count = -1;
            for (int k = 1; k <= copies; ++k) {
                create_data500(rebanded);
                // site and copy start at 0 on every pass and are handed over by reference for the
                // converter to fill.
                int site = 0, copy = 0;
                create_site500(site, copy, first_site ? first_site->text(0) : QString());
            }
            // Objects are counted once, after all copies exist, and only when the seam provides
            // the counter.
            if (g_import_converters.count_objects) g_import_converters.count_objects();
        }
    } else if (model == 230 || model == 330 || model == 996) {
        if (!trunk) {
            build_groupienumbers250();
            maak_detemp330();
        } else {
            // create_data330 writes the system number into system, which both site builders then
            // receive.
            tree_system_number = -1;
            int system = 0;
            create_data330(system);
            // Model 996 adds each ticked site by name, one call per site. Models 230 and 330 make
            // a single create_site330s call.
            if (model == 996)
                each_ticked_site([this, system](int, const QString& name, bool, bool) {
                    create_site330(system, name);
                });
            else
                create_site330s(system);
        }
    } else if (model == 245) {
        // The storage limit is checked before both the conventional and the trunk path.
        if (storage_full()) return;
        if (!trunk) {
            maak_detemp245();
            // The follow-up command runs only while Check22 is both ticked and visible.
            if (Check22->isChecked() && Check22->isVisible()) Command20_Click();
        } else {
            tree_system_number = -1;
            int one_frequency = 0;
            create_data245(one_frequency);
            each_ticked_site([this](int i, const QString& name, bool r, bool s) {
                create_site245(i, name, r, s);
            });
            if (g_import_converters.create_browser_tree) g_import_converters.create_browser_tree();
        }
    } else if (model == 250 || model == 433) {
        if (!bank_chosen(first_select)) return;
        if (!trunk) {
            build_groupienumbers250();
            maak_detemp250();
        } else {
            site_channel_count = 0;
            create_site250();
            create_data250();
        }
    } else if (model == 396) {
        if (storage_full()) return;
        if (!trunk) {
            // Conventional data is only built when ListView3 has a tick. The Check22 follow-up
            // runs either way.
            if (listviewmod::count_checked(ListView3) > 0) maak_detemp396();
            if (Check22->isChecked() && Check22->isVisible()) Command20_Click();
        } else {
            tree_system_number = -1;
            create_data396();
            each_ticked_site([this](int i, const QString& name, bool r, bool s) {
                create_site396(i, name, r, s);
            });
            if (g_import_converters.create_browser_tree) g_import_converters.create_browser_tree();
        }
    } else {
        // Any unlisted model refuses with its code, e.g. "not defined 42".
        refuse(QStringLiteral("not defined ") + QString::number(model));
        return;
    }
    // 15.
    g_doc_modified = 1;
}

// The converters of the other model codes, through their seam.
#define CONVERTER(name)                                                                            \
    void FrmImportRR::name() {                                                                     \
        if (g_import_converters.name) g_import_converters.name(*this);                             \
    }
// Each expansion forwards this form to the same-named function in g_import_converters. When that
// function is unset, the call does nothing.
CONVERTER(count_cc_500)
CONVERTER(build_groupienumbers250)
CONVERTER(maak_detemp500)
CONVERTER(maak_detemp83)
CONVERTER(maak_detemp433)
CONVERTER(create_site96)
CONVERTER(create_data96)
CONVERTER(maak_detemp330)
CONVERTER(maak_detemp245)
CONVERTER(create_data396)
CONVERTER(maak_detemp396)
CONVERTER(Command20_Click)
CONVERTER(maak_detemp250)
CONVERTER(create_site250)
CONVERTER(create_data250)
#undef CONVERTER

void FrmImportRR::create_data500(bool& rebanded) {
    // The reference arguments let the converter hand values back to Command2_Click.
    if (g_import_converters.create_data500) g_import_converters.create_data500(*this, rebanded);
}
void FrmImportRR::create_site500(int& site, int& copy, const QString& name) {
    if (g_import_converters.create_site500)
        g_import_converters.create_site500(*this, site, copy, name);
}
void FrmImportRR::create_data330(int& system) {
    // The converter fills system, which the caller passes on to the site builders.
    if (g_import_converters.create_data330) g_import_converters.create_data330(*this, system);
}
void FrmImportRR::create_site330s(int system) {
    if (g_import_converters.create_site330s) g_import_converters.create_site330s(*this, system);
}
void FrmImportRR::create_site330(int system, const QString& site) {
    if (g_import_converters.create_site330) g_import_converters.create_site330(*this, system, site);
}
void FrmImportRR::create_data245(int& one_frequency_dmr) {
    if (g_import_converters.create_data245)
        g_import_converters.create_data245(*this, one_frequency_dmr);
}
void FrmImportRR::create_site245(int site, const QString& name, bool rebanded, bool splinter) {
    if (g_import_converters.create_site245)
        g_import_converters.create_site245(*this, site, name, rebanded, splinter);
}
void FrmImportRR::create_site396(int site, const QString& name, bool rebanded, bool splinter) {
    if (g_import_converters.create_site396)
        g_import_converters.create_site396(*this, site, name, rebanded, splinter);
}
