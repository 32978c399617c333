#pragma once
// The converters of the bank-array models (83, 95, 250, 433) and the
// temp-file models (230, 330, 996), with the import window's group numbering
// that serves them and model 0. Each takes the import window it reads.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

class FrmImportRR;
class QTreeWidget;
class QTreeWidgetItem;

namespace bank_converters {

// Numbers the distinct group keys of the ticked frequencies into the
// window's group_table (at most 20 groups).
void build_groupienumbers250(FrmImportRR& w);

// The bank name of the chosen bank from the window's name choice; rebuilds
// the bank box, keeping its selection.
void banknames250(FrmImportRR& w);

// Conventional frequencies into one bank of the bank arrays.
void maak_detemp250(FrmImportRR& w); // 250, 433
void maak_detemp433(FrmImportRR& w); // 95
void maak_detemp83(FrmImportRR& w);  // 83

// A trunked system into one bank (250, 433): site frequencies, then the
// type, band plan, talkgroups, settings and name.
void create_site250(FrmImportRR& w);
void create_data250(FrmImportRR& w);

// The temp-file models: conventional frequencies as a kind C file; a trunked
// system as a kind T file with its sites.
void maak_detemp330(FrmImportRR& w);
void create_data330(FrmImportRR& w, int& system);
void create_site330s(FrmImportRR& w, int system);
void create_site330(FrmImportRR& w, int system, const QString& site);

// --- shared by the files of this group ----------------------------------------

// The ticked rows of a list, first to last.
QList<QTreeWidgetItem*> ticked_rows(const QTreeWidget* list);

// The channels one bank of the bank arrays holds for these models: the
// model's channels per bank, at most 100 (the table's last channel).
int bank_capacity();
// True when (bank, channel) lies inside the bank arrays.
bool channel_inside(int bank, int channel);
// A channel whose frequency field reads as 0 ("Empty", "") is free; a
// channel outside the tables is not.
bool channel_free(int bank, int channel);

// Tone of a frequency list's tone column as the bank-array models read it
// (" PL", " DPL", " NAC", "CSQ"): the text left after the signs and letters
// are removed, empty for a P25 NAC or a value of 0.
QString bank_tone(const QString& column);
// The code of a tone in g_channel_settings field 8: its place 1..38 among
// the CTCSS tones, 39 plus its place 0..103 among the DCS codes, or empty.
QVariant tone_code(const QString& tone);

// One message counting what did not fit: pairs of a count and its singular
// and plural noun ("frequency", "frequencies"); none above 0, no message.
struct NotFitted {
    int count;
    const char* one;
    const char* many;
};
void report_not_fitted(std::initializer_list<NotFitted> parts);

} // namespace bank_converters
