// The event infos of the grid's events: mouse and expand, drag, click and
// sub-cell click, selection, editing, format and size changes, tree status
// and the cell editor's character and text changes. Each publishes the
// grid's position values of its event as read-only rows above its base
// info's map; until the grid fills them, cells, columns and sub-rows read
// -1, rows and pivots -9, counts and reasons 0 and texts nothing.
//
// Every class carries its class object as the component library's classes
// do: its type name is the class's name, read through the singleton. The
// values live in one array per class, indexed by the class's own fields;
// each row reads its field (Get<Field>), and the grid writes them with
// SetField.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumsheet/EventInfo/Cy_GridInfoGrid.h"

#include <cstdint>
#include <initializer_list>

class Cy_Grid;

// The members every grid event info declares over its field list.
#define CY_GRID_EVENT_FIELDS(...)                                          \
public:                                                                    \
    enum Field : int { __VA_ARGS__, kFieldCount };                         \
    template <int F>                                                       \
    int32_t Get(Cy_Variant& out) const                                     \
    {                                                                      \
        out = m_fields[F];                                                 \
        return 0;                                                          \
    }                                                                      \
    const Cy_Variant& GetField(Field field) const { return m_fields[field]; } \
    void SetField(Field field, const Cy_Variant& value) { m_fields[field] = value; } \
    /* rows and pivots reach scripts as the dataset's */                   \
    template <int F>                                                       \
    int32_t GetRow(Cy_Variant& out) const                                  \
    {                                                                      \
        const int32_t row = m_fields[F].ToInt32();                         \
        out = Cy_Variant(m_bKeptPosition ? row : cy_grid_info::RealRow(m_pGrid, row)); \
        return 0;                                                          \
    }                                                                      \
    template <int F>                                                       \
    int32_t GetPvt(Cy_Variant& out) const                                  \
    {                                                                      \
        const int32_t pivot = m_fields[F].ToInt32();                       \
        out = Cy_Variant(m_bKeptPosition ? pivot : cy_grid_info::RealPvt(m_pGrid, pivot)); \
        return 0;                                                          \
    }                                                                      \
    /* held: a script may keep the info and read it after the grid's   \
       form is gone */                                                    \
    void SetGrid(Cy_Grid* grid)                                            \
    {                                                                      \
        m_pGrid = grid;                                                    \
        m_keptGrid = cy_grid_info::HoldGrid(grid);                         \
    }                                                                      \
    Cy_Grid* GetGrid() const { return m_pGrid; }                           \
    /* An info kept past its firing: the rows and pivots become the      \
       dataset's as they were then, so a later sort does not change what \
       it reads. */                                                       \
    void KeepPosition(std::initializer_list<Field> rows, std::initializer_list<Field> pivots) \
    {                                                                      \
        if (m_bKeptPosition)                                               \
            return;                                                        \
        for (Field row : rows)                                             \
            m_fields[row] = Cy_Variant(cy_grid_info::RealRow(m_pGrid, m_fields[row].ToInt32())); \
        for (Field pivot : pivots)                                         \
            m_fields[pivot] = Cy_Variant(cy_grid_info::RealPvt(m_pGrid, m_fields[pivot].ToInt32())); \
        m_bKeptPosition = true;                                            \
    }                                                                      \
                                                                           \
private:                                                                   \
    void Start();                                                          \
    Cy_Variant m_fields[kFieldCount];                                      \
    Cy_Grid* m_pGrid = nullptr;                                            \
    Cy_ObjectPtr m_keptGrid;                                               \
    bool m_bKeptPosition = false;                                          \
                                                                           \
public:

// The mouse and drag infos find their position on first read, from the
// point of their mouse record.
#define CY_GRID_HIT_FIELDS()                                               \
public:                                                                    \
    template <int F>                                                       \
    int32_t GetHit(Cy_Variant& out) const                                  \
    {                                                                      \
        Resolve();                                                         \
        if constexpr (F == kRow)                                           \
            return GetRow<F>(out);                                         \
        else if constexpr (F == kPivotindex)                               \
            return GetPvt<F>(out);                                         \
        else                                                               \
            return Get<F>(out);                                            \
    }                                                                      \
    /* the firing knew the position: the getters keep it */                \
    void SetResolved() { m_bResolved = true; }                             \
    /* kept past the firing: the position found while the record and    \
       the grid's layout are still the firing's, then the record's      \
       values kept */                                                     \
    void KeepMessageRecord() override;                                     \
                                                                           \
private:                                                                   \
    void Resolve() const;                                                  \
    mutable bool m_bResolved = false;                                      \
                                                                           \
public:

