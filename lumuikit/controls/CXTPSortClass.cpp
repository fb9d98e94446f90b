// Sorting a list's rows by one column's texts.
#include "lumuikit/controls/CXTPSortClass.h"

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <numeric>
#include <string>

namespace cxtp_sort_class {

// Reads blanks, one sign and then digits, and stops at the first other character: " -42 kg" gives
// -42, and a text without digits gives 0.
int64_t WholeNumberOf(const CString& text)
{
    const char16_t* at = text.GetString();
    while (*at == u' ' || *at == u'\t')
        ++at;
    const bool negative = *at == u'-';
    if (*at == u'-' || *at == u'+')
        ++at;
    int64_t value = 0;
    // Once another digit might overflow, the value sticks at INT64_MAX, so such huge numbers
    // compare as equal. Its negative still fits in an int64_t.
    for (; *at >= u'0' && *at <= u'9'; ++at)
        value = value < INT64_MAX / 10 ? value * 10 + (*at - u'0') : INT64_MAX;
    return negative ? -value : value;
}

// The leading decimal number of a text, 0 for none; the same in every
// locale (a point before the fraction).
double DecimalOf(const CString& text)
{
    std::string ascii;
    // A character outside ASCII becomes '?', which ends the number instead of being cut down to
    // some digit.
    for (const char16_t* at = text.GetString(); *at && ascii.size() < 64; ++at)
        ascii.push_back(*at < 128 ? static_cast<char>(*at) : '?');
    const size_t start = ascii.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0.0;
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over here.
    const char* first = ascii.data() + start + (ascii[start] == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
    return error == std::errc() && end != first ? value : 0.0;
}

// Negative, zero or positive as a goes before, with or after b.
int Compare(const CString& a, const CString& b, XTPSortType type)
{
    switch (type) {
    case xtpSortInt: {
        const int64_t x = WholeNumberOf(a), y = WholeNumberOf(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case xtpSortDecimal: {
        const double x = DecimalOf(a), y = DecimalOf(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Compared as plain text, so the rows fall in time order when the dates are written year first
    // with fixed widths.
    case xtpSortDateTime: return a.Compare(b);
    case xtpSortString:
    default: return a.CompareNoCase(b);
    }
}

// SortItemsEx's comparison: by the rank each row got in the worked order.
int CompareByRank(LPARAM a, LPARAM b, LPARAM ranks)
{
    // SortItemsEx passes row indexes, not item data, and these index the ranks directly. Ranks are
    // distinct and not negative, so the difference cannot overflow.
    const auto& rank = *reinterpret_cast<const std::vector<int>*>(ranks);
    return rank[static_cast<size_t>(a)] - rank[static_cast<size_t>(b)];
}

}  // namespace cxtp_sort_class

CXTPSortClass::CXTPSortClass(CListCtrl* pListCtrl, const int nCol) : m_pListCtrl(pListCtrl), m_nCol(nCol) {}

CXTPSortClass::~CXTPSortClass() = default;

BOOL CXTPSortClass::Sort(BOOL bAsc, XTPSortType eType)
{
    // Emptied first, so after a failed sort no order from an earlier one remains.
    m_order.clear();
    if (!m_pListCtrl || !m_pListCtrl->GetSafeHwnd() || m_nCol < 0)
        return FALSE;
    CHeaderCtrl* header = m_pListCtrl->GetHeaderCtrl();
    // Column 0 passes even when the header has no items.
    if (header && m_nCol >= header->GetItemCount() && m_nCol > 0)
        return FALSE;
    const int count = m_pListCtrl->GetItemCount();
    std::vector<CString> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row)
        texts.push_back(m_pListCtrl->GetItemText(row, m_nCol));
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Descending tests result > 0 rather than reversing the ascending order, so rows with equal
    // texts keep their relative order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result =
            cxtp_sort_class::Compare(texts[static_cast<size_t>(a)], texts[static_cast<size_t>(b)], eType);
        return bAsc ? result < 0 : result > 0;
    });
    // The inverse of order: {2, 0, 1} gives ranks {1, 2, 0}, so the row now at 2 goes first.
    std::vector<int> rank(order.size());
    for (size_t place = 0; place < order.size(); ++place)
        rank[static_cast<size_t>(order[place])] = static_cast<int>(place);
    // The control sorts before the call returns, so a pointer to the local ranks is enough.
    if (!m_pListCtrl->SortItemsEx(&cxtp_sort_class::CompareByRank, reinterpret_cast<DWORD_PTR>(&rank)))
        return FALSE;
    m_order = std::move(order);
    return TRUE;
}
