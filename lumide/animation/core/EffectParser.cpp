// Splitting and joining whole effect texts.
#include "lumide/animation/core/EffectParser.h"

#include "lumide/animation/core/EffectSplit.h"

#include <new>

using namespace lumide::animation;

CQdEffectParser::CQdEffectParser() = default;

CQdEffectParser::~CQdEffectParser()
{
    RemoveAll();
}

int CQdEffectParser::Parse(const Cy_XString& text)
{
    for (Cy_XString piece : SplitEffectText(text, "|")) {
        // White space around an item belongs to the separator, not to the
        // item's text; a blank item keeps no text and composes to nothing.
        piece.Trim();
        auto item = std::make_unique<CQdEffectItem>();
        item->Parse(piece);
        m_items.push_back(std::move(item));
    }
    return GetCount();
}

void CQdEffectParser::Compose(Cy_XString& out) const
{
    out = Cy_XString();
    for (const auto& item : m_items) {
        Cy_XString text;
        item->Compose(text);
        if (text.IsEmpty())
            continue;
        if (!out.IsEmpty())
            out += " | ";
        out += text;
    }
}

int CQdEffectParser::AddItem(const CQdEffectItem* item)
{
    if (!item)
        return -1;
    std::unique_ptr<CQdEffectItem> copy(new (std::nothrow) CQdEffectItem);
    if (!copy)
        return -1;
    copy->CopyFrom(*item);
    m_items.push_back(std::move(copy));
    return GetCount() - 1;
}

int CQdEffectParser::RemoveAll()
{
    const int count = GetCount();
    while (!m_items.empty())
        m_items.pop_back();
    return count;
}

CQdEffectItem* CQdEffectParser::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[size_t(index)].get() : nullptr;
}

bool CQdEffectParser::ReadsBackAsItself(const CQdEffectItem& item)
{
    // A failed item composes to its source text, which lost its quotes at
    // the split: it too must read back as one failed item of that text.
    Cy_XString text;
    item.Compose(text);
    if (text.IsEmpty())
        return true;
    // Read back as the effect editor's caller will: as a whole text, so a
    // "|" in a value shows as a second item.
    CQdEffectParser again;
    if (again.Parse(text) != 1)
        return false;
    // Attributes the kind does not write back are dropped by any compose;
    // what counts is that the text reads back to the same kind and the
    // same text.
    const CQdEffectItem& back = *again.GetAt(0);
    if (back.GetKind() != item.GetKind())
        return false;
    Cy_XString backText;
    back.Compose(backText);
    return backText == text;
}

int CQdEffectParser::CheckRoundTrip() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (!ReadsBackAsItself(*m_items[size_t(i)]))
            return i;
    return -1;
}
