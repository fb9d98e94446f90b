// Refreshing values and applying edits: the rows of a class are built
// once; afterwards the whole grid or one row (with its sub-rows) takes its
// values again from the shown object, and an edited sub-row carries its
// value up into the value objects of its parent rows.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

Cy_Object* ObjectOf(const Cy_Variant& value)
{
    const Cy_Variant& read = value.Deref();
    return read.GetTag() == CY_VT_OBJECT ? read.ToObject() : nullptr;
}

// What a row in view paints from: its caption, value, state and colours.
struct RowLook {
    CXTPPropertyGridItem* row = nullptr;
    CString caption;
    CString value;
    BOOL changed = FALSE;
    BOOL readOnly = FALSE;
    BOOL expanded = FALSE;
    BOOL expandable = FALSE;
    CXTPPropertyGridItemMetrics captionMetrics;
    CXTPPropertyGridItemMetrics valueMetrics;
};

bool SameMetrics(const CXTPPropertyGridItemMetrics& a, const CXTPPropertyGridItemMetrics& b)
{
    return a.m_clrFore == b.m_clrFore && a.m_clrBack == b.m_clrBack && a.m_clrReadOnlyFore == b.m_clrReadOnlyFore &&
           a.m_nImage == b.m_nImage;
}

RowLook LookOf(CXTPPropertyGridItem* row)
{
    RowLook look;
    look.row = row;
    look.caption = row->GetCaption();
    look.value = row->GetViewValue();
    look.changed = row->IsValueChanged();
    look.readOnly = row->GetReadOnly();
    look.expanded = row->IsExpanded();
    look.expandable = row->IsExpandable();
    if (const CXTPPropertyGridItemMetrics* metrics = row->GetMetrics(FALSE, FALSE))
        look.captionMetrics = *metrics;
    if (const CXTPPropertyGridItemMetrics* metrics = row->GetMetrics(TRUE, FALSE))
        look.valueMetrics = *metrics;
    return look;
}

bool SameLook(const RowLook& a, const RowLook& b)
{
    return a.row == b.row && a.caption == b.caption && a.value == b.value && a.changed == b.changed &&
           a.readOnly == b.readOnly && a.expanded == b.expanded && a.expandable == b.expandable &&
           SameMetrics(a.captionMetrics, b.captionMetrics) && SameMetrics(a.valueMetrics, b.valueMetrics);
}

// The caption a row of the map is shown under, into key (whose storage is
// kept from row to row): property names are ASCII but for rare ones.
void CaptionKey(const char* name, std::u16string& key)
{
    key.clear();
    for (const char* at = name ? name : ""; *at; ++at) {
        if (static_cast<unsigned char>(*at) >= 0x80) {
            key = XSTR_TO_CSTR(name).str();
            return;
        }
        key.push_back(static_cast<char16_t>(*at));
    }
}

std::vector<CXTPPropertyGridItem*> ListedRows(const CXTPPropertyGridView& view)
{
    std::vector<CXTPPropertyGridItem*> rows(static_cast<size_t>(std::max(view.GetCount(), 0)));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = view.GetItem(static_cast<int>(i));
    return rows;
}

// The listed rows from the top one in view to the last one the view
// reaches.
std::pair<int, int> RowsInView(const CXTPPropertyGridView& view)
{
    CRect client;
    view.GetClientRect(&client);
    const int first = std::max(view.GetTopIndex(), 0);
    const int height = std::max(view.GetRowHeight(), 1);
    const int end = std::min(view.GetCount(), first + client.Height() / height + 2);
    return {first, std::max(end, first)};
}

// A category's rows by caption (the first of a caption, as FindItem
// answers), indexed once a plan first looks in the category (found one by
// one, every row went through its category's rows, which grows with the
// square of the rows). The keys are the rows' own captions, which planning
// leaves as they are.
struct CategoryRows {
    std::unordered_map<std::u16string_view, int> byCaption;
    std::vector<CTiPropGridItem*> rows;
    bool indexed = false;

    void Index(CXTPPropertyGridItem* categoryRow)
    {
        indexed = true;
        CXTPPropertyGridItems* children = categoryRow->GetChilds();
        const int count = children->GetCount();
        rows.assign(static_cast<size_t>(count), nullptr);
        byCaption.reserve(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r)
            if (auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, children->GetAt(r))) {
                rows[static_cast<size_t>(r)] = row;
                byCaption.try_emplace(row->GetCaptionText(), r);
            }
    }
    int PlaceOf(std::u16string_view caption) const
    {
        const auto found = byCaption.find(caption);
        return found == byCaption.end() || !rows[static_cast<size_t>(found->second)] ? -1 : found->second;
    }
};

