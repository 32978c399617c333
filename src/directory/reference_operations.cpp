// The reference lists read at login: tags, modes, system types, flavours,
// voice kinds and metro areas.

#include "directory/call_cycle.h"
#include "directory/directory_operations.h"
#include "directory/record_readers.h"
#include "directory/reply_values.h"
#include "directory/rr_client.h"
#include "directory/rr_tables.h"

namespace ModSOAP {

using namespace reply_values;
using namespace record_readers;
using soap::int_param;

namespace {

// The shared shape: send the id, reset the count to `reset_to` once sent,
// check the reply and copy the return array.
template <typename T>
bool read_reference_list(int operation, const char* param, qint32 id, std::vector<T>& list,
                         int& count, int reset_to,
                         const std::function<void(const soap::Node&, T&)>& read_one) {
    // Each call sends one integer parameter, named by param, to the chosen operation.
    OperationCall call(operation);
    if (!call.send({int_param(QLatin1String(param), id)})) return false;
    // The count is reset only once the request has gone out. A failed send leaves count and list
    // untouched. A failure after this point leaves count at reset_to while the list keeps its old
    // entries.
    count = reset_to;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    // read_array replaces the list and count with one entry per reply element, capped at the list
    // limit.
    read_array<T>(*r, list, count, read_one);
    return true;
}

} // namespace

bool getTag(qint32 id) {
    // Tags are read with their descriptions.
    return read_reference_list<TagRef>(getTag_op, "id", id, g_tag_list, g_tag_count, 0,
                                       [](const soap::Node& e, TagRef& t) { tag_ref(e, t, true); });
}

bool getMode(qint32 id) {
    return read_reference_list<ModeEntry>(getMode_op, "mode", id, g_mode_list, g_mode_count, 0,
                                          [](const soap::Node& e, ModeEntry& m) {
                                              read_i16(e, "mode", m.mode);
                                              read_text(e, "modeName", m.modeName);
                                          });
}

// The type count resets to -1 rather than 0, so a failed reply here leaves -1 in g_trs_type_count.
bool getTrsType(qint32 id) {
    return read_reference_list<TrsTypeEntry>(getTrsType_op, "id", id, g_trs_type_list,
                                             g_trs_type_count, -1,
                                             [](const soap::Node& e, TrsTypeEntry& t) {
                                                 read_i16(e, "sType", t.sType);
                                                 read_text(e, "sTypeDescr", t.sTypeDescr);
                                             });
}

bool getTrsFlavor(qint32 id) {
    return read_reference_list<TrsFlavorEntry>(
        getTrsFlavor_op, "id", id, g_trs_flavor_list, g_trs_flavor_count, 0,
        [](const soap::Node& e, TrsFlavorEntry& f) {
            read_i16(e, "sType", f.sType);
            read_i16(e, "sFlavor", f.sFlavor);
            read_text(e, "sFlavorDescr", f.sFlavorDescr);
            // Only flavours 0 to 99 are recorded by number in g_trs_flavor_names; other values
            // stay in the list alone. Names from an earlier call are overwritten but never
            // cleared.
            if (f.sFlavor >= 0 && f.sFlavor <= 99)
                g_trs_flavor_names[static_cast<size_t>(f.sFlavor)] = f.sFlavorDescr;
        });
}

bool getTrsVoice(qint32 id) {
    return read_reference_list<TrsVoiceEntry>(getTrsVoice_op, "id", id, g_trs_voice_list,
                                              g_trs_voice_count, 0,
                                              [](const soap::Node& e, TrsVoiceEntry& v) {
                                                  read_i16(e, "sType", v.sType);
                                                  read_i16(e, "sVoice", v.sVoice);
                                                  read_text(e, "sVoiceDescr", v.sVoiceDescr);
                                              });
}

bool getMetroArea(qint32 mid) {
    // The parameter is named "mid" rather than "id", and the metro list resets to 0 like most of
    // the others.
    return read_reference_list<MetroArea>(getMetroArea_op, "mid", mid, g_metro_list, g_metro_count,
                                          0, [](const soap::Node& e, MetroArea& m) {
                                              read_i32(e, "mid", m.mid);
                                              read_text(e, "metroName", m.metroName);
                                          });
}

} // namespace ModSOAP
