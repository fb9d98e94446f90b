// The parsing, sizing and reordering of a frame set's separate sizes.
#include "lumwidgets/Frame/Cy_SeparateSize.h"

#include <algorithm>
#include <limits>

namespace {

int32_t ClampToInt32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Cy_SeparateSize::SetText(const Cy_XString& text)
{
    m_text = text;
    // Separator ",", escape "\", runs of separators as one, quotes group
    // and are stripped; an entry does not start with a separator.
    (void)m_entries.Parse(text.GetString(), text.GetLength(), ",", '\\', 1, 1, 1, 1, 0);
}

int Cy_SeparateSize::GetEntryCount() const
{
    return m_entries.Get() ? m_entries.Get()->GetCount() : 0;
}

std::vector<int32_t> Cy_SeparateSize::Calc(int length, int count) const
{
    if (count < 1)
        return {};
    std::vector<int32_t> sizes(size_t(count), 0);
    // The weight of each share entry; 0 marks a fixed one.
    std::vector<int64_t> weights(size_t(count), 0);
    int64_t totalWeight = 0;
    int64_t fixedSum = 0;
    bool seenFixed = false;
    for (int i = 0; i < count; ++i) {
        Cy_XString entry = GetEntry(i);
        entry.Trim();
        const int star = entry.Find("*");
        int64_t weight = 0;
        if (star >= 0 || entry.IsEmpty()) {
            weight = star > 0 ? entry.Left(star).ToInt32(10, 1) : 0;
        } else {
            const int32_t value = entry.ToInt32(10, 1);
            if (value != -1) {
                fixedSum += value;
                if (fixedSum <= length)
                    sizes[size_t(i)] = value;
                else if (!seenFixed)
                    sizes[size_t(i)] = length;
                else
                    fixedSum -= value;
                seenFixed = true;
                continue;
            }
        }
        weights[size_t(i)] = weight > 0 ? weight : 1;
        totalWeight += weights[size_t(i)];
    }
    // Truncating toward zero, as the layouts always have: the remainder
    // goes to no entry.
    const int64_t unit = totalWeight > 0 ? (int64_t(length) - fixedSum) / totalWeight : 0;
    for (int i = 0; i < count; ++i)
        if (weights[size_t(i)] > 0)
            sizes[size_t(i)] = ClampToInt32(weights[size_t(i)] * unit);
    return sizes;
}

int Cy_SeparateSize::MoveIndex(int from, int to)
{
    const int count = GetEntryCount();
    if (from < 0 || to < 0 || from >= count || to >= count)
        return 0;
    Cy_XStrArrayObject* entries = m_entries.Get();
    const Cy_XString moved = entries->GetAt(from);
    (void)entries->RemoveAt(from);
    if (entries->InsertAt(to, moved) < 0)
        return 0;
    // Leading empty entries stay in the list but not in the text.
    Cy_XString text;
    for (int i = 0; i < count; ++i) {
        if (!text.IsEmpty())
            text += ",";
        text += entries->GetAt(i);
    }
    m_text = text;
    return 1;
}
