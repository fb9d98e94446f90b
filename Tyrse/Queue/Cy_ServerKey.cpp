// The server-key registry: one entry per message type, each holding its key
// text and the keys split from it.
//
// Adding and removing test membership against the entry's keys as they
// were when the call began (the array is split again only at the end), so
// a key named twice in one call is added twice. The texts these calls
// answer go straight into "ADDF" and "DELF" frames, whose writer splits
// them again: a key that holds a comma or a quote is written quoted, so it
// comes back as the one key it was.
#include "Tyrse/Queue/Cy_ServerKey.h"

#include "lumbase/text/Cy_Buffer.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"

CY_IMPLEMENT_TYPE(Cy_ServerKey, Cy_Object, "ServerKey")
CY_IMPLEMENT_TYPE(Cy_ServerKeyArrayObject, Cy_ObjectArrayObject, "ServerKeyArray")

namespace {

// Appends key and a comma to list, quoting a key the splitter would cut.
void AppendKey(Cy_XString& list, const Cy_XString& key)
{
    const bool cut = key.Find(u',') >= 0 || key.Find(u'"') >= 0 || key.Find(u'\'') >= 0;
    if (!cut) {
        list += key;
    } else {
        const char* quote = key.Find(u'"') >= 0 ? "'" : "\"";
        list += quote;
        list += key;
        list += quote;
    }
    list += ",";
}

void DropLastComma(Cy_XString& list)
{
    if (!list.IsEmpty())
        list = list.Left(list.GetLength() - 1);
}

const Cy_XString& KeyAt(const Cy_ServerKey& entry, int index)
{
    return entry.keys ? entry.keys->GetAt(index) : Cy_XString::_CyNullString;
}

int KeyCount(const Cy_ServerKey& entry)
{
    return entry.keys ? entry.keys->GetCount() : 0;
}

}  // namespace

void Cy_ServerKey::ParseKeys()
{
    if (keyText.IsEmpty()) {
        keys.Release();
        return;
    }
    Cy_ObjectPtrT<Cy_XStrArrayObject> split(new Cy_XStrArrayObject);
    if (split)
        SplitPushKeys(keyText, *split);
    keys = split;
}

int32_t Cy_ServerKey::FindKey(const Cy_XString& key) const
{
    const int n = KeyCount(*this);
    for (int k = 0; k < n; ++k)
        if (KeyAt(*this, k).CompareNoCase(key.GetString()) == 0)
            return k;
    return -1;
}

int32_t Cy_ServerKey::BuildFrame(Cy_Buffer& out) const
{
    return BuildServerKeyFrame(out, type, keys.Get());
}

Cy_ServerKey* Cy_ServerKeyArrayObject::GetKeyAt(int32_t index) const
{
    return static_cast<Cy_ServerKey*>(GetObjectAt(index));
}

int32_t Cy_ServerKeyArrayObject::FindType(const Cy_XString& type) const
{
    const int n = GetCount();
    for (int k = 0; k < n; ++k) {
        const Cy_ServerKey* entry = GetKeyAt(k);
        if (entry && entry->type == type)
            return k;
    }
    return -1;
}

int32_t AddServerKey(Cy_ServerKeyArrayObject& registry, Cy_ServerKey* key, Cy_XString& added)
{
    added = Cy_XString();
    if (!key)
        return 0;
    Cy_XString list;
    const int at = registry.FindType(key->type);
    if (at < 0) {
        if (registry.Add(Cy_ObjectPtr(key)) < 0)
            return 0;  // out of memory: nothing registered, nothing to send
        for (int k = 0; k < KeyCount(*key); ++k)
            AppendKey(list, KeyAt(*key, k));
    } else {
        Cy_ServerKey* entry = registry.GetKeyAt(at);
        for (int k = 0; k < KeyCount(*key); ++k)
            if (entry->FindKey(KeyAt(*key, k)) < 0)
                AppendKey(list, KeyAt(*key, k));
        if (!list.IsEmpty()) {
            Cy_XString joined = list;
            DropLastComma(joined);
            entry->keyText = entry->keyText.IsEmpty() ? joined : entry->keyText + "," + joined;
            entry->ParseKeys();
        }
    }
    DropLastComma(list);
    added = list;
    return 0;
}

int32_t RemoveServerKey(Cy_ServerKeyArrayObject& registry, const Cy_ServerKey* key, Cy_XString& removed)
{
    removed = Cy_XString();
    if (!key)
        return 0;
    const int at = registry.FindType(key->type);
    if (at < 0)
        return 0;
    Cy_ServerKeyPtr entry(registry.GetKeyAt(at));

    // Which of the entry's keys go; the entry's array stays as it was
    // until the end, so every lookup sees the keys of the call's start.
    const int held = KeyCount(*entry);
    Cy_ArrayT<int> gone;
    if (!gone.SetSize(held))
        return 0;
    for (int k = 0; k < held; ++k)
        gone.ElementAt(k) = 0;
    Cy_XString list;
    for (int k = KeyCount(*key) - 1; k >= 0; --k) {
        const int found = entry->FindKey(KeyAt(*key, k));
        if (found < 0)
            continue;
        gone.ElementAt(found) = 1;
        AppendKey(list, KeyAt(*key, k));
    }
    if (list.IsEmpty())
        return 0;

    Cy_XString kept;
    for (int k = 0; k < held; ++k)
        if (!gone.GetAt(k))
            AppendKey(kept, KeyAt(*entry, k));
    DropLastComma(kept);
    entry->keyText = kept;
    if (kept.IsEmpty())
        registry.RemoveAt(at);
    else
        entry->ParseKeys();
    DropLastComma(list);
    removed = list;
    return 0;
}

Cy_ServerKeyArrayObjectPtr CopyServerKeys(const Cy_ServerKeyArrayObject& registry)
{
    Cy_ServerKeyArrayObjectPtr copy(new Cy_ServerKeyArrayObject);
    if (!copy)
        return copy;
    for (int32_t index = 0; index < registry.GetCount(); ++index) {
        const Cy_ServerKey* entry = registry.GetKeyAt(index);
        Cy_ServerKeyPtr key(entry ? new Cy_ServerKey : nullptr);
        if (!key)
            continue;
        key->type = entry->type;
        key->keyText = entry->keyText;
        key->ParseKeys();
        (void)copy->Add(Cy_ObjectPtr(key.Get()));
    }
    return copy;
}