bool SameMode(const TiPropRowMode& a, const TiPropRowMode& b)
{
    return a.hideUnsupported == b.hideUnsupported && a.eventMode == b.eventMode && a.styleMode == b.styleMode &&
           a.filterStyleRows == b.filterStyleRows && a.bindMode == b.bindMode;
}

} // namespace

// Which row each row of a class's map refreshes: made by the fill that
// built the rows (or found by caption once, after rows changed) and kept
// while the map, the row filters and every category it looked in are as
// they were (a list's edition changes with each row added, removed, moved
// or renamed in it). Another object of the class then needs no caption
// lookups at all, and when the map is the object's own each value is read
// through its map row, with its name kept ready for the object.
struct TiRefreshPlan {
    const _MAP_OBJPROP_INFO* first = nullptr;
    int count = 0;
    bool ownMap = false;
    TiPropRowMode mode;
    bool visual = false;
    struct List {
        bool looked = false;
        const CXTPPropertyGridItems* rows = nullptr;
        uint64_t edition = 0;
        std::vector<char> taken;
    };
    std::vector<List> lists = std::vector<List>(TI_CATEGORY_COUNT);
    struct Row {
        int category = 0;
        CTiPropGridItem* row = nullptr;
        const _MAP_OBJPROP_INFO* mapRow = nullptr;
        Cy_XString name;
    };
    std::vector<Row> rows;

    void MarkTaken()
    {
        std::vector<const CXTPPropertyGridItem*> planned;
        planned.reserve(rows.size());
        for (const Row& row : rows)
            planned.push_back(row.row);
        std::sort(planned.begin(), planned.end());
        for (List& list : lists) {
            if (!list.rows)
                continue;
            const int count = list.rows->GetCount();
            list.taken.assign(static_cast<size_t>(count), 0);
            for (int r = 0; r < count; ++r)
                list.taken[static_cast<size_t>(r)] =
                    std::binary_search(planned.begin(), planned.end(), list.rows->GetAt(r)) ? 1 : 0;
        }
    }
};

// Each row would ask for its repaint while paints are held, which repaints
// the whole view. Most rows of another object of the class show what they
// showed: the looks of the rows in view are noted before, the rows ask for
// no repaint meanwhile (any other repaint asked is dropped after), and
// only the rows whose look changed are repainted. Anything else (rows
// added or removed, the listing or the sort order changed, a repaint
// already waiting) leaves the whole repaint.
bool CTiPropGrid::RefreshShownValues(Cy_Object* pObject, int& result)
{
    CXTPPropertyGridView& view = GetGridView();
    const XTPPropertyGridSortOrder sort = view.GetPropertySort();
    const bool shown = GetSafeHwnd() && view.GetSafeHwnd() && !::GetUpdateRect(view.GetSafeHwnd(), nullptr, FALSE);
    std::vector<CXTPPropertyGridItem*> listed;
    std::vector<RowLook> before;
    std::pair<int, int> inView{0, 0};
    if (shown) {
        listed = ListedRows(view);
        inView = RowsInView(view);
        for (int i = inView.first; i < inView.second; ++i)
            before.push_back(LookOf(listed[static_cast<size_t>(i)]));
    }
    m_pObject = pObject;
    view.HoldRowRepaints(shown);
    result = ResetValues(false, false);
    view.HoldRowRepaints(FALSE);
    if (!shown || view.GetPropertySort() != sort || ListedRows(view) != listed || RowsInView(view) != inView)
        return false;
    SetRedraw(TRUE);
    view.ValidateRect(nullptr);
    for (int i = inView.first; i < inView.second; ++i)
        if (!SameLook(before[static_cast<size_t>(i - inView.first)], LookOf(listed[static_cast<size_t>(i)]))) {
            CRect rc;
            if (view.GetItemRect(i, &rc) != LB_ERR)
                view.InvalidateRect(&rc, FALSE);
        }
    return true;
}

