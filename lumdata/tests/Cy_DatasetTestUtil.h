// Shared fixtures of the dataset tests: a dataset filled without events and
// a native listener that records what the dataset fires.
#pragma once

#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace lumtest {

// Appends a stored row of the given type; its raw number.
inline int AddRawRow(Cy_NormalDataset& ds, int type = CY_ROWTYPE_NORMAL)
{
    return ds.GetRecordset().WritableRecordset()->AppendRow(ds.GetRawColCount(), type);
}

// Columns a (INT) and b (STRING); one normal row per value of a, b = "r<i>".
template <class DATASET = Cy_NormalDataset>
Cy_ObjectPtrT<DATASET> MakeDataset(std::initializer_list<int> values)
{
    Cy_ObjectPtrT<DATASET> ds(new DATASET());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0);
    ds->SetLoadStatus(1);
    int i = 0;
    for (int value : values) {
        const int raw = AddRawRow(*ds);
        ds->SetColumn(raw, 0, Cy_Variant(int32_t(value)));
        Cy_XString text;
        text.Format("r%d", i++);
        ds->SetColumn(raw, 1, Cy_Variant(text));
    }
    ds->SetLoadStatus(0);
    return ds;
}

// A dataset that delivers its callback events at once, as a host does on
// the thread that owns the form.
class SyncDataset : public Cy_NormalDataset {
public:
    int32_t SendCallbackMessage(int count, Cy_Variant* values) override
    {
        if (count < 4)
            return -1;
        auto* event = static_cast<Cy_EventObject*>(values[1].ToObject());
        auto* info = static_cast<Cy_EventInfo*>(values[2].ToObject());
        return OnCallBack(event, info, values[3].ToBoolean());
    }
};

// The handler records on every event of a dataset.
inline int HandlerCount(Cy_Dataset& ds)
{
    int count = 0;
    for (int slot = 0; slot < CY_DSEVENT_COUNT; ++slot)
        if (const Cy_EventObject* event = ds.GetEventObject(slot, 0))
            count += event->GetHandlerCount();
    return count;
}

// A scope object that knows objects as its children.
class Scope : public Cy_Object {
public:
    std::map<std::string, Cy_ObjectPtr> children;
    Cy_Object* GetChildObject(const char* id) const override
    {
        auto it = children.find(id);
        return it == children.end() ? nullptr : it->second.Get();
    }
};

// A form: objects held in variables by name, and a scope object.
class Form : public Cy_Object {
public:
    std::map<std::string, Cy_ObjectPtr> variables;
    Cy_ObjectPtrT<Scope> scope{new Scope()};
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int) const override
    {
        auto it = variables.find(name.GetString());
        if (it == variables.end())
            return CY_NO_VARIABLE;
        out.SetObject(it->second.Get(), 0);
        return CY_OK;
    }
    Cy_Object* GetGlobalObject() const override { return scope.Get(); }
};

inline int32_t IntAt(const Cy_Dataset& ds, int row, int col)
{
    Cy_Variant value;
    ds.GetColumn(row, col, value);
    return value.ToInt32();
}

struct EventRecord {
    int slot = -1;
    int reason = 0;
    int row = 0;
    int count = 0;
    int oldrow = 0;
    int newrow = 0;
    int col = 0;
    Cy_Variant oldvalue;
    Cy_Variant newvalue;
};

// Native handlers for every dataset event. The can-change answers and the
// rewrites of the information are set by the test.
class Listener : public Cy_Object {
public:
    std::vector<EventRecord> events;
    int32_t canAnswer = 1;
    int rewriteNewRow = -100;
    bool rewriteValue = false;
    Cy_Variant replacement;

    void Attach(Cy_Dataset& ds, int slot)
    {
        static const CY_EVENT_HANDLER handlers[] = {
            nullptr,
            CyEventHandler(&Listener::OnCanColumnChange),
            CyEventHandler(&Listener::OnColumnChanged),
            CyEventHandler(&Listener::OnValueChanged),
            CyEventHandler(&Listener::OnCanRowPosChange),
            CyEventHandler(&Listener::OnRowPosChanged),
            CyEventHandler(&Listener::OnRowsetChanged),
        };
        ds.GetEventObject(slot, 1)->AddHandler(this, handlers[slot]);
    }
    int Count(int slot) const
    {
        int n = 0;
        for (const EventRecord& e : events)
            n += e.slot == slot;
        return n;
    }
    const EventRecord* Last(int slot) const
    {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->slot == slot)
                return &*it;
        return nullptr;
    }

    int32_t OnCanColumnChange(const Cy_Object*, Cy_Object* info) { return ColChange(CY_DSEVENT_CANCOLUMNCHANGE, info); }
    int32_t OnColumnChanged(const Cy_Object*, Cy_Object* info) { return ColChange(CY_DSEVENT_ONCOLUMNCHANGED, info); }
    int32_t OnValueChanged(const Cy_Object*, Cy_Object* info) { return ColChange(CY_DSEVENT_ONVALUECHANGED, info); }
    int32_t OnCanRowPosChange(const Cy_Object*, Cy_Object* info) { return RowPos(CY_DSEVENT_CANROWPOSCHANGE, info); }
    int32_t OnRowPosChanged(const Cy_Object*, Cy_Object* info) { return RowPos(CY_DSEVENT_ONROWPOSCHANGED, info); }
    int32_t OnRowsetChanged(const Cy_Object*, Cy_Object* object)
    {
        auto* info = static_cast<Cy_DSRowsetChangeEventInfo*>(object);
        EventRecord e;
        e.slot = CY_DSEVENT_ONROWSETCHANGED;
        e.reason = info->reason;
        e.row = info->row;
        e.count = info->count;
        events.push_back(e);
        return 1;
    }

private:
    int32_t ColChange(int slot, Cy_Object* object)
    {
        auto* info = static_cast<Cy_DSColChangeEventInfo*>(object);
        EventRecord e;
        e.slot = slot;
        e.row = info->row;
        e.col = info->col;
        e.oldvalue = info->oldvalue;
        e.newvalue = info->newvalue;
        events.push_back(e);
        if (slot != CY_DSEVENT_CANCOLUMNCHANGE)
            return 1;
        if (rewriteValue)
            info->newvalue = replacement;
        return canAnswer;
    }
    int32_t RowPos(int slot, Cy_Object* object)
    {
        auto* info = static_cast<Cy_DSRowPosChangeEventInfo*>(object);
        EventRecord e;
        e.slot = slot;
        e.oldrow = info->oldrow;
        e.newrow = info->newrow;
        e.reason = info->reason;
        events.push_back(e);
        if (slot != CY_DSEVENT_CANROWPOSCHANGE)
            return 1;
        if (rewriteNewRow != -100)
            info->newrow = rewriteNewRow;
        return canAnswer;
    }
};

}  // namespace lumtest
