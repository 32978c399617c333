// Status-bar hints by column caption.

#include "core/column_hints.h"

#include "core/model_state.h"

#include <QHash>

namespace {

// Shared by every on/off switch column and by whatever caption the lockout role holds, so the
// shortcut wording is identical for all of them.
const QString kOnOff = QStringLiteral(
    "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double click or "
    "space bar to toggle data ON/OFF.");

// Rows whose text is the same for every model code.
const QHash<QString, QString>& fixed_hints() {
    // Built once, on the first call, by the immediately invoked lambda; every later call returns
    // the same table, which lets column_hint compare a find result from one call with the end of
    // another.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // Maps each caption in the list to the one hint. QHash::insert replaces an existing value,
        // so a caption added twice would keep the later row's text.
        auto add = [&t](std::initializer_list<const char*> captions, const QString& hint) {
            for (const char* c : captions)
                t.insert(QString::fromLatin1(c), hint);
        };
        add({"ColorCode"}, QStringLiteral("Enter DMR color code 0-15, leave blank for search."));
        add({"AGC"}, QStringLiteral("AGC for AM modes only"));
        // Each spelling listed is its own key; lookups are exact and case-sensitive, so "step" in
        // lower case would fall through to the N/A text.
        add({"Step FM", "Step SSB", "Step"},
            QStringLiteral("Select step. Use F2 or double click to edit."));
        add({"Bank Channel"}, QStringLiteral("Select 0-99"));
        add({"P25NAC"},
            QStringLiteral("Select P25 NAC code (DV1/BCD396XT/BCD996XT/P2 only!). Press S for "
                           "SEARCH. Use F2 or double click to edit."));
        add({"Alert Level"},
            QStringLiteral("Select Auto (same as volume) or 1-15 alert audio level."));
        // The start and stop captions of the search-range grid get the same text as the channel
        // grid's frequency column.
        add({"Frequency", "Start Frequency", "Stop Frequency"},
            QStringLiteral("Enter frequency, press enter or TAB to store frequency. Use escape to "
                           "restore original frequency."));
        add({"Offset Frequency"},
            QStringLiteral("Enter offset frequency ( 0 - 159.0 MHz ), press enter or TAB to store "
                           "frequency. Use escape to restore original frequency."));
        add({"Car", "Car#"}, QStringLiteral("Enter car number (1-999)"));
        add({"NXDN"}, QStringLiteral("Enter NXDN Ran (0-64) for D-CR / NXDN mode."));
        // Both cases of this caption are keyed because nothing in the lookup folds case.
        add({"lcn", "LCN"},
            QStringLiteral("Enter LCN for Edacs or LT systems (LT: 0-20 Edacs: 0-30). N/A for MOT "
                           "systems."));
        add({"NumberTag", "Number Tag"}, QStringLiteral("Enter number tag 0-999 (optional)"));
        add({"VolumeOffset", "Volume Offset"},
            QStringLiteral("Enter volume offset: -3 to 3 (default = 0)"));
        add({"LED Color"}, QStringLiteral("Select LED color 0 - 7. Enter number or use double "
                                          "click or F2 to show selection box."));
        add({"Squelch"},
            QStringLiteral("Auto(default): Noise for FM/Digital ; Level for CW, SSB, AM"));
        add({"DMR Slot"},
            QStringLiteral("Select: 1 / 2 / 1+2(1 has priority) / 2+1 (2 has priority)"));
        // Attenuator and Offset sit here as switches, but on model code 101 model_hint answers
        // first with its choice texts, so these two rows only reach other models.
        add({"AutoMode",    "AFC",          "NB",         "Offset",    "Avoid",
             "Select",      "RF Amplifier", "Delay",      "Trunk",     "Priority",
             "Attenuator",  "Narrow FM",    "AudioBoost", "Latch LED", "SuperTrack",
             "Digital AGC", "Edacs Invert", "Favorite",   "Skywarn",   "LTR Automove HR",
             "Zeromatic",   "Special"},
            kOnOff);
        add({"Scan Lists"},
            QStringLiteral("Select Scanlist 1-20, use keyboard 1-0 for scanlist 1-10 and Q-P for "
                           "scanlists 11-20. Or use double-click/F2 to edit data."));
        add({"Search Mode", "SearchMode"},
            QStringLiteral("Select receive mode, you can use these shortcuts: A=AM F=FM N=NFM or "
                           "use double click/F2 to edit data."));
        add({"Talkgroup ID", "Talkgroup"},
            QStringLiteral("Enter talkgroup, press enter or TAB to store. Use F2/double click to "
                           "edit. Format: MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "));
        add({"TalkgroupE"},
            QStringLiteral("Enter Edacs talkgroup, press enter or TAB to store. Use F2/double "
                           "click to edit. EDA:AA-FFS or use wildcards: AA-FF* or AA-***"));
        add({"TalkgroupM"},
            QStringLiteral("Enter Motorola talkgroup, press enter or TAB to store. Use F2/double "
                           "click to edit. Format: MOT:1-65535"));
        add({"TalkgroupL"},
            QStringLiteral("Enter LT talkgroup, press enter or TAB to store. Use F2/double click "
                           "to edit. Format: LTR:A-HH-UUU or AHHUUU (Area Home User)"));
        add({"Threshold High"},
            QStringLiteral("Enter Threshold (1-99) for Motorola Multi site, default value = 95."));
        add({"Threshold Low"},
            QStringLiteral("Enter Threshold (1-99) for Motorola Multi site, default value = 75."));
        add({"IF Bandwidth"},
            QStringLiteral("Select IF bandwidth for analog modes. IF is ignored for digital "
                           "modes."));
        add({"Digital Waiting"}, QStringLiteral("Digital decoding waiting time in mS."));

        // Columns of the DV1 that the older table had no row for.
        add({"DMR Color"},
            QStringLiteral("Select DMR color code 0-15 for DMR mode, or Off to receive any "
                           "color code. Use F2 or double click to edit."));
        add({"Tetra Slot"},
            QStringLiteral("Select TETRA time slot 1-4, or Auto for any slot (TETRA modes "
                           "only). Use F2 or double click to edit."));
        add({"Voice Sql"},
            QStringLiteral("Voice squelch: On opens the squelch only for voice signals, Off for "
                           "any signal. Use F2 or double click to edit."));
        add({"Notch"},
            QStringLiteral("Automatic notch filter against carriers and beat tones: Off, Low, "
                           "Medium or High. Use F2 or double click to edit."));
        add({"NR"},
            QStringLiteral("Noise reduction: Off, Low, Medium or High. Use F2 or double click to "
                           "edit."));

        // The rows the older table named by caption only.
        add({"DMR Tslot"},
            QStringLiteral("Select DMR time slot: 1, 2 or both. Use F2 or double click to edit."));
        add({"Service Type"},
            QStringLiteral("Select service type (Law, Fire, EMS ...). Use F2 or double click to "
                           "edit."));
        add({"Tone"}, QStringLiteral("Select subtone (CTCSS tone or DCS code). Use S for Search "
                                     "mode, F2 or double click to edit."));
        add({"DTCS Polarity"}, QStringLiteral("Select DTCS polarity: Both N, N-R, R-N or Both R. "
                                              "Use F2 or double click to edit."));
        add({"Bank Group"},
            QStringLiteral("Select bank group letter. Use F2 or double click to edit."));
        add({"Skip"}, QStringLiteral("Select Skip to pass this channel while scanning. Use double "
                                     "click or space bar to toggle."));
        add({"Record"},
            QStringLiteral("Select ON to record this channel, OFF not to. You can use shortcuts 0 "
                           "or F = OFF, 1 or N = ON."));
        add({"Duplex"}, QStringLiteral("Select duplex direction: Off, + or -. Use F2 or double "
                                       "click to edit."));
        add({"AudioType"}, QStringLiteral("Select audio type: All, Analog only or Digital only. "
                                          "Use F2 or double click to edit."));
        add({"Alert Pattern"},
            QStringLiteral("Select alert light pattern: On, Slow blink or Fast blink."));
        add({"Alert Light"},
            QStringLiteral("Select alert light color, or Off. Use F2 or double click to edit."));
        add({"Alert Tone"},
            QStringLiteral("Select alert tone 1-9, or Off. Use F2 or double click to edit."));
        add({"Tone L/Out"}, QStringLiteral("Select ON to lock out this tone or talkgroup, OFF to "
                                           "scan it. Use double click to toggle."));
        add({"Primary"}, QStringLiteral("Select ON for the primary (control) frequency of the "
                                        "system, OFF otherwise."));
        add({"Frequencies"},
            QStringLiteral("Frequencies of the trunk system. Use F2 or double click to edit the "
                           "frequency list."));
        add({"Edit TTables"},
            QStringLiteral("Use F2 or double click to edit the T-Tables (band plan) of this "
                           "system."));
        add({"LED Mode"},
            QStringLiteral("Select LED mode: Off, On, Slow or Fast blink. Use F2 or double "
                           "click to edit."));
        add({"Backlight"}, QStringLiteral("Select backlight: On or Off, or a color. Use F2 or "
                                          "double click to edit."));
        add({"Alarm"}, QStringLiteral("Select ON to sound an alarm when this channel is "
                                      "received, OFF otherwise."));
        add({"Trunk System"}, QStringLiteral("Select the trunk system this talkgroup belongs to. "
                                             "Use F2 or double click to edit."));
        add({"Search Dir"}, QStringLiteral("Select search direction: Up or Down. Use double "
                                           "click or space bar to toggle."));
        add({"SRVC"}, QStringLiteral("Select service search range. Use F2 or double click to "
                                     "edit."));
        add({"Type"}, QStringLiteral("Select type. Use F2 or double click to edit."));
        add({"Groups", "Sub Bands"},
            QStringLiteral("Select the groups or sub bands to search. Use F2 or double click "
                           "to edit."));
        add({"System Type"},
            QStringLiteral("Select trunk system type (Motorola, Edacs, LTR, P25 ...). Use F2 or "
                           "double click to edit."));
        add({"TType"}, QStringLiteral("Talkgroup type of the trunk system. Use F2 or double "
                                      "click to edit."));
        add({"Multi-Site"},
            QStringLiteral("Select ON for a Motorola multi-site system, OFF otherwise."));
        add({"T-Tables"},
            QStringLiteral("Select ON to use the T-Tables (band plan) of this system, OFF "
                           "otherwise."));
        add({"Fleetmap"}, QStringLiteral("Select the Motorola Type I/IIi fleetmap. Use F2 or "
                                         "double click to edit."));
        add({"Object-ID"}, QStringLiteral("Object ID of the record in the receiver (read only)."));
        return t;
    }();
    return table;
}