int CTiPropGrid::ResetValues(bool bStyleOnly, bool bSkipItemInformation)
{
    if (!m_pObject)
        return 1;
    const Cy_ObjectMapPtr* map = &m_pObject->GetObjPropertyMap();
    if (CyObjMapCount(*map) == 0)
        if (Cy_Object* super = GetSuperObject(m_pObject))
            map = &super->GetObjPropertyMap();
    m_bLoading = true;
    // User properties are made again from the item's node below.
    if (!bStyleOnly) {
        CXTPPropertyGridItem*& user = m_aCategories[TI_CATEGORY_USER_PROPERTIES].m_pItem;
        if (user && user != kNeeded)
            RemoveRow(user);
        user = nullptr;
    }
    const bool ownMap = map == &m_pObject->GetObjPropertyMap();
    const TiPropRowMode mode = RowMode();
    const bool visual = m_pObject->IsInstanceOf(Cy_VisualObject::_TypeCode());
    if (!RefreshPlanHolds(*map, ownMap, mode, visual))
        PlanRefresh(*map, ownMap, mode, visual);
    // Each row the plan names takes its value once; the rows no map row
    // reached are emptied after.
    const TiRefreshPlan& plan = *m_pRefreshPlan;
    for (const TiRefreshPlan::Row& planned : plan.rows) {
        if (bStyleOnly && planned.category != TI_CATEGORY_STYLE)
            continue;
        planned.row->MarkValueColor(0, 0);
        if (plan.ownMap)
            ResetRowOfMap(planned.row, m_pObject, planned.mapRow, &planned.name);
        else
            ResetValues(planned.row, m_pObject);
    }
    CTiPropGridItem* id = nullptr;
    if (CXTPPropertyGridItem* information = m_aCategories[TI_CATEGORY_INFORMATION].m_pItem;
        !bStyleOnly && information && information != kNeeded)
        id = static_cast<CTiPropGridItems*>(information->GetChilds())->FindItem(u"id", FALSE);
    if (id)
        ResetValues(id, m_pObject);
    CXTPPropertyGridItems* shown = GetGridView().GetCategories();
    for (int c = 0; c < shown->GetCount(); ++c) {
        CXTPPropertyGridItem* category = shown->GetAt(c);
        if (bStyleOnly && category != m_aCategories[TI_CATEGORY_STYLE].m_pItem)
            continue;
        if (bSkipItemInformation && category == m_aCategories[TI_CATEGORY_ITEM_INFORMATION].m_pItem)
            continue;
        const std::vector<char>* taken = nullptr;
        for (int c = 0; c < TI_CATEGORY_COUNT && !taken; ++c)
            if (m_aCategories[c].m_pItem == category && plan.lists[static_cast<size_t>(c)].looked)
                taken = &plan.lists[static_cast<size_t>(c)].taken;
        CXTPPropertyGridItems* rows = category->GetChilds();
        for (int r = 0; r < rows->GetCount(); ++r)
            if (rows->GetAt(r) != id && !(taken && r < static_cast<int>(taken->size()) && (*taken)[static_cast<size_t>(r)]))
                ClearValues(rows->GetAt(r));
    }
    if (!bStyleOnly) {
        AddItemAttributes(m_pObject);
        CXTPPropertyGridItem* user = m_aCategories[TI_CATEGORY_USER_PROPERTIES].m_pItem;
        if (user && user != kNeeded)
            user->Expand();
    }
    m_bLoading = false;
    return 1;
}

bool CTiPropGrid::RefreshPlanHolds(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode,
                                   bool visual) const
{
    const TiRefreshPlan* plan = m_pRefreshPlan.get();
    if (!plan || plan->count != CyObjMapCount(map) || (plan->count > 0 && plan->first != CyObjMapPropAt(map, 0)) ||
        plan->ownMap != ownMap || !SameMode(plan->mode, mode) || plan->visual != visual)
        return false;
    for (int c = 0; c < TI_CATEGORY_COUNT; ++c) {
        const TiRefreshPlan::List& list = plan->lists[static_cast<size_t>(c)];
        if (!list.looked)
            continue;
        CXTPPropertyGridItem* categoryRow = m_aCategories[c].m_pItem;
        const CXTPPropertyGridItems* rows = categoryRow && categoryRow != kNeeded ? categoryRow->GetChilds() : nullptr;
        if (rows != list.rows || (rows && rows->GetEdition() != list.edition))
            return false;
    }
    return true;
}

void CTiPropGrid::PlanRefresh(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode, bool visual)
{
    PlanRows(map, ownMap, mode, visual, {});
}

