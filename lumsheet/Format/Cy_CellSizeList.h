// The column widths or row heights of a grid format: an ordered list of
// size entries grouped by band, with the sums and counts the grid's
// geometry, scrolling and hit testing read, and the conversions between
// pixel distances and entry indices.
//
// The list keeps one invariant: after every change of entries (Set,
// Insert, Delete, Clear, Load, Reset) ResetSizeInfo has run, so that
//   1. the entries form one run per band: leading (head rows or left
//      columns), then body, then trailing (summary rows or right columns);
//      with summaryFirst the trailing run comes right after the leading one
//      and scrolls with it;
//   2. each entry's offset is the sum of the sizes before it and its
//      offset2 the sum of its own size and those after it;
//   3. the derived fields below describe that order. Sums are kept in 64
//      bits and read clamped to 32.
// An unset band counts as body and an unset fix as fixed.
#pragma once

#include "lumsheet/Format/Cy_CellSize.h"

#include <cstdint>
#include <vector>

class Cy_Component;

class Cy_CellSizeList : public Cy_PropertyValue_Interface {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // The kinds of list, which decide the entries it makes.
    enum : int32_t { kRows = 1, kCols = 2 };

    Cy_CellSizeList();
    ~Cy_CellSizeList() override;
    const char* GetTypeName() const override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    virtual int32_t Init(Cy_Component* owner, int32_t summaryFirst, int32_t kind, const Cy_XString& listName,
                         const Cy_XString& itemName, const Cy_XString& text);
    virtual void Init(Cy_Component* owner, int32_t summaryFirst, int32_t kind, const Cy_XString& listName,
                      const Cy_XString& itemName);
    virtual int32_t Init(int32_t kind, const Cy_XString& listName, const Cy_XString& itemName,
                         const Cy_XString& text);
    virtual void Init(int32_t kind, const Cy_XString& listName, const Cy_XString& itemName);
    virtual void Init(int32_t kind);
    void SetDefault() override;
    int ChkDefault() const override;
    // A null node gives -1; otherwise one entry per child element, whatever
    // its name; 0.
    virtual int32_t Load(Cy_XmlNode& node);
    int32_t Load(const Cy_XString& text) override;
    // "  <List>\n", each entry's text, "  </List>\n"; nothing when empty.
    int32_t Save(Cy_XString& out) const override;
    // The same with other element names (the tools' copies).
    int32_t Save(Cy_XString& out, const Cy_XString& listName, const Cy_XString& itemName) const;

    virtual Cy_CellSize* Get(int index) const;
    virtual int32_t Set(int index, Cy_CellSize* entry);
    // A new entry of the list's kind at the end, before any recomputing;
    // none for a kind without entries.
    virtual Cy_CellSize* Append();
    virtual int32_t Append(Cy_CellSize* entry);
    virtual int32_t Append(const Cy_CellSizeList& list);
    virtual int32_t Insert(int index, Cy_CellSize* entry);
    virtual int32_t Insert(int index, const Cy_CellSizeList& list);
    virtual int32_t Delete(int index, Cy_CellSizeList& list);
    virtual int32_t Delete(int index);
    virtual int32_t Move(int from, int to);
    virtual int32_t Clear();
    virtual int Count() const { return static_cast<int>(m_entries.size()); }
    virtual int CountBody() const { return Count() - m_trailCount - m_leadCount; }
    virtual int CountLeft() const { return m_leadCount; }
    virtual int CountRight() const { return m_trailCount; }
    virtual int CountHead() const { return m_leadCount; }
    virtual int CountSumm() const { return m_trailCount; }
    virtual int GetScrollLT() const;
    virtual int GetScrollRB() const;
    virtual int32_t CopyToSize(int index, Cy_CellSizeList& list) const;
    virtual int32_t SetSize(int index, int32_t size);
    virtual int32_t SetOffsetSize(int index, int32_t position);
    virtual int32_t SetOffsetSize2(int index, int32_t distance);
    using Cy_PropertyValue_Interface::GetSize;
    virtual int32_t GetSize(int index) const;
    virtual int32_t GetOffset(int index) const;
    virtual int32_t GetOffset2(int index) const;
    virtual int32_t GetSizeOffset(int index) const;
    virtual void SetEffectSize(int index, int32_t delta);
    virtual int32_t GetEffectSize(int index) const;
    virtual void ReSetEffectSize();

    // Rows from band row counts: leading rows fixed head, body rows unfixed,
    // trailing rows fixed summary. The last argument is not read.
    void MakeSize(int leadCount, int bodyCount, int trailCount, int32_t leadSize, int32_t bodySize,
                  int32_t trailSize, int32_t unused);
    int32_t CalcSize(int start, int count) const;
    int32_t CalcSizeBody(int start, int count) const;
    int32_t CalcSizeUnFixLT(int start, int count) const;
    int32_t CalcSizeUnFixRB(int start, int count) const;
    int CalcBound(int32_t distance, int start) const;
    int CalcBoundBody(int32_t distance, int start) const;
    int CalcBoundLT(int32_t distance, int start) const;
    int CalcBoundRB(int32_t distance, int start) const;
    void ArrangeSize();
    void ResetSizeInfo();
    void Reset(Cy_Component* owner, int32_t summaryFirst);