// Starts from the plain text and lets each later test overwrite it, so precedence runs bottom-up:
// model code 260 beats the FM flag, which beats the WFM flag. Example: both flags set on model
// code 260 gives the AUTO text; only g_has_mode_wfm set gives the W=WFM text.
QString mode_hint() {
    QString hint = QStringLiteral("Select receive mode");
    if (g_has_mode_wfm)
        hint = QStringLiteral(
            "Select receive mode, you can use shortcuts, for example: A=AM, F=FM W=WFM");
    if (g_has_mode_fm)
        hint = QStringLiteral(
            "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc.");
    if (g_model_code == 260)
        hint = QStringLiteral("Select receive mode, use AUTO for DMR and NXDN frequencies. You "
                              "can use shortcuts, for example: U=AUTO, F=FM etc.");
    return hint;
}

// One text for each of the model codes 1030, 245, 260 and 101; any other code gets the default
// text.
QString sq_mode_hint() {
    switch (g_model_code) {
    case 1030:
        return QStringLiteral("Select subtone mode, CTCSS, DCS, P25, CSQL/Dstar, RAN/NXDN Common "
                              "ID/dPMR DCR/UC. Use F2 to edit data.");
    case 245:
        return QStringLiteral("Select subtone mode, CTCSS, DCS, P25. You can use shortcuts: "
                              "C=CTCSS D=DCS P=P25 or double click/F2 to edit data.");
    case 260:
        return QStringLiteral("Select subtone mode like CTCSS, DCS, DMR, IDAS, RAN, Analog, "
                              "Digital. You can use shortcuts: C=CTCSS D=DCS R=RAN I=IDAS M=DMR "
                              "S=Search double click/F2 to edit data.");
    case 101:
        return QStringLiteral("Select subtone mode in analog mode, All, CTCSS or DCS or CTCSS-R "
                              "(for DV3). You can use shortcuts: C=CTCSS D=DCS or double "
                              "click/F2 to edit data.");
    default:
        return QStringLiteral("Select subtone mode, CTCSS, DCS, P25 or search. You can use "
                              "shortcuts: C=CTCSS D=DCS P=P25 S=Search or double click/F2 to "
                              "edit data.");
    }
}

