// The size list: its entries, its derived fields and its conversions
// (Cy_CellSizeList.h).
#include "lumsheet/Format/Cy_CellSizeList.h"

#include "lumsheet/Class/Cy_GridRows.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include <algorithm>
#include <limits>

// Fills a list of shared size entries from XML text, from band counts or by single edits, and
// answers pixel and index questions from sums worked out beforehand. Load and MakeSize add blank
// entries through Append(), fill them and call ResetSizeInfo once; Set, Insert and Delete call it
// on each use. That call regroups entries by band, so an index held across a change may name
// another entry afterwards. The offset, CalcSize and CalcBound methods only read what it left
// behind. Effect sizes are a separate layer on top of the sizes, with their own three totals.
CY_IMPLEMENT_TYPE(Cy_CellSizeList, Cy_PropertyValue_Interface, "CellSizeList")

namespace {

constexpr _MAP_OBJPROP_INFO kListRows[] = {
    CyGridPropRow<&Cy_CellSizeList::get_size, &Cy_CellSizeList::set_size>("size", 0, 0, "", &g_Unit_Size, "0",
                                                                          "Size Property", 3, 1),
};

// The most rows MakeSize builds from band counts; more is refused whole.
constexpr int64_t kMaxMadeRows = int64_t(1) << 20;

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CellSizeList, Cy_Object, kListRows, {})

Cy_CellSizeList::Cy_CellSizeList() { ResetSizeInfo(); }
Cy_CellSizeList::~Cy_CellSizeList() = default;
const char* Cy_CellSizeList::GetTypeName() const { return _TypeName(); }

