// The command controls, their list and the recovery notice.
//
// Keys are looked for in a control's message-key text by substring, as the
// registrations always have: with the text "AB" the key "B" counts as
// present, and removing "B" from "AB,C" takes the occurrence inside "AB".
// An empty key (from "a,,b") names nothing and is passed over.
//
// The recovery notice calls script functions, and a callback may register
// or withdraw keys while the notice walks the list: the walk goes over a
// counted copy of the list taken at its start.
#include "Tyrse/Binding/Cy_CommandControl.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Queue/Cy_ServerKey.h"

#include <array>
#include <vector>

namespace {

// Type codes and group of the property rows.
enum : int32_t {
    kTypeInteger = 0,
    kTypeText = 1,
    kTypeBoolean = 2,
    kTypeObject = 100,
};
constexpr int32_t kGroupState = 8;
constexpr uint32_t kFlagReadOnly = 0x40;

template <auto Getter>
constexpr _MAP_OBJPROP_INFO ControlProp(const char* name, int32_t typeCode, const char* helpText)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter>(name, -1, kFlagReadOnly, helpText, "", kGroupState);
    row.info.typeCode = typeCode;
    return row;
}

// The update type names of "command", compared without regard to case;
// every other text, the empty one too, means update.
struct UpdateTypeName {
    const char* name;
    int32_t code;
};
constexpr std::array<UpdateTypeName, 7> kUpdateTypes = {{
    {"Append", PUSH_UPDATE_APPEND},
    {"Insert", PUSH_UPDATE_INSERT},
    {"Replace", PUSH_UPDATE_REPLACE},
    {"Load", PUSH_UPDATE_LOAD},
    {"Used", PUSH_UPDATE_USED},
    {"AllUpdate", PUSH_UPDATE_ALLUPDATE},
    {"MakeRow", PUSH_UPDATE_MAKEROW},
}};

// The names of the update types, by code, as the "type" property reads them.
constexpr std::array<const char*, 8> kUpdateTypeNames = {
    "append", "update", "insert", "replace", "load", "used", "allupdate", "makerow",
};

const char* TextOf(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// A missing text counts as the empty one.
bool SameTextNoCase(const Cy_XString& a, const Cy_XString& b)
{
    return cy_stricmp(TextOf(a), TextOf(b)) == 0;
}

bool Occurs(const Cy_XString& text, const Cy_XString& key)
{
    return !key.IsEmpty() && text.Find(key.GetString()) >= 0;
}

Cy_XStrArrayBase SplitKeys(const Cy_XString& text)
{
    Cy_XStrArrayBase keys;
    if (!text.IsEmpty())
        (void)SplitPushKeys(text, keys);
    return keys;
}

// Takes the first occurrence of key out of text up to the comma after it,
// and the character before it (the separating comma when the key stood
// whole; inside a longer key, that key's part before it goes too).
void TakeKeyOut(Cy_XString& text, const Cy_XString& key)
{
    const int at = text.Find(key.GetString());
    if (at < 0)
        return;
    const int comma = text.Find(u',', at);
    Cy_XString rest = at > 0 ? text.Left(at - 1) : Cy_XString();
    if (comma >= 0) {
        if (!rest.IsEmpty())
            rest += ",";
        rest += text.Mid(comma + 1);
    }
    text = rest;
}

}  // namespace

int32_t PushUpdateTypeCode(const Cy_XString& text)
{
    for (const UpdateTypeName& entry : kUpdateTypes)
        if (cy_stricmp(TextOf(text), entry.name) == 0)
            return entry.code;
    return PUSH_UPDATE_UPDATE;
}

template <>
struct Cy_ScriptTable<Cy_CommandControl> {
    static const _MAP_OBJPROP_INFO properties[9];
};

using Cc = Cy_CommandControl;

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cc>::properties[9] = {
    ControlProp<&Cc::get_messagetype>("messagetype", kTypeText, "messagetype Property"),
    ControlProp<&Cc::get_messagekey>("messagekey", kTypeText, "messagekey Property"),
    ControlProp<&Cc::get_objform>("objform", kTypeObject, "formobj Property"),
    // Declared as text, read as the dataset object itself: scripts use the
    // object, the declared type is kept for the tools that list it.
    ControlProp<&Cc::get_objdataset>("objdataset", kTypeText, "datasetid Property"),
    ControlProp<&Cc::get_type>("type", kTypeText, "type Property"),
    ControlProp<&Cc::get_callback>("callback", kTypeText, "callback Property"),
    ControlProp<&Cc::get_row>("row", kTypeInteger, "row Property"),
    ControlProp<&Cc::get_check>("check", kTypeBoolean, "check Property"),
    ControlProp<&Cc::get_activeformcallback>("activeformcallback", kTypeBoolean, "activeformcallback Property"),
};