// Rows that depend on the model code or the mode flags; empty when the caption
// is not one of them.
QString model_hint(const QString& c) {
    // Read once so every branch below tests the same model code.
    const int m = g_model_code;
    if (c == QLatin1String("Mode")) return mode_hint();
    if (c == QLatin1String("SQ Mode")) return sq_mode_hint();
    // Two spellings of the gain caption; model code 1030 gets the 1-9/Max range, every other code
    // the 0-99 range with the AGC note.
    if (c == QLatin1String("RF Gain") || c == QLatin1String("RF-Gain"))
        return m == 1030 ? QStringLiteral("set RG gain 1-9 or Max (Default)")
                         : QStringLiteral("set RG gain 0-99, also set AGC to manual");
    // All five subtone-code captions share one text; model code 245 gets the wording that points
    // to F2/double click, every other code the one that offers S for Search.
    if (c == QLatin1String("SQ Code") || c == QLatin1String("SQ Code_c") ||
        c == QLatin1String("SQ Code_d") || c == QLatin1String("SQ Code_n") ||
        c == QLatin1String("SQ Code_dmr"))
        return m == 245 ? QStringLiteral("Select subtone code use F2/doubleclick to edit, SQ "
                                         "Mode must be set before setting SQ Code. P25 code is "
                                         "in hex format 000 - FFF.")
                        : QStringLiteral("Select subtone code, SQ Mode must be set before "
                                         "setting SQ Code. P25 code is in hex format 000 - FFF. "
                                         "Use S for Search mode.");
    // Built the first time this line is reached and reused after that; membership is an exact
    // match, so a caption such as "CTCSS" matches but any other spelling does not.
    static const QStringList subtone = {"PL/DPL", "DTCS",    "TSQL",  "CTCSS",
                                        "DCS",    "CTCSS-R", "DCS-R", "DTCS-R"};
    // Model codes 96 and 300 get the text that requires MODE to be set first; every other code
    // gets the F2/double click text.
    if (subtone.contains(c))
        return (m == 96 || m == 300)
                   ? QStringLiteral("Select subtone code, MODE must be set before setting "
                                    "subtone (CTCSS or DCS). Use S for Search mode.")
                   : QStringLiteral("Select subtone code, F2/double click to edit. Use S for "
                                    "Search mode.");
    // The range depends on the model code: 245 allows -10 to 30 s, 125 allows -10 to 5 s, and any
    // other code gets the 0-200 mS text.
    if (c == QLatin1String("Delay Time") || c == QLatin1String("Dwell")) {
        if (m == 245)
            return QStringLiteral("Enter delay time -10 to 30s. Negative delay will cause "
                                  "scanner to resume after selected interval. Use shortcuts "
                                  "1,2,5,- etc. ");
        if (m == 125)
            return QStringLiteral("Enter delay time -10 to 5s. Negative delay will cause scanner "
                                  "to resume after selected interval. Use shortcuts 1,2,5,- "
                                  "etc. ");
        return QStringLiteral("Enter delay or dwell time 0-200 mS. Press enter or TAB to store "
                              "delay time. Use escape to restore original data. ");
    }
    // g_tag_len is read at call time, so the text follows the length the last column-set setter
    // stored; with 12 stored, the text says maximum 12.
    if (c == QLatin1String("Bankname"))
        return QStringLiteral("Enter bankname, maximum ") + QString::number(g_tag_len) +
               QStringLiteral(" chacaters are stored");
    // On the DV1 these two columns are choices, not on/off switches.
    if (m == 101 && c == QLatin1String("Attenuator"))
        return QStringLiteral("Select RF Amp, 0 dB or -10 dB (AR-DV3 only). Use F2 or double "
                              "click to edit.");
    // These rows come before the fixed table is consulted, so for model code 101 the switch rows
    // of the same captions are never reached.
    if (m == 101 && c == QLatin1String("Offset"))
        return QStringLiteral("Select None or an offset preset (+ or - the preset's MHz value), "
                              "the presets 1-19 are your own. Use F2 or double click to edit.");
    // Every row above returns a non-empty text, so an empty result means only that no model row
    // matched and lookup goes on.
    return {};
}

} // namespace