void CTiPropGrid::PlanRows(const Cy_ObjectMapPtr& map, bool ownMap, const TiPropRowMode& mode, bool visual,
                           const std::vector<TiFilledRow>& filled)
{
    auto plan = std::make_shared<TiRefreshPlan>();
    plan->count = CyObjMapCount(map);
    plan->first = plan->count > 0 ? CyObjMapPropAt(map, 0) : nullptr;
    plan->ownMap = ownMap;
    plan->mode = mode;
    plan->visual = visual;
    plan->rows.reserve(filled.size());
    // Indexed only when a map row has no row of the fill.
    std::vector<CategoryRows> categories(TI_CATEGORY_COUNT);
    std::u16string key;
    size_t next = 0;
    for (int i = 0; i < plan->count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!TiPassesRowFilter(row, visual, mode))
            continue;
        const int category = TiCategoryOfGroup(row->info.category);
        TiRefreshPlan::List& list = plan->lists[static_cast<size_t>(category)];
        CXTPPropertyGridItem* categoryRow = m_aCategories[category].m_pItem;
        if (!list.looked) {
            list.looked = true;
            if (categoryRow && categoryRow != kNeeded) {
                list.rows = categoryRow->GetChilds();
                list.edition = list.rows->GetEdition();
            }
        }
        // The fill's rows come in map order.
        CTiPropGridItem* shown = nullptr;
        if (next < filled.size() && filled[next].mapRow == row)
            shown = filled[next++].row;
        if (!list.rows)
            continue;
        if (!shown) {
            // The first row of the property's caption, as FindItem answers.
            CategoryRows& rows = categories[static_cast<size_t>(category)];
            if (!rows.indexed)
                rows.Index(categoryRow);
            CaptionKey(row->item.name, key);
            const int place = rows.PlaceOf(key);
            if (place < 0)
                continue;
            shown = rows.rows[static_cast<size_t>(place)];
        }
        plan->rows.push_back({category, shown, row, Cy_XString(row->item.name)});
    }
    plan->MarkTaken();
    m_pRefreshPlan = std::move(plan);
}

int CTiPropGrid::ResetValues(CTiPropGridItem* pItem, Cy_Object* pObject)
{
    return ResetRowOfMap(pItem, pObject, nullptr, nullptr);
}

int CTiPropGrid::ResetRowOfMap(CTiPropGridItem* pItem, Cy_Object* pObject, const _MAP_OBJPROP_INFO* pMapRow,
                               const Cy_XString* pOwnName)
{
    if (!pItem)
        return 0;
    if (m_bBindMode || (m_bEventMode && m_pTiObject) || !pObject)
        return ResetModeValues(pItem);
    pItem->SetItemData(0);
    SetUnitPosition(pItem);
    // A planned row's caption is its map row's name.
    const bool identity = pMapRow ? strcasecmp(pMapRow->item.name, "id") == 0
                                  : pItem->GetCaption().CompareNoCase(u"id") == 0;
    if (identity && pObject == m_pObject && !pObject->IsInstanceOf(CTiObject::_TypeCode())) {
        ClearChildValues(pItem);
        pItem->ResetToValue(XSTR_TO_CSTR(pObject->GetName() ? pObject->GetName() : ""));
        return 1;
    }
    const _MAP_OBJPROP_INFO* mapRow = pMapRow;
    if (!mapRow) {
        const std::string name = pItem->GetCaption().ToUtf8();
        mapRow = CTiObject::FindPropInfo(pObject, name.c_str());
    }
    if (!mapRow) {
        ClearValues(pItem);
        return 1;
    }
    Cy_Variant value;
    CString text;
    GetPropValueForDisplay(pObject, mapRow, value, text, pOwnName);
    CString defaultText = pItem->GetDefaultValue();
    if (mapRow->info.flags & TI_PROP_STYLE) {
        if (!GetSuperObject(pObject) || !GetSuperObject(pObject)->IsInstanceOf(Cy_VisualObject::_TypeCode())) {
            ClearValues(pItem);
            return 0;
        }
        if (m_bInitValueMode)
            defaultText.Empty();
        ApplyStyleValues(pItem, pObject, mapRow, text, defaultText);
        pItem->SetDefaultValue(defaultText);
    } else if (!text.IsEmpty() && m_pTiObject) {
        pItem->SetDefaultValue(m_bInitValueMode ? CString() : TiDefaultText(mapRow));
    }
    Cy_Object* valueObject = ObjectOf(value);
    // Sub-rows the value object does not refresh are emptied first, as a
    // colour row sets its opacity row after.
    const bool partsRefreshed = valueObject && pItem->GetEditType() != CY_VTCOLOR;
    if (!partsRefreshed)
        ClearChildValues(pItem);
    pItem->ResetToValue(text);
    if (!valueObject)
        return 1;
    pItem->SetItemData(reinterpret_cast<DWORD_PTR>(valueObject));
    if (!partsRefreshed)
        return 1;
    const bool unchanged = pItem->GetValue().CompareNoCase(pItem->GetDefaultValue()) == 0;
    CTiPropGridItems* children = pItem->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i) {
        CTiPropGridItem* child = children->GetAt(i);
        if (!child) {
            ClearValues(static_cast<CXTPPropertyGridItems*>(children)->GetAt(i));
            continue;
        }
        ResetValues(child, valueObject);
        if (m_bInitValueMode)
            child->SetDefaultValue(CString());
        else if (unchanged)
            child->SetDefaultValue(child->GetValue());
    }
    return 1;
}