CY_IMPLEMENT_TYPE(Cy_CommandControl, Cy_Object, "CommandControl")
CY_IMPLEMENT_TYPE(Cy_CommandControlArrayObject, Cy_ObjectArrayObject, "CommandControlArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_CommandControl, Cy_Object, Cy_ScriptTable<Cy_CommandControl>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

bool Cy_CommandControl::Matches(const Cy_CommandValues& values) const
{
    return SameTextNoCase(messageType, values.messageType) && SameTextNoCase(callback, values.callback) &&
           updateType == values.updateType && row == values.row && form.Get() == values.form &&
           dataset.Get() == values.dataset && check == values.check &&
           activeFormCallback == values.activeFormCallback;
}

void Cy_CommandControl::SplitMessageKeys()
{
    if (messageKeys.IsEmpty()) {
        keyList.Release();
        return;
    }
    if (!keyList)
        keyList = new Cy_XStrArrayObject;
    if (keyList)
        (void)SplitPushKeys(messageKeys, *keyList);
}

void Cy_CommandControl::BuildColumnMap(const Cy_LayOutArrayObject* layouts)
{
    Cy_Object* target = dataset.Get();
    if (!target || !target->IsInstanceOf(Cy_Dataset::_TypeCode()))
        return;
    const int32_t found = FindLayout(layouts, messageType);
    const Cy_LayOut* layout = found >= 0 ? layouts->GetLayoutAt(found) : nullptr;
    if (!layout)
        return;
    const auto* table = static_cast<const Cy_Dataset*>(target);
    Cy_ObjectPtrT<Cy_IntArrayObject> map(new Cy_IntArrayObject);
    if (!map)
        return;
    const int fieldCount = layout->fields ? layout->fields->GetCount() : 0;
    for (int f = 0; f < fieldCount; ++f) {
        const Cy_Field* field = layout->fields->GetFieldAt(f);
        if (map->Add(field ? table->GetColIndex(TextOf(field->id)) : -1) < 0)
            return;
    }
    columnMap = map;
}

int32_t Cy_CommandControl::GetColumnOf(int32_t field) const
{
    if (!columnMap || field < 0 || field >= columnMap->GetCount())
        return -1;
    return columnMap->GetAt(field);
}

int32_t Cy_CommandControl::get_messagetype(Cy_Variant& out) const
{
    out.Set(messageType);
    return 0;
}

int32_t Cy_CommandControl::get_messagekey(Cy_Variant& out) const
{
    out.Set(messageKeys);
    return 0;
}

int32_t Cy_CommandControl::get_objform(Cy_Variant& out) const
{
    out.SetObject(form.Get(), 0);
    return 0;
}

int32_t Cy_CommandControl::get_objdataset(Cy_Variant& out) const
{
    out.SetObject(dataset.Get(), 0);
    return 0;
}

int32_t Cy_CommandControl::get_type(Cy_Variant& out) const
{
    if (updateType >= 0 && size_t(updateType) < kUpdateTypeNames.size())
        out.Set(Cy_XString(kUpdateTypeNames[size_t(updateType)]));
    return 0;
}

int32_t Cy_CommandControl::get_callback(Cy_Variant& out) const
{
    out.Set(callback);
    return 0;
}

int32_t Cy_CommandControl::get_row(Cy_Variant& out) const
{
    out.Set(row);
    return 0;
}

int32_t Cy_CommandControl::get_check(Cy_Variant& out) const
{
    out.SetBoolean(check != 0);
    return 0;
}

int32_t Cy_CommandControl::get_activeformcallback(Cy_Variant& out) const
{
    out.SetBoolean(activeFormCallback != 0);
    return 0;
}

Cy_CommandControl* Cy_CommandControlArrayObject::GetControlAt(int32_t index) const
{
    return static_cast<Cy_CommandControl*>(GetObjectAt(index));
}

void Cy_CommandControlArrayObject::AddCommandControl(const Cy_CommandValues& values,
                                                     const Cy_LayOutArrayObject* layouts)
{
    const Cy_XStrArrayBase keys = SplitKeys(values.keys);
    for (int c = 0; c < GetCount(); ++c) {
        Cy_CommandControl* control = GetControlAt(c);
        if (!control || !control->Matches(values))
            continue;
        bool changed = false;
        for (int k = 0; k < keys.GetCount(); ++k) {
            const Cy_XString& key = keys.GetAt(k);
            if (key.IsEmpty() || Occurs(control->messageKeys, key))
                continue;
            control->messageKeys += ",";
            control->messageKeys += key;
            changed = true;
        }
        if (changed)
            control->SplitMessageKeys();
        return;
    }
    Cy_CommandControlPtr control(new Cy_CommandControl);
    if (!control)
        return;
    control->messageType = values.messageType;
    control->messageKeys = values.keys;
    control->form = values.form;
    control->dataset = values.dataset;
    control->row = values.row;
    control->updateType = values.updateType;
    control->callback = values.callback;
    control->check = values.check;
    control->activeFormCallback = values.activeFormCallback;
    control->SplitMessageKeys();
    control->BuildColumnMap(layouts);
    (void)Add(Cy_ObjectPtr(control.Get()));
}

void Cy_CommandControlArrayObject::RemoveCommandControl(const Cy_CommandValues& values)
{
    int found = -1;
    for (int c = 0; c < GetCount() && found < 0; ++c)
        if (const Cy_CommandControl* control = GetControlAt(c); control && control->Matches(values))
            found = c;
    if (found < 0)
        return;
    const Cy_XStrArrayBase keys = SplitKeys(values.keys);
    if (keys.GetCount() == 0) {
        RemoveAt(found);
        return;
    }
    Cy_CommandControl* control = GetControlAt(found);
    for (int k = 0; k < keys.GetCount(); ++k)
        if (!keys.GetAt(k).IsEmpty())
            TakeKeyOut(control->messageKeys, keys.GetAt(k));
    control->SplitMessageKeys();
    if (control->messageKeys.IsEmpty())
        RemoveAt(found);
}

int32_t Cy_CommandControlArrayObject::KeysNotInUse(const Cy_XString& messageType, const Cy_XString& keys,
                                                   Cy_XString& out) const
{
    Cy_XStrArrayBase left = SplitKeys(keys);
    for (int c = 0; c < GetCount(); ++c) {
        const Cy_CommandControl* control = GetControlAt(c);
        if (!control || !SameTextNoCase(control->messageType, messageType))
            continue;
        for (int k = left.GetCount() - 1; k >= 0; --k)
            if (Occurs(control->messageKeys, left.GetAt(k)))
                left.RemoveAt(k);
    }
    Cy_XString joined;
    for (int k = 0; k < left.GetCount(); ++k) {
        if (left.GetAt(k).IsEmpty())
            continue;
        if (!joined.IsEmpty())
            joined += ",";
        joined += left.GetAt(k);
    }
    out = joined;
    return 0;
}

void Cy_CommandControlArrayObject::ResetRecoveryMarks()
{
    for (int c = 0; c < GetCount(); ++c)
        if (Cy_CommandControl* control = GetControlAt(c))
            control->recoveryMark = 0;
}

namespace {

// Calls the form's function named like the control's callback with the
// recovery arguments; whether the name could be read from the form (the
// control is then marked, called or not).
bool CallRecovery(const Cy_CommandControl& control, Cy_Variant (&arguments)[4])
{
    Cy_Object* form = control.form.Get();
    Cy_Variant function;
    if (form->GetVariable(control.callback, function, 0) != 0)
        return false;
    if (const Cy_Object* held = function.Deref().ToObject();
        held && held->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
        Cy_Variant result;
        (void)form->CallMethod(control.callback, arguments, 4, result);
    }
    return true;
}

}  // namespace

void NotifyRecovery(Cy_CommandControlArrayObject* controls, const Cy_ServerKey& key)
{
    if (!controls)
        return;
    controls->ResetRecoveryMarks();
    std::vector<Cy_CommandControlPtr> snapshot;
    snapshot.reserve(size_t(controls->GetCount()));
    for (int c = 0; c < controls->GetCount(); ++c)
        snapshot.emplace_back(controls->GetControlAt(c));
    const int keyCount = key.keys ? key.keys->GetCount() : 0;
    for (const Cy_CommandControlPtr& control : snapshot) {
        if (!control || !SameTextNoCase(control->messageType, key.type))
            continue;
        for (int k = 0; k < keyCount && !control->recoveryMark; ++k) {
            if (!Occurs(control->messageKeys, key.keys->GetAt(k)))
                continue;
            const Cy_Object* form = control->form.Get();
            if (!form || !form->IsInstanceOf(Cy_FormBase::_TypeCode()))
                break;
            Cy_Variant arguments[4];
            arguments[0].Set(int32_t(-1));
            arguments[1].Set(Cy_XString(""));
            arguments[2].Set(Cy_XString(""));
            arguments[3].Set(Cy_XString("RECOVERY"));
            if (CallRecovery(*control, arguments))
                control->recoveryMark = 1;
        }
    }
}
