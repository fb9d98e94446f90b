// Fuzzes the class load of a wrapped component (BuildAxClassMaps) over
// control type information of any shape: each input lists the control's
// properties, methods and events, with names drawn from the Flash
// player's own rows and events in every letter case, repeated, empty,
// overlong, non-ASCII or full of control bytes, and events of up to five
// parameters. The library is registered in memory under one class id and
// loaded into a Flash player, which then clears it. It aborts when:
//   1. a row of the instance property map is not its map key's, or is
//      neither one of the class's own rows nor a filled row of the block;
//   2. the block holds a filled row after an empty one, or more filled
//      rows than the control has events the class surfaces;
//   3. a class row's name is missing from the instance map, or maps to a
//      row other than its own or, for a surfaced event, its event row;
//   4. an event row is no surfaced event's, its id is not the last
//      surfaced event of that name, or IsHandledEvent refuses it;
//   5. an event object has no event row, or a name twice;
//   6. clearing leaves a block, a map or an event behind.
// Memory errors and leaks are the sanitizers' to report. The class is
// registered once, on the first input (its registration writes registry
// keys to a file); each input registers only its type library, in memory,
// which makes the class load read the class anew.
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "tests/Base/ShapedControlLib.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "support/TempRegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr size_t kMaxMembers = 64;

void Check(bool law)
{
    if (!law)
        std::abort();
}

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Names that matter (the player's events and rows in several cases,
// empty, overlong) or spelled out by the input, any byte allowed.
std::u16string NameOf(Reader& in)
{
    static const char16_t* const kNames[] = {
        u"OnProgress", u"onprogress", u"ONPROGRESS", u"OnReadyStateChange", u"onreadystatechange", u"FSCommand",
        u"fscommand", u"FsCommand", u"movie", u"Movie", u"WMode", u"onsetfocus", u"play", u"Play", u"", u"Zoom",
    };
    const uint8_t pick = in.Byte();
    if (pick < 160)
        return kNames[pick % (sizeof kNames / sizeof kNames[0])];
    if (pick < 176)
        return std::u16string(100 + pick * 8, u'o');
    std::u16string name;
    for (uint8_t length = in.Byte() % 12; length > 0 && in.More(); --length) {
        const uint8_t c = in.Byte();
        name.push_back(c >= 0xF0 ? char16_t(0x00C0 + c) : char16_t(c));
    }
    return name;
}

wrapped_test::ControlShape ShapeOf(Reader& in)
{
    wrapped_test::ControlShape shape;
    for (size_t n = 0; n < kMaxMembers && in.More(); ++n) {
        const uint8_t kind = in.Byte();
        std::u16string name = NameOf(in);
        switch (kind % 3) {
        case 0:
            shape.properties.push_back(std::move(name));
            break;
        case 1:
            shape.methods.push_back(std::move(name));
            break;
        default:
            shape.events.emplace_back(std::move(name), int(in.Byte() % 6));
            break;
        }
    }
    return shape;
}

// The script event a control event becomes, or "" for none.
std::string SurfacedName(const Cy_XString& controlName)
{
    const Cy_XString lowered = Cy_AxWrappedComponent::ScriptEventName(controlName);
    for (const char* name : {"onprogress", "onreadystatechange", "fscommand"})
        if (lowered == name)
            return name;
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static plat_test::TempRegistryStore store;
    if (!store.Ready())
        return 0;
    Reader in(data, size);
    if (!wrapped_test::RegisterShapedLibrary(ShapeOf(in)))
        return 0;
    static const bool classRegistered = wrapped_test::RegisterShapedClass();
    if (!classRegistered)
        return 0;

    Cy_ObjectPtrT<Cy_FlashPlayer> player(new Cy_FlashPlayer);
    player->m_strProgId = Cy_XString(wrapped_test::kShapedClassId);
    if (player->BuildAxClassMaps() != 0)
        return 0;

    const Cy_ObjectMapPtr& own = Cy_FlashPlayer::GetPropertyMapList();
    const Cy_ObjectMapPtr& map = player->m_mapInstProp;
    const Cy_AxTypeInfo& events = player->m_AxClass->GetEventDescription();
    // The last control event of each surfaced name decides its row.
    std::map<std::string, const Cy_AxMethodInfo*> surfaced;
    int surfacedCount = 0;
    for (int i = 0; i < events.GetMethodCount(); ++i)
        if (const Cy_AxMethodInfo* event = events.GetMethodAt(i)) {
            const std::string name = SurfacedName(event->name);
            if (!name.empty()) {
                surfaced[name] = event;
                ++surfacedCount;
            }
        }

    // Law 2: the block's filled rows lead, no more than the events.
    int filled = 0;
    if (player->m_pPropRows) {
        while (player->m_pPropRows[filled].item.kind != 0)
            ++filled;
        Check(filled <= surfacedCount);
    }
    if (map) {
        // Laws 1 and 4.
        for (int i = 0; i < map->GetCount(); ++i) {
            const _MAP_OBJITEM_INFO* row = map->GetRow(i);
            Check(row && row->name && map->FindRow(row->name) == row);
            if (own && own->FindRow(row->name) == row)
                continue;
            const auto* at = reinterpret_cast<const _MAP_OBJPROP_INFO*>(row);
            Check(player->m_pPropRows && at >= player->m_pPropRows && at < player->m_pPropRows + filled);
            Check(row->kind == 0x13);
            const auto found = surfaced.find(row->name);
            Check(found != surfaced.end() && found->second->dispId == at->info.propertyId);
            Check(player->IsHandledEvent(at->info.propertyId, found->second->name) == 1);
        }
        // Law 3.
        for (int i = 0; i < CyObjMapCount(own); ++i) {
            const _MAP_OBJITEM_INFO* ownRow = own->GetRow(i);
            const _MAP_OBJITEM_INFO* held = map->FindRow(ownRow->name);
            Check(held == ownRow || (held && held->kind == 0x13 && surfaced.count(ownRow->name) == 1));
        }
        Check(player->m_nPropRows >= map->GetCount());
    }
    // Law 5.
    const int eventObjects = player->m_arAxEvent ? player->m_arAxEvent->GetCount() : 0;
    for (int i = 0; i < eventObjects; ++i) {
        const char* name = player->m_arAxEvent->GetObjectAt(i)->GetName();
        const _MAP_OBJITEM_INFO* row = map ? map->FindRow(name) : nullptr;
        Check(row && row->kind == 0x13);
        Check(player->m_arAxEvent->IndexOfName(name) == i);
    }

    // Law 6.
    (void)player->ClearClassInfo();
    Check(!player->m_pPropRows && !player->m_pMethodRows && !player->m_mapInstProp && !player->m_mapInstMethod &&
          !player->m_arAxEvent);
    return 0;
}