// The click and mouse infos read their own copy of the message's mouse
// record while they fire. The copy still names the message's canvas and
// window, so it serves the firing only: when the firing ends, an info a
// handler kept works out its values once and lets the copy go
// (KeepMessageRecord), so it never reads a canvas or window that is gone.
#define CY_GRID_MOUSE_COPY()                                               \
public:                                                                    \
    void TakeMouseRecord(const CY_WINMSG_MOUSE_ARG* record)                \
    {                                                                      \
        if (!record)                                                       \
            return;                                                        \
        m_mouseCopy = *record;                                             \
        m_mouseCopy.size = sizeof(CY_WINMSG_MOUSE_ARG);                    \
        SetMessageArgument(&m_mouseCopy);                                  \
    }                                                                      \
                                                                           \
private:                                                                   \
    CY_WINMSG_MOUSE_ARG m_mouseCopy;                                       \
                                                                           \
public:

class Cy_GridMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kCol, kPivotindex, kSubrow, kMergerow, kMergecol, kMergecell)
    CY_GRID_HIT_FIELDS()
    CY_GRID_MOUSE_COPY()
    Cy_GridMouseEventInfo() { Start(); }
    explicit Cy_GridMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) { Start(); }
};

class Cy_GridDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kCol, kPivotindex, kSubrow, kMergerow, kMergecol, kMergecell)
    CY_GRID_HIT_FIELDS()
    Cy_GridDragEventInfo() { Start(); }
    explicit Cy_GridDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_DragEventInfo(record) { Start(); }
};

class Cy_GridClickEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow, kOldrow, kOldcell, kOldpivotindex, kOldcol, kOldsubrow, kClickitem)
    CY_GRID_MOUSE_COPY()
    // Kept past the firing: its rows as the dataset's then, the record's
    // values kept; the click item stays the grid's latest.
    void KeepMessageRecord() override;
    // The clicked part, worked out when read: a kept info reports the
    // grid's latest click.
    int32_t GetClickItem(Cy_Variant& out) const;
    Cy_GridClickEventInfo() { Start(); }
    explicit Cy_GridClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) { Start(); }
};

class Cy_GridSubClickEventInfo : public Cy_GridClickEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridSubClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kSubcellrow, kSubcellcol, kSubcell, kOldsubcellrow, kOldsubcellcol, kOldsubcell, kSubx, kSuby)
    Cy_GridSubClickEventInfo() { Start(); }
    explicit Cy_GridSubClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_GridClickEventInfo(record) { Start(); }
};

class Cy_GridSelectEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridSelectEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow, kOldrow, kOldcell, kOldpivotindex, kOldcol, kOldsubrow, kSelectstartrow, kSelectendrow, kSelectstartcol, kSelectendcol, kSelectstartsubrow, kSelectendsubrow, kSelectstartpivot, kSelectendpivot)
    Cy_GridSelectEventInfo() { Start(); }
};

class Cy_GridEditEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridEditEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow, kValue)
    Cy_GridEditEventInfo() { Start(); }
};

class Cy_GridFormatChangedEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridFormatChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kReason, kIndex, kOldvalue, kNewvalue)
    Cy_GridFormatChangedEventInfo() { Start(); }
};

class Cy_GridTreeStatusEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridTreeStatusEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kReason, kRow, kRealrow, kCell)
    Cy_GridTreeStatusEventInfo() { Start(); }
};

class Cy_GridEditCharEventInfo : public Cy_CharEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridEditCharEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow)
    Cy_GridEditCharEventInfo() { Start(); }
    Cy_GridEditCharEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord) : Cy_CharEventInfo(record, textRecord)
    {
        Start();
    }
};

class Cy_GridEditTextChangeEventInfo : public Cy_TextChangeEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridEditTextChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow)
    Cy_GridEditTextChangeEventInfo() { Start(); }
    Cy_GridEditTextChangeEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord) : Cy_TextChangeEventInfo(record, textRecord)
    {
        Start();
    }
};

class Cy_GridEditTextChangedEventInfo : public Cy_TextChangedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridEditTextChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kRow, kCell, kPivotindex, kCol, kSubrow)
    Cy_GridEditTextChangedEventInfo() { Start(); }
    Cy_GridEditTextChangedEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_CharObject* textRecord) : Cy_TextChangedEventInfo(record, textRecord)
    {
        Start();
    }
};

class Cy_GridSizeChangedEventInfo : public Cy_GridFormatChangedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_GridSizeChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
    CY_GRID_EVENT_FIELDS(kSubindex, kFormatindex)
    Cy_GridSizeChangedEventInfo() { Start(); }
};