namespace tabel {

// Lookup runs in three stages and the first match wins: role captions, model-dependent rows, the
// fixed table, then the N/A text. Example: "Attenuator" gives the choice text on model code 101
// and the on/off text on other models, and "Foo" gives "N/A Foo".
QString column_hint(const QString& caption) {
    // The role captions first: they are the current model's own names, and an
    // unset role must not claim the empty caption.
    if (!caption.isEmpty()) {
        // g_col_alpha holds whichever tag caption the current column set uses, such as "Alpha Tag"
        // or "Tag (file only)", so that column gets this text; the length shown is g_tag_len at
        // call time.
        if (caption == g_col_alpha)
            return QStringLiteral("Enter alpha tag, ") + QString::number(g_tag_len) +
                   QStringLiteral(" characters are stored. Press enter or TAB to store. Use "
                                  "escape to restore original data. Use F2/double click to "
                                  "Edit.");
        if (caption == g_col_comments)
            return QStringLiteral("Comments field, comments are only saved in HMF format files. "
                                  "Use F2/double click to Edit. Max. 60 characters are stored. "
                                  "NOT stored in BIN format files!");
        // The lockout role reuses the on/off text; neither model_hint nor the fixed table has a
        // "LockOut" row, so without this check such a column would get the N/A text.
        if (caption == g_col_lockout) return kOnOff;
    }
    // Model rows are tried before the fixed table so that a caption found in both, such as Offset
    // on model code 101, takes the model's text.
    const QString by_model = model_hint(caption);
    if (!by_model.isEmpty()) return by_model;
    // fixed_hints() returns the same static table each time, so the iterator and constEnd below
    // belong to one hash.
    const auto it = fixed_hints().constFind(caption);
    if (it != fixed_hints().constEnd()) return it.value();
    // An empty caption skips the role checks, matches no row and ends here with only the prefix.
    return QStringLiteral("N/A ") + caption;
}

} // namespace tabel
