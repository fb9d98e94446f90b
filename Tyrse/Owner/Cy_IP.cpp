// The address list: parsing "iplist" and drawing the next server.
#include "Tyrse/Owner/Cy_IP.h"

#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_XStrArray.h"

CY_IMPLEMENT_TYPE(Cy_IP, Cy_Object, "IP")
CY_IMPLEMENT_TYPE(Cy_IPArrayObject, Cy_ObjectArrayObject, "IPArray")

namespace {

constexpr int32_t kHighestPort = 65535;

// The port of a "host:port" piece's second half: a number in 0-65535, or 0
// (none) for anything else.
int32_t ReadPort(const Cy_XString& text)
{
    const int32_t port = text.ToInt32();
    return port < 0 || port > kHighestPort ? 0 : port;
}

// One entry from a trimmed piece. A colon at the very start is part of the
// host (the piece names no port); otherwise the host ends at the first colon.
Cy_IPPtr MakeAddress(Cy_XString piece)
{
    Cy_IPPtr entry(new Cy_IP);
    if (!entry)
        return entry;
    piece.Trim();
    const int colon = piece.Find(":");
    if (colon > 0) {
        entry->host = piece.Left(colon);
        entry->host.Trim();
        Cy_XString port = piece.Mid(colon + 1);
        port.Trim();
        if (!port.IsEmpty())
            entry->port = ReadPort(port);
    } else {
        entry->host = piece;
    }
    return entry;
}

}  // namespace

Cy_IP* Cy_IPArrayObject::GetAddressAt(int32_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return static_cast<Cy_IP*>(GetObjectAt(index));
}

Cy_ObjectPtrT<Cy_IPArrayObject> Cy_IPArrayObject::Parse(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_IPArrayObject> list(new Cy_IPArrayObject);
    if (!list)
        return list;
    // Commas split; quotes keep a comma inside a piece and are dropped.
    Cy_XStrArrayBase pieces;
    const int count = pieces.Parse(text.GetString(), -1, ",", 0, 0, 1, 1, 1, 0);
    for (int i = 0; i < count; ++i) {
        Cy_IPPtr entry = MakeAddress(pieces.GetAt(i));
        if (entry)
            (void)list->Add(Cy_ObjectPtr(entry.Get()));
    }
    return list;
}

Cy_IP* Cy_IPArrayObject::PickNextAddress()
{
    const int32_t count = GetCount();
    int32_t untried = 0;
    for (int32_t i = 0; i < count; ++i)
        if (const Cy_IP* entry = GetAddressAt(i); entry && !entry->tried)
            ++untried;
    if (untried == 0)
        return nullptr;
    // Draws until an untried entry comes up; one exists, so the loop ends.
    for (;;) {
        const int32_t index = count > 1 ? cy_random(0, count - 1) : 0;
        Cy_IP* entry = GetAddressAt(index);
        if (entry && !entry->tried) {
            entry->tried = 1;
            return entry;
        }
    }
}

void Cy_IPArrayObject::ClearTriedMarks()
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Cy_IP* entry = GetAddressAt(i))
            entry->tried = 0;
}
