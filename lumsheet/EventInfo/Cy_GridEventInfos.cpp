// The grid's event infos: their class objects, start values and rows
// (Cy_GridEventInfos.h).
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumsheet/Class/Cy_GridRows.h"

namespace {

// Rows of the infos: a getter, no setter, default "0", group 8.
template <auto Getter> constexpr _MAP_OBJPROP_INFO InfoRow(const char* name, int32_t level) {
    return CyGridPropRow<Getter>(name, 0, 0, "", nullptr, "0", "", 8, level);
}

// Numbers in field order; a field that holds a text starts empty.
void StartFields(Cy_Variant* fields, std::initializer_list<int32_t> starts, std::initializer_list<int> texts) {
    int i = 0;
    for (int32_t start : starts)
        fields[i++].Set(start);
    for (int text : texts)
        fields[text] = Cy_Variant();
}

} // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridMouseEventInfo, Cy_MouseEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kMouseEventInfoRows[] = {
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kSubrow>>("subrow", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kMergerow>>("mergerow", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kMergecol>>("mergecol", 1),
    InfoRow<&Cy_GridMouseEventInfo::GetHit<Cy_GridMouseEventInfo::kMergecell>>("mergecell", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridMouseEventInfo, Cy_MouseEventInfo, kMouseEventInfoRows, {})

void Cy_GridMouseEventInfo::Start() { StartFields(m_fields, {-9, -1, -1, -9, -1, -1, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridDragEventInfo, Cy_DragEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kDragEventInfoRows[] = {
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kSubrow>>("subrow", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kMergerow>>("mergerow", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kMergecol>>("mergecol", 1),
    InfoRow<&Cy_GridDragEventInfo::GetHit<Cy_GridDragEventInfo::kMergecell>>("mergecell", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridDragEventInfo, Cy_DragEventInfo, kDragEventInfoRows, {})

void Cy_GridDragEventInfo::Start() { StartFields(m_fields, {-9, -1, -1, -9, -1, -1, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridClickEventInfo, Cy_MouseEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kClickEventInfoRows[] = {
    InfoRow<&Cy_GridClickEventInfo::GetRow<Cy_GridClickEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridClickEventInfo::GetPvt<Cy_GridClickEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kSubrow>>("subrow", 1),
    InfoRow<&Cy_GridClickEventInfo::GetRow<Cy_GridClickEventInfo::kOldrow>>("oldrow", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kOldcell>>("oldcell", 1),
    InfoRow<&Cy_GridClickEventInfo::GetPvt<Cy_GridClickEventInfo::kOldpivotindex>>("oldpivotindex", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kOldcol>>("oldcol", 1),
    InfoRow<&Cy_GridClickEventInfo::Get<Cy_GridClickEventInfo::kOldsubrow>>("oldsubrow", 1),
    InfoRow<&Cy_GridClickEventInfo::GetClickItem>("clickitem", 0),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridClickEventInfo, Cy_MouseEventInfo, kClickEventInfoRows, {})

void Cy_GridClickEventInfo::Start() { StartFields(m_fields, {-9, -1, -9, -1, -1, -9, -1, -9, -1, -1, 0}, {10}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridSubClickEventInfo, Cy_GridClickEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kSubClickEventInfoRows[] = {
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kSubcellrow>>("subcellrow", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kSubcellcol>>("subcellcol", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kSubcell>>("subcell", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kOldsubcellrow>>("oldsubcellrow", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kOldsubcellcol>>("oldsubcellcol", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kOldsubcell>>("oldsubcell", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kSubx>>("subx", 0),
    InfoRow<&Cy_GridSubClickEventInfo::Get<Cy_GridSubClickEventInfo::kSuby>>("suby", 0),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridSubClickEventInfo, Cy_GridClickEventInfo, kSubClickEventInfoRows, {})

void Cy_GridSubClickEventInfo::Start() { StartFields(m_fields, {-1, -1, -1, -1, -1, -1, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridSelectEventInfo, Cy_EventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kSelectEventInfoRows[] = {
    InfoRow<&Cy_GridSelectEventInfo::GetRow<Cy_GridSelectEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetPvt<Cy_GridSelectEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kSubrow>>("subrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetRow<Cy_GridSelectEventInfo::kOldrow>>("oldrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kOldcell>>("oldcell", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetPvt<Cy_GridSelectEventInfo::kOldpivotindex>>("oldpivotindex", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kOldcol>>("oldcol", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kOldsubrow>>("oldsubrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetRow<Cy_GridSelectEventInfo::kSelectstartrow>>("selectstartrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetRow<Cy_GridSelectEventInfo::kSelectendrow>>("selectendrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kSelectstartcol>>("selectstartcol", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kSelectendcol>>("selectendcol", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kSelectstartsubrow>>("selectstartsubrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::Get<Cy_GridSelectEventInfo::kSelectendsubrow>>("selectendsubrow", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetPvt<Cy_GridSelectEventInfo::kSelectstartpivot>>("selectstartpivot", 1),
    InfoRow<&Cy_GridSelectEventInfo::GetPvt<Cy_GridSelectEventInfo::kSelectendpivot>>("selectendpivot", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridSelectEventInfo, Cy_EventInfo, kSelectEventInfoRows, {})

void Cy_GridSelectEventInfo::Start() {
    StartFields(m_fields, {-9, -1, -9, -1, -1, -9, -1, -9, -1, -1, -9, -9, -1, -1, -1, -1, -9, -9}, {});
}

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridEditEventInfo, Cy_EventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kEditEventInfoRows[] = {
    InfoRow<&Cy_GridEditEventInfo::GetRow<Cy_GridEditEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridEditEventInfo::Get<Cy_GridEditEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridEditEventInfo::GetPvt<Cy_GridEditEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridEditEventInfo::Get<Cy_GridEditEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridEditEventInfo::Get<Cy_GridEditEventInfo::kSubrow>>("subrow", 1),
    InfoRow<&Cy_GridEditEventInfo::Get<Cy_GridEditEventInfo::kValue>>("value", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridEditEventInfo, Cy_EventInfo, kEditEventInfoRows, {})

void Cy_GridEditEventInfo::Start() { StartFields(m_fields, {-9, -1, -9, -1, -1, 0}, {5}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridFormatChangedEventInfo, Cy_EventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kFormatChangedEventInfoRows[] = {
    InfoRow<&Cy_GridFormatChangedEventInfo::Get<Cy_GridFormatChangedEventInfo::kReason>>("reason", 0),
    InfoRow<&Cy_GridFormatChangedEventInfo::Get<Cy_GridFormatChangedEventInfo::kIndex>>("index", 0),
    InfoRow<&Cy_GridFormatChangedEventInfo::Get<Cy_GridFormatChangedEventInfo::kOldvalue>>("oldvalue", 0),
    InfoRow<&Cy_GridFormatChangedEventInfo::Get<Cy_GridFormatChangedEventInfo::kNewvalue>>("newvalue", 0),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridFormatChangedEventInfo, Cy_EventInfo, kFormatChangedEventInfoRows, {})

void Cy_GridFormatChangedEventInfo::Start() { StartFields(m_fields, {-1, -1, 0, 0}, {2, 3}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridTreeStatusEventInfo, Cy_EventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kTreeStatusEventInfoRows[] = {
    InfoRow<&Cy_GridTreeStatusEventInfo::Get<Cy_GridTreeStatusEventInfo::kReason>>("reason", 1),
    InfoRow<&Cy_GridTreeStatusEventInfo::Get<Cy_GridTreeStatusEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridTreeStatusEventInfo::Get<Cy_GridTreeStatusEventInfo::kRealrow>>("realrow", 1),
    InfoRow<&Cy_GridTreeStatusEventInfo::Get<Cy_GridTreeStatusEventInfo::kCell>>("cell", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridTreeStatusEventInfo, Cy_EventInfo, kTreeStatusEventInfoRows, {})

void Cy_GridTreeStatusEventInfo::Start() { StartFields(m_fields, {-1, -9, -9, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridEditCharEventInfo, Cy_CharEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kEditCharEventInfoRows[] = {
    InfoRow<&Cy_GridEditCharEventInfo::GetRow<Cy_GridEditCharEventInfo::kRow>>("row", 0),
    InfoRow<&Cy_GridEditCharEventInfo::Get<Cy_GridEditCharEventInfo::kCell>>("cell", 0),
    InfoRow<&Cy_GridEditCharEventInfo::GetPvt<Cy_GridEditCharEventInfo::kPivotindex>>("pivotindex", 0),
    InfoRow<&Cy_GridEditCharEventInfo::Get<Cy_GridEditCharEventInfo::kCol>>("col", 0),
    InfoRow<&Cy_GridEditCharEventInfo::Get<Cy_GridEditCharEventInfo::kSubrow>>("subrow", 0),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridEditCharEventInfo, Cy_CharEventInfo, kEditCharEventInfoRows, {})

void Cy_GridEditCharEventInfo::Start() { StartFields(m_fields, {-9, -1, -9, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridEditTextChangeEventInfo, Cy_TextChangeEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kEditTextChangeEventInfoRows[] = {
    InfoRow<&Cy_GridEditTextChangeEventInfo::GetRow<Cy_GridEditTextChangeEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridEditTextChangeEventInfo::Get<Cy_GridEditTextChangeEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridEditTextChangeEventInfo::GetPvt<Cy_GridEditTextChangeEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridEditTextChangeEventInfo::Get<Cy_GridEditTextChangeEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridEditTextChangeEventInfo::Get<Cy_GridEditTextChangeEventInfo::kSubrow>>("subrow", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridEditTextChangeEventInfo, Cy_TextChangeEventInfo, kEditTextChangeEventInfoRows, {})

void Cy_GridEditTextChangeEventInfo::Start() { StartFields(m_fields, {-9, -1, -9, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridEditTextChangedEventInfo, Cy_TextChangedEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kEditTextChangedEventInfoRows[] = {
    InfoRow<&Cy_GridEditTextChangedEventInfo::GetRow<Cy_GridEditTextChangedEventInfo::kRow>>("row", 1),
    InfoRow<&Cy_GridEditTextChangedEventInfo::Get<Cy_GridEditTextChangedEventInfo::kCell>>("cell", 1),
    InfoRow<&Cy_GridEditTextChangedEventInfo::GetPvt<Cy_GridEditTextChangedEventInfo::kPivotindex>>("pivotindex", 1),
    InfoRow<&Cy_GridEditTextChangedEventInfo::Get<Cy_GridEditTextChangedEventInfo::kCol>>("col", 1),
    InfoRow<&Cy_GridEditTextChangedEventInfo::Get<Cy_GridEditTextChangedEventInfo::kSubrow>>("subrow", 1),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridEditTextChangedEventInfo, Cy_TextChangedEventInfo, kEditTextChangedEventInfoRows, {})

void Cy_GridEditTextChangedEventInfo::Start() { StartFields(m_fields, {-9, -1, -9, -1, -1}, {}); }

CY_IMPLEMENT_WIDGET_CLASS(Cy_GridSizeChangedEventInfo, Cy_GridFormatChangedEventInfo, 1, 0)

namespace {
constexpr _MAP_OBJPROP_INFO kSizeChangedEventInfoRows[] = {
    InfoRow<&Cy_GridSizeChangedEventInfo::Get<Cy_GridSizeChangedEventInfo::kSubindex>>("subindex", 0),
    InfoRow<&Cy_GridSizeChangedEventInfo::Get<Cy_GridSizeChangedEventInfo::kFormatindex>>("formatindex", 0),
};
} // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GridSizeChangedEventInfo, Cy_GridFormatChangedEventInfo, kSizeChangedEventInfoRows, {})

void Cy_GridSizeChangedEventInfo::Start() { StartFields(m_fields, {-1, -1}, {}); }