void CTiPropGrid::SetUnitPosition(CTiPropGridItem* pItem)
{
    // A position part converts its unit through the component's position.
    if (LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit, pItem) && m_pObject) {
        Cy_Variant position;
        if (GetObjProperty(m_pObject, "position2", position, "") >= 0 && position.Deref().GetTag() == CY_VT_OBJECT)
            pItem->SetItemData(reinterpret_cast<DWORD_PTR>(position.Deref().ToObject()));
    }
}

// The bind and event modes' rows, and a row without an object: emptied,
// then what the mode shows.
int CTiPropGrid::ResetModeValues(CTiPropGridItem* pItem)
{
    ClearValues(pItem);
    pItem->SetItemData(0);
    SetUnitPosition(pItem);
    pItem->SetValue(CString());
    if (m_bBindMode) {
        auto* bind = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, pItem);
        if (!bind)
            return 0;
        FindAndSetBinditemInfo(bind, CString());
        return 1;
    }
    if (m_bEventMode && m_pTiObject) {
        const CString handler =
            XSTR_TO_CSTR(m_pTiObject->GetAttrStr(pItem->GetCaption().ToUtf8().c_str()).GetString());
        SetFunctionList(pItem);
        if (handler.IsEmpty())
            pItem->ResetValue();
        else
            pItem->SetValue(handler);
        return 1;
    }
    return 0;
}

CTiPropGridItem* CTiPropGrid::ApplyToParent(CTiPropGridItem* pItem)
{
    if (!pItem || !m_pObject)
        return nullptr;
    CTiPropGridItem* row = pItem;
    if (row->IsKindOf(LUM_RUNTIME_CLASS(CTiPropGridItemSlider)) && row->GetParentItem())
        row = row->GetParentItem();
    // The value objects along the chain, top row first.
    std::vector<CTiPropGridItem*> chain;
    for (CTiPropGridItem* at = row->GetParentItem(); at && !at->IsCategory(); at = at->GetParentItem())
        chain.insert(chain.begin(), at);
    std::vector<Cy_Object*> objects;
    Cy_Object* holder = m_pObject;
    for (CTiPropGridItem* level : chain) {
        Cy_Variant read;
        const std::string name = level->GetCaption().ToUtf8();
        if (holder == m_pObject) {
            if (GetObjProperty(holder, name.c_str(), read, m_strPseudo.ToUtf8().c_str()) < 0)
                break;
        } else if (holder->GetProperty(Cy_XString(name.c_str()), read) < 0) {
            break;
        }
        holder = ObjectOf(read);
        if (!holder)
            break;
        objects.push_back(holder);
    }
    // Nearest parent first: the row's value into its parent's object, the
    // printed object into the parent row.
    for (size_t level = objects.size(); level-- > 0;) {
        Cy_Object* object = objects[level];
        if (object->IsInstanceOf(Cy_Color::_TypeCode()))
            continue;
        const std::string name = row->GetCaption().ToUtf8();
        const std::string text = row->GetValue().ToUtf8();
        if (object->SetProperty(Cy_XString(name.c_str()), Cy_Variant(Cy_XString(text.c_str()))) < 0)
            break;
        Cy_XString printed;
        CTiPropGridItem* parent = chain[level];
        GetObjectValueStr(object, printed, level > 0 ? objects[level - 1] : m_pObject,
                          parent->GetCaption().ToUtf8().c_str());
        parent->SetValue(XSTR_TO_CSTR(printed.GetString()));
        row = parent;
    }
    return row;
}