    int32_t get_size(Cy_Variant& out) const;
    int32_t set_size(const Cy_Variant& value);

    // The derived fields (see the top).
    Cy_Component* GetOwner() const { return m_owner; }
    int32_t GetKind() const { return m_kind; }
    int32_t GetSummaryFirst() const { return m_summaryFirst; }
    int32_t GetTotalSize() const { return Clamp(m_totalSize); }
    int32_t GetLeadSize() const { return Clamp(m_leadSize); }
    int32_t GetTrailSize() const { return Clamp(m_trailSize); }
    int32_t GetBodySize() const { return Clamp(m_bodySize); }
    int GetFirstLead() const { return m_firstLead; }
    int GetFirstTrail() const { return m_firstTrail; }
    int GetFixedLeadCount() const { return m_fixedLeadCount; }
    int32_t GetFixedLeadSize() const { return Clamp(m_fixedLeadSize); }
    int GetFixedTrailCount() const { return m_fixedTrailCount; }
    int32_t GetFixedTrailSize() const { return Clamp(m_fixedTrailSize); }
    int GetLastFixedLead() const { return m_fixedLeadCount - 1; }
    int GetFirstFixedTrail() const;
    int GetUnfixedLeadCount() const { return m_unfixedLeadCount; }
    int32_t GetUnfixedLeadSize() const { return Clamp(m_unfixedLeadSize); }
    int GetUnfixedTrailCount() const { return m_unfixedTrailCount; }
    int32_t GetUnfixedTrailSize() const { return Clamp(m_unfixedTrailSize); }
    // The first unfixed leading entry and the last unfixed trailing entry.
    int GetUnfixedLeadIndex() const { return m_unfixedLeadIndex; }
    int GetUnfixedTrailIndex() const { return m_unfixedTrailIndex; }
    int GetLeadAreaCount() const { return m_fixedLeadCount + m_unfixedLeadCount; }
    int32_t GetLeadAreaSize() const { return Clamp(m_fixedLeadSize + m_unfixedLeadSize); }
    int GetTrailAreaCount() const { return m_fixedTrailCount + m_unfixedTrailCount; }
    int32_t GetTrailAreaSize() const { return Clamp(m_fixedTrailSize + m_unfixedTrailSize); }
    int GetFirstScroll() const { return m_firstScroll; }
    int GetLastScroll() const { return m_lastScroll; }
    int GetScrollCount() const { return m_scrollCount; }
    int32_t GetLeadEffect() const { return Clamp(m_leadEffect); }
    int32_t GetBodyEffect() const { return Clamp(m_bodyEffect); }
    int32_t GetTrailEffect() const { return Clamp(m_trailEffect); }

    static int32_t Clamp(int64_t value);
    // A copy of the entry as its text reads back (Cy_CellSize::LoadSaved),
    // of this list's kind; null when memory runs out.
    Cy_ObjectPtrT<Cy_CellSize> CopyOf(const Cy_CellSize& entry) const;
    // Each entry from first on made what a load of its saved text leaves
    // (Cy_CellSize::LoadSaved), the sizes worked out again once: false,
    // changing nothing, when one is at its defaults (it saves as nothing,
    // and a load of the text would go without it).
    bool ReadBackFrom(int first);

private:
    Cy_CellSize* NewEntry() const;
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    int64_t SumRange(int first, int end, int count) const;
    int BoundIn(int64_t distance, int first, int end) const;
    void AddEffect(int index, int64_t delta);
    void ZeroSizeInfo();
    void ForwardPass(int h, bool& bodySeen);
    void BackwardPass(int h, bool bodySeen, bool& leadSeen);

    Cy_Component* m_owner = nullptr;
    int32_t m_kind = 0;
    Cy_XString m_listName;
    Cy_XString m_itemName;
    std::vector<Cy_ObjectPtrT<Cy_CellSize>> m_entries;
    int32_t m_summaryFirst = 0;
    int64_t m_totalSize = 0;
    int m_leadCount = 0;
    int64_t m_leadSize = 0;
    int m_trailCount = 0;
    int64_t m_trailSize = 0;
    int m_firstLead = -1;
    int m_firstTrail = -1;
    int m_fixedLeadCount = 0;
    int64_t m_fixedLeadSize = 0;
    int m_fixedTrailCount = 0;
    int64_t m_fixedTrailSize = 0;
    int m_unfixedLeadCount = 0;
    int64_t m_unfixedLeadSize = 0;
    int m_unfixedTrailCount = 0;
    int64_t m_unfixedTrailSize = 0;
    int m_unfixedLeadIndex = -1;
    int m_unfixedTrailIndex = -1;
    int64_t m_bodySize = 0;
    int m_firstScroll = -1;
    int m_lastScroll = -1;
    int m_scrollCount = 0;
    int64_t m_leadEffect = 0;
    int64_t m_bodyEffect = 0;
    int64_t m_trailEffect = 0;
};