// Saturates instead of wrapping: a 64-bit sum of 3000000000 comes out as 2147483647, so an
// oversized list never yields a negative total.
int32_t Cy_CellSizeList::Clamp(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// --- set-up ---------------------------------------------------------------------------

int32_t Cy_CellSizeList::Init(Cy_Component* owner, int32_t summaryFirst, int32_t kind, const Cy_XString& listName,
                              const Cy_XString& itemName, const Cy_XString& text)
{
    Init(owner, summaryFirst, kind, listName, itemName);
    return Load(text);
}

// Stores the settings only. Entries already in the list stay, and nothing is recomputed, although
// summaryFirst decides the band order; the overloads with text get that from the Load that
// follows, other callers can use Reset.
void Cy_CellSizeList::Init(Cy_Component* owner, int32_t summaryFirst, int32_t kind, const Cy_XString& listName,
                           const Cy_XString& itemName)
{
    m_owner = owner;
    m_summaryFirst = summaryFirst;
    m_kind = kind;
    m_listName = listName;
    m_itemName = itemName;
}

int32_t Cy_CellSizeList::Init(int32_t kind, const Cy_XString& listName, const Cy_XString& itemName,
                              const Cy_XString& text)
{
    Init(kind, listName, itemName);
    return Load(text);
}

void Cy_CellSizeList::Init(int32_t kind, const Cy_XString& listName, const Cy_XString& itemName)
{
    Init(nullptr, 0, kind, listName, itemName);
}

// Unlike the overloads that take names, this one also drops the entries, and it leaves the list
// and item names as they were.
void Cy_CellSizeList::Init(int32_t kind)
{
    m_owner = nullptr;
    m_summaryFirst = 0;
    m_kind = kind;
    SetDefault();
}

void Cy_CellSizeList::SetDefault()
{
    m_entries.clear();
    ResetSizeInfo();
}

int Cy_CellSizeList::ChkDefault() const { return m_entries.empty(); }

int32_t Cy_CellSizeList::Clear()
{
    SetDefault();
    return 1;
}

// The recomputation is needed because a changed summaryFirst moves the trailing run to the other
// side of the body, which alters offsets and area counts.
void Cy_CellSizeList::Reset(Cy_Component* owner, int32_t summaryFirst)
{
    m_owner = owner;
    m_summaryFirst = summaryFirst;
    ResetSizeInfo();
}

// --- the XML form ---------------------------------------------------------------------

int32_t Cy_CellSizeList::Load(Cy_XmlNode& node)
{
    // Tested before the clear, so a null node leaves the present entries untouched.
    if (node.IsNull())
        return -1;
    m_entries.clear();
    for (_xmlNode* element = node.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        Cy_XmlNode child(element);
        // Append gives null when the kind is neither rows nor columns; the elements are then
        // skipped and the list ends up empty, still with result 0.
        if (Cy_CellSize* entry = Append())
            entry->Load(child);
    }
    // Must wait until the entries are filled, since their bands, fixes and sizes decide the order
    // and the sums.
    ResetSizeInfo();
    return 0;
}

int32_t Cy_CellSizeList::Load(const Cy_XString& text)
{
    if (text.IsEmpty()) {
        SetDefault();
        return 0;
    }
    return CyGridLoadText(text, [this](Cy_XmlNode& node) { return Load(node); });
}

int32_t Cy_CellSizeList::Save(Cy_XString& out) const { return Save(out, m_listName, m_itemName); }

int32_t Cy_CellSizeList::Save(Cy_XString& out, const Cy_XString& listName, const Cy_XString& itemName) const
{
    // The caller's text is replaced, not extended. An empty list leaves it empty, which Load(text)
    // reads as an empty list again.
    out = Cy_XString();
    if (m_entries.empty())
        return 0;
    out += "  <";
    out += listName;
    out += ">\n";
    for (const auto& entry : m_entries)
        entry->AppendSaved(out, itemName);
    out += "  </";
    out += listName;
    out += ">\n";
    return 0;
}

// --- entries --------------------------------------------------------------------------

Cy_CellSize* Cy_CellSizeList::NewEntry() const
{
    if (m_kind == kRows)
        return new Cy_CellSizeRow();
    if (m_kind == kCols)
        return new Cy_CellSizeCol();
    return nullptr;
}

Cy_CellSize* Cy_CellSizeList::Get(int index) const { return InRange(index) ? m_entries[size_t(index)].Get() : nullptr; }

// The recomputation runs even when nothing is replaced. SetSize relies on this: it changes an
// entry in place and passes the same entry back to refresh the sums.
int32_t Cy_CellSizeList::Set(int index, Cy_CellSize* entry)
{
    if (InRange(index) && entry)
        m_entries[size_t(index)] = entry;
    ResetSizeInfo();
    return 0;
}

// The list holds the new entry, and the caller gets a plain pointer to fill it through. Offsets
// and counts are stale until the caller runs ResetSizeInfo.
Cy_CellSize* Cy_CellSizeList::Append()
{
    Cy_ObjectPtrT<Cy_CellSize> entry(NewEntry());
    if (!entry.Get())
        return nullptr;
    m_entries.push_back(entry);
    return entry.Get();
}

int32_t Cy_CellSizeList::Append(Cy_CellSize* entry) { return Insert(Count(), entry); }
int32_t Cy_CellSizeList::Append(const Cy_CellSizeList& list) { return Insert(Count(), list); }

int32_t Cy_CellSizeList::Insert(int index, Cy_CellSize* entry)
{
    if (!entry)
        return -1;
    // An index out of range is moved to the nearest end, not refused. The value returned is this
    // position, taken before ResetSizeInfo may move the entry into its band's run.
    index = std::clamp(index, 0, Count());
    // The offsets follow from the recomputation below.
    m_entries.insert(m_entries.begin() + index, Cy_ObjectPtrT<Cy_CellSize>(entry));
    ResetSizeInfo();
    return index;
}

int32_t Cy_CellSizeList::Delete(int index)
{
    if (!InRange(index))
        return -1;
    m_entries.erase(m_entries.begin() + index);
    ResetSizeInfo();
    return 1;
}

// The copy's type follows this list's kind, not the type of the source entry. A list whose kind is
// neither rows nor columns gives null, so callers test the result.
Cy_ObjectPtrT<Cy_CellSize> Cy_CellSizeList::CopyOf(const Cy_CellSize& entry) const
{
    Cy_ObjectPtrT<Cy_CellSize> copy(NewEntry());
    if (copy.Get())
        copy->LoadSaved(entry);
    return copy;
}

bool Cy_CellSizeList::ReadBackFrom(int first)
{
    // The whole range is checked before the first entry is altered; this is what lets a false
    // result leave the list unchanged.
    first = std::max(first, 0);
    for (int i = first; i < Count(); ++i)
        if (Get(i)->ChkDefault())
            return false;
    bool changed = false;
    for (int i = first; i < Count(); ++i)
        if (Cy_CellSize* entry = Get(i); !entry->ReadsBackAsItIs() && entry->LoadSaved(*entry))
            changed = true;
    if (changed)
        ResetSizeInfo();
    return true;
}

// Copies are made before any is inserted, so a list may take its own
// entries.
int32_t Cy_CellSizeList::Insert(int index, const Cy_CellSizeList& list)
{
    std::vector<Cy_ObjectPtrT<Cy_CellSize>> copies;
    for (int i = 0; i < list.Count(); ++i) {
        copies.push_back(CopyOf(*list.Get(i)));
        if (!copies.back().Get())
            return -1;
    }
    for (size_t i = 0; i < copies.size(); ++i)
        if (Insert(index + int(i), copies[i].Get()) < 0)
            return -1;
    return 0;
}

int32_t Cy_CellSizeList::CopyToSize(int index, Cy_CellSizeList& list) const
{
    std::vector<Cy_ObjectPtrT<Cy_CellSize>> copies;
    for (int i = 0; i < Count(); ++i) {
        // The target list makes the copies, so they get its kind, and a target that cannot make
        // entries is left as it was.
        copies.push_back(list.CopyOf(*Get(i)));
        if (!copies.back().Get())
            return -1;
    }
    for (size_t i = 0; i < copies.size(); ++i)
        if (list.Insert(index + int(i), copies[i].Get()) < 0)
            return -1;
    return list.Count();
}

int32_t Cy_CellSizeList::Delete(int index, Cy_CellSizeList& list)
{
    if (!InRange(index))
        return -1;
    // Copy first, remove last: if the other list cannot take the entry, it stays here.
    Cy_ObjectPtrT<Cy_CellSize> copy = list.CopyOf(*Get(index));
    if (!copy.Get() || list.Append(copy.Get()) < 0)
        return -1;
    Delete(index);
    return 0;
}

int32_t Cy_CellSizeList::Move(int from, int to)
{
    if (from == to || !InRange(from))
        return -1;
    Cy_ObjectPtrT<Cy_CellSize> copy = CopyOf(*Get(from));
    // The copy goes in before the old entry comes out, so the indices shift by one. Where the band
    // order stays put, moving 3 to 1 inserts at 1 and deletes the old entry at 4; moving 1 to 3
    // inserts at 4 and deletes 1, which brings the copy to 3.
    if (!copy.Get() || Insert(from >= to ? to : to + 1, copy.Get()) < 0)
        return -1;
    return Delete(from >= to ? from + 1 : from) < 0 ? -1 : to;
}

// --- sizes and offsets ----------------------------------------------------------------

int32_t Cy_CellSizeList::GetSize(int index) const { return InRange(index) ? Get(index)->GetSize() : 0; }
int32_t Cy_CellSizeList::GetOffset(int index) const { return InRange(index) ? Get(index)->GetOffset() : 0; }
int32_t Cy_CellSizeList::GetOffset2(int index) const { return InRange(index) ? Get(index)->GetOffset2() : 0; }
int32_t Cy_CellSizeList::GetEffectSize(int index) const { return InRange(index) ? Get(index)->GetEffect() : 0; }

int32_t Cy_CellSizeList::GetSizeOffset(int index) const
{
    return InRange(index) ? Clamp(int64_t(Get(index)->GetOffset()) + Get(index)->GetSize()) : 0;
}

int32_t Cy_CellSizeList::SetSize(int index, int32_t size)
{
    Cy_CellSize* entry = Get(index);
    if (!entry)
        return -1;
    entry->SetSize(size);
    Set(index, entry);
    return entry->GetSize();
}

// Drags the entry's far edge to a position counted from the list's start. With offset 30, position
// 50 gives size 20, and position 10 gives 0.
int32_t Cy_CellSizeList::SetOffsetSize(int index, int32_t position)
{
    const Cy_CellSize* entry = Get(index);
    return entry ? SetSize(index, Clamp(std::max<int64_t>(0, int64_t(position) - entry->GetOffset()))) : -1;
}

int32_t Cy_CellSizeList::SetOffsetSize2(int index, int32_t distance)
{
    const Cy_CellSize* entry = Get(index);
    if (!entry)
        return -1;
    // Offset2 covers this entry and all after it, so this is the distance from the list's end less
    // the later sizes. With size 20 and offset2 70, distance 80 gives 30.
    const int64_t size = int64_t(entry->GetSize()) + distance - entry->GetOffset2();
    return SetSize(index, Clamp(std::max<int64_t>(0, size)));
}

// Fixed trailing entries close the list, so counting back from the end finds the first. With none,
// as is the case under summaryFirst, the result is Count().
int Cy_CellSizeList::GetFirstFixedTrail() const { return std::max(0, Count() - m_fixedTrailCount); }

int Cy_CellSizeList::GetScrollLT() const
{
    if (!m_summaryFirst)
        return m_unfixedLeadCount > 0 ? -1 : 0;
    // Without body entries m_firstScroll is -1, so this also answers 0 for such a list.
    if (m_unfixedLeadCount <= 0 || m_unfixedLeadIndex >= m_firstScroll)
        return 0;
    // With summaryFirst, -2 means the unfixed part starts among the leading entries and trailing
    // ones follow in the same area; -1 means only one of the two bands is involved.
    if (m_unfixedLeadIndex < m_leadCount)
        return m_trailCount <= 0 ? -1 : -2;
    return -1;
}

int Cy_CellSizeList::GetScrollRB() const { return !m_summaryFirst && m_unfixedTrailCount > 0 ? 1 : 0; }

// --- effect sizes ---------------------------------------------------------------------

void Cy_CellSizeList::AddEffect(int index, int64_t delta)
{
    // The order of the tests matters. With summaryFirst the lead area also spans the trailing run:
    // 2 leading and 1 trailing entries make it 3 long, so index 2 counts as trailing before the
    // body is tried.
    if (index < m_leadCount)
        m_leadEffect += delta;
    else if (m_trailCount > 0 && index < GetLeadAreaCount())
        m_trailEffect += delta;
    else if (m_scrollCount > 0 && index <= m_lastScroll)
        m_bodyEffect += delta;
    else if (m_trailCount > 0 && index >= m_firstTrail)
        m_trailEffect += delta;
}

void Cy_CellSizeList::SetEffectSize(int index, int32_t delta)
{
    Cy_CellSize* entry = Get(index);
    if (!entry)
        return;
    const int64_t effect = entry->GetEffect();
    const int64_t size = entry->GetSize();
    int64_t applied = delta;
    if (effect + size + delta < 0) {
        // The entry cannot shrink below nothing: the effect takes it to 0.
        entry->SetEffect(Clamp(-size));
        // Only the part that took hold goes into the band total. With size 20, effect -5 and delta
        // -30, the effect becomes -20 and the total changes by -15.
        applied = effect + size > 0 ? -(effect + size) : 0;
    } else {
        entry->SetEffect(Clamp(effect + delta));
    }
    AddEffect(index, applied);
}

void Cy_CellSizeList::ReSetEffectSize()
{
    // ResetSizeInfo sets these totals to 0 without adding the entries' effects again, so after a
    // change of entries they agree with the entries only once this has run.
    m_leadEffect = m_bodyEffect = m_trailEffect = 0;
    for (int i = 0; i < Count(); ++i)
        AddEffect(i, Get(i)->GetEffect());
}

// --- sums and bounds ------------------------------------------------------------------

int64_t Cy_CellSizeList::SumRange(int first, int end, int count) const
{
    int64_t sum = 0;
    end = std::min(end, Count());
    // A negative first starts at 0 without using up count: first -2 with count 3 sums entries 0, 1
    // and 2.
    for (int i = std::max(first, 0); i < end && count > 0; ++i, --count)
        sum += Get(i)->GetSize();
    return sum;
}

int32_t Cy_CellSizeList::CalcSize(int start, int count) const
{
    if (count < 0)
        count = Count();
    return Clamp(SumRange(start, Count(), count));
}

int32_t Cy_CellSizeList::CalcSizeBody(int start, int count) const
{
    if (m_scrollCount < 1 || m_bodySize < 1)
        return 0;
    if (count < 0)
        count = CountBody();
    // Start counts from the first body entry, and the end bound keeps a large count from running
    // into trailing entries.
    return Clamp(SumRange(m_firstScroll + start, m_firstScroll + m_scrollCount, count));
}

int32_t Cy_CellSizeList::CalcSizeUnFixLT(int start, int count) const
{
    if (m_unfixedLeadCount <= 0 || m_unfixedLeadSize <= 0)
        return 0;
    if (count < 0)
        count = std::max(0, m_unfixedLeadCount - start);
    return Clamp(SumRange(m_unfixedLeadIndex + start, m_unfixedLeadIndex + m_unfixedLeadCount, count));
}

int32_t Cy_CellSizeList::CalcSizeUnFixRB(int start, int count) const
{
    if (m_unfixedTrailCount <= 0 || m_unfixedTrailSize <= 0)
        return 0;
    if (count < 0)
        count = std::max(0, m_unfixedTrailCount - start);
    const int first = m_unfixedTrailIndex - m_unfixedTrailCount - start + 1;
    return Clamp(SumRange(first, m_unfixedTrailIndex + 1, count));
}

int Cy_CellSizeList::BoundIn(int64_t distance, int first, int end) const
{
    int64_t sum = 0;
    end = std::min(end, Count());
    for (int i = std::max(first, 0); i < end; ++i) {
        sum += Get(i)->GetSize();
        // Strictly greater, so a distance on a border belongs to the next entry: with sizes 10, 20
        // and 30, distance 10 gives index 1.
        if (sum > distance)
            return i;
    }
    return end;
}

int Cy_CellSizeList::CalcBound(int32_t distance, int start) const
{
    if (m_entries.empty() || distance < 1)
        return -1;
    if (distance >= m_totalSize)
        return Count() - 1;
    return BoundIn(distance, start, Count());
}

int Cy_CellSizeList::CalcBoundBody(int32_t distance, int start) const
{
    if (m_scrollCount < 1 || distance <= 0)
        return -1;
    if (distance >= m_bodySize)
        return m_scrollCount - 1;
    // The answer counts from the first body entry. With the body at index 2 and sizes 10 and 20,
    // distance 15 stops at entry 3 and returns 1.
    return BoundIn(distance, m_firstScroll + start, m_lastScroll + 1) - m_firstScroll;
}

int Cy_CellSizeList::CalcBoundLT(int32_t distance, int start) const
{
    if (m_leadCount <= 0 || distance <= 0)
        return -1;
    if (distance >= m_leadSize)
        return m_leadCount - 1;
    return BoundIn(distance, m_firstLead + start, m_firstLead + m_leadCount) - m_firstLead;
}

int Cy_CellSizeList::CalcBoundRB(int32_t distance, int start) const
{
    if (m_trailCount <= 0 || distance <= 0)
        return -1;
    if (distance >= m_trailSize)
        return m_trailCount - 1;
    return BoundIn(distance, m_firstTrail + start, m_firstTrail + m_trailCount) - m_firstTrail;
}

// --- building rows from band counts ---------------------------------------------------

void Cy_CellSizeList::MakeSize(int leadCount, int bodyCount, int trailCount, int32_t leadSize, int32_t bodySize,
                               int32_t trailSize, int32_t)
{
    SetDefault();
    // Added in 64 bits so that large counts cannot overflow before the limit is tested. A refused
    // request leaves the list empty, as the old entries are already gone.
    const int64_t total = int64_t(std::max(leadCount, 0)) + std::max(bodyCount, 0) + std::max(trailCount, 0);
    if (total > kMaxMadeRows)
        return;
    for (int64_t i = 0; i < total; ++i) {
        Cy_CellSize* entry = Append();
        if (!entry)
            break;
        const bool lead = i < leadCount;
        const bool body = !lead && i < int64_t(leadCount) + bodyCount;
        // Counts 1, 2 and 1 make entry 0 a head row, 1 and 2 body rows and 3 a summary row. With
        // summaryFirst, the final ResetSizeInfo then moves the summary row to index 1.
        entry->SetSize(lead ? leadSize : body ? bodySize : trailSize);
        entry->SetFix(body ? 0 : 1);
        entry->SetBand(lead ? -1 : body ? 0 : -2);
    }
    ResetSizeInfo();
}
