// Event rows of the property pane: an event row's value is the name of
// the script function that handles it. Confirming a row writes the event
// attribute, names a new handler when the row is left empty, creates the
// function in the script the object's file keeps and puts the caret in
// its body; clearing a row may comment the old function out. The text
// work is in EventScript.cpp; the pane decides which script and asks.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/EventScript.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace lumide::project;

namespace event_handlers {

// The action an event handler's change is recorded under.
constexpr int kHandlerChangedAction = 8;

std::string Quoted(const char* before, const CString& name, const char* after)
{
    std::string text(before);
    text.append(name.ToUtf8()).append(after);
    return text;
}

bool Ask(HWND owner, const std::string& text)
{
    const CString question(text.c_str());
    return ::MessageBoxW(owner, question, u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string TypeNameOf(CTiObject* object)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    return engine && engine->GetTypeName() ? engine->GetTypeName() : "";
}

// The file item that keeps the object: the object itself for a file's
// own item (an application), else its owner's.
CTiFileItem* FileItemOf(CTiObject* object)
{
    if (auto* file = dynamic_cast<CTiFileItem*>(object))
        return file;
    return dynamic_cast<CTiFileItem*>(object->GetFileItem());
}

bool HasFunction(CTiPropGrid& grid, const CString& name)
{
    return grid.m_pFunctionNames && grid.m_pFunctionNames->Find(name.ToUtf8().c_str()) >= 0;
}

}  // namespace event_handlers

bool CBarProperty::IsPaneReadOnly() const
{
    return (GetStatus() & kStatusReadOnly) != 0;
}

int CBarProperty::GoToEventFunction(CWnd* view, CLumcodeedit* editor, const CString& name, bool switchTab)
{
    const PropertyViewKind kind = Host().GetViewKind(view);
    if (!editor || (kind != PropertyViewKind::kFormDesign && kind != PropertyViewKind::kScript &&
                    kind != PropertyViewKind::kText))
        return 0;
    // The script tab is shown before the caret is placed, so the editor
    // scrolls in the window the user sees.
    if (switchTab && kind == PropertyViewKind::kFormDesign && !name.IsEmpty())
        Host().ShowScriptTab(view);
    return GoToEventFunctionInEditor(*editor, name);
}

int CBarProperty::CommentOutEventFunction(CWnd* view, CLumcodeedit* editor, const CString& name)
{
    if (!editor || !GoToEventFunction(view, editor, name, false))
        return 0;
    if (!CommentOutEventFunctionInEditor(*editor, name))
        return 0;
    if (Host().GetViewKind(view) == PropertyViewKind::kFormDesign)
        Host().MarkViewChanged(view);
    return 1;
}

std::string CBarProperty::EventHandlerPrefixOf(CTiObject* object)
{
    const bool multi = IsMultipleSelection();
    std::vector<std::string> types;
    if (multi)
        for (CTiObject* selected : Host().GetDesignSelection(m_pLinkedView))
            types.push_back(event_handlers::TypeNameOf(selected));
    // The id counts from inside the form; a design form the walk does not
    // stop at (not the designer's own form class) is left out here.
    std::string dotted = object->GetDottedID().GetString();
    Cy_FormBase* form = object->GetFDLItem() ? Host().GetDesignForm(m_pLinkedView) : nullptr;
    if (form && !form->IsInstanceOf("QdForm") && form->GetName()) {
        const std::string outer = std::string(form->GetName()) + ".";
        if (dotted.compare(0, outer.size(), outer) == 0)
            dotted.erase(0, outer.size());
    }
    return EventHandlerPrefix(object->GetItemType() == kItemApplication, multi, types, dotted);
}

bool CBarProperty::WriteEventAttribute(CTiObject* object, const CString& event, const CString& oldValue,
                                       const CString& value)
{
    const std::string name = event.ToUtf8();
    const std::string text = value.ToUtf8();
    if (object->GetFDLItem()) {
        std::vector<CTiObject*> targets;
        if (IsMultipleSelection() && Host().GetDesignForm(m_pLinkedView))
            targets = Host().GetDesignSelection(m_pLinkedView);
        if (targets.empty())
            targets.push_back(object);
        for (CTiObject* target : targets)
            if (!target->SetAttrStr(name.c_str(), text.c_str()))
                return false;
        return true;
    }
    if (!object->SetAttrStr(name.c_str(), text.c_str()))
        return false;
    if (CTiFileItem* file = event_handlers::FileItemOf(object)) {
        if (CTiUndoItem* undo = file->GetUndoItem()) {
            undo->Add(static_cast<__qd_act_area>(GetUndoAreaOfItemType(object->GetItemType())),
                      static_cast<__qd_action_basic>(event_handlers::kHandlerChangedAction), object->GetObject(),
                      Cy_XString(name.c_str()), Cy_XString(oldValue.ToUtf8().c_str()), Cy_XString(text.c_str()), 0);
        }
        file->OnUndoPoint();
    }
    return true;
}

int CBarProperty::CreateEventFunction(CTiObject* object, const EventScriptPlace& place, const CString& event,
                                      const CString& name)
{
    Cy_XString handler(name.ToUtf8().c_str());
    Cy_XString body;
    // Several objects share one handler: its parameters are typed by the
    // shared type (untyped for "common").
    const bool multi = IsMultipleSelection();
    const std::string prefix = multi ? EventHandlerPrefixOf(object) : std::string();
    if (!object->MakeEventBody(event.ToUtf8().c_str(), handler, body, multi, multi ? prefix.c_str() : nullptr))
        return 0;
    place.editor->InsertText(place.editor->GetLength(), CString(body.GetString()));
    if (place.view && Host().GetViewKind(place.view) == PropertyViewKind::kFormDesign)
        Host().MarkViewChanged(place.view);
    if (!event_handlers::HasFunction(m_grid, name)) {
        if (!m_grid.m_pFunctionNames)
            m_grid.m_pFunctionNames = new Cy_XStrArrayObject;
        (void)m_grid.m_pFunctionNames->Add(name.ToUtf8().c_str());
    }
    return GoToEventFunction(place.view, place.editor, name, true);
}

int CBarProperty::EditEventHandler(CTiPropGridItem* row, int code)
{
    CTiObject* object = m_grid.m_pTiObject;
    if (!row || !object || !m_grid.m_pObject)
        return 0;
    const CString event = row->GetCaption();
    CString value = row->GetValue();
    const CString oldValue(object->GetAttrStr(event.ToUtf8().c_str()).GetString());
    const bool multi = IsMultipleSelection();
    const bool changed = oldValue.IsEmpty() || (!value.IsEmpty() && (multi || value != oldValue));
    const bool kept = !(value.IsEmpty() && !oldValue.IsEmpty());
    const bool readOnly = IsPaneReadOnly();

    EventScriptPlace place = Host().FindEventScript(object);
    if (place.editor && object->GetFDLItem())
        row->SetItemEdit(1);
    const bool cleared = !changed && !kept && code == 3;
    if (!cleared && (!place.editor || !place.editor->GetSafeHwnd()))
        return 0;

    if (!cleared && (!changed || readOnly)) {
        if (readOnly && !kept)
            return 0;
        if (value != oldValue && !WriteEventAttribute(object, event, oldValue, value))
            return 0;
        if (GoToEventFunction(place.view, place.editor, value, true))
            return 1;
        if (readOnly || value.IsEmpty())
            return 0;
        if (!event_handlers::Ask(GetSafeHwnd(),
                                 event_handlers::Quoted("Cannot find the '", value,
                                                        "' function. Do you want to create?")))
            return 0;
        return CreateEventFunction(object, place, event, value);
    }

    if (cleared) {
        if (readOnly)
            return 0;
        if (!oldValue.IsEmpty() && Host().IsRemoveFunctionBodyOn() &&
            event_handlers::Ask(GetSafeHwnd(),
                                event_handlers::Quoted("Are you sure you want to delete the '", oldValue,
                                                       "' function?"))) {
            if (!Host().IsProjectOpen())
                return 0;
            if (!CommentOutEventFunction(place.view, place.editor, oldValue))
                return 0;
            if (m_grid.m_pFunctionNames) {
                const int at = m_grid.m_pFunctionNames->Find(oldValue.ToUtf8().c_str());
                if (at >= 0)
                    (void)m_grid.m_pFunctionNames->RemoveAt(at);
            }
        }
        if (!WriteEventAttribute(object, event, oldValue, CString()))
            return 0;
        return 1;
    }

    // A new handler: a row left empty is given a name of its own.
    if (value.IsEmpty())
        value = CString((EventHandlerPrefixOf(object) + "_" + event.ToUtf8()).c_str());
    if (!WriteEventAttribute(object, event, oldValue, value))
        return 0;
    // The pane writes the name into the row itself: no value notification.
    if (m_grid.m_pTiObject == object) {
        const bool filling = m_grid.m_bLoading;
        m_grid.m_bLoading = true;
        row->SetValue(value);
        m_grid.m_bLoading = filling;
    }
    if (GoToEventFunction(place.view, place.editor, value, true))
        return 1;
    return CreateEventFunction(object, place, event, value);
}
