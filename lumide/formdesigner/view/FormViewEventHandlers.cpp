// CFormDesignView (CFormDesignView.h): event handlers from the design
// page. A double-click on a component goes to the function that handles
// its default event, naming and creating one on the script page when there
// is none; the canvas menu's "Go to &Event Handler ..." goes to an
// existing one.
//
// A double-click (GoToDefaultEventHandler), in this order:
//   1. the component's contents editor, when it has one, takes it;
//   2. pending special edits end (a cancelled "Save changes?" stops);
//   3. nothing on a layout other than the default one, for a component
//      without a project item, or an event it lacks or hides;
//   4. a handler the element names is gone to; when the script lacks it,
//      an editable form asks 16521 and Yes creates it under that name;
//   5. without one, an editable form names it after the dotted id and
//      writes the attribute (not recorded for undo: the script page's
//      edit marks the view modified);
//   6. the source page follows the design, the function is looked for
//      again, else its stub is appended and the caret put in its body.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/script/EventHandlers.h"
#include "lumide/project/pane/EventScript.h"
#include "lumide/project/pane/PropertyPaneHost.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <string>

using namespace lumide::formscript;

int CFormDesignView::GoToScriptFunction(const CString& name, bool switchPage)
{
    CLumcodeedit& editor = ScriptEditor();
    if (!editor.GetSafeHwnd() || name.IsEmpty())
        return 0;
    if (switchPage && GetCurrentPage() != 2)
        ShowPage(2);
    return lumide::project::GoToEventFunctionInEditor(editor, name);
}

lumide::project::EventScriptPlace CFormDesignView::GetEventScriptPlace()
{
    lumide::project::EventScriptPlace place;
    place.view = this;
    if (ScriptEditor().GetSafeHwnd())
        place.editor = &ScriptEditor();
    return place;
}

int CFormDesignView::GoToDefaultEventHandler(Cy_Object* component)
{
    CQDFormCtrl* canvas = GetCanvasHost();
    CTiFDLItem* formItem = GetFDLItem();
    if (!component || !canvas || !ScriptEditor().GetSafeHwnd())
        return 0;
    if (canvas->OpenContentsEditor(Cy_XString(component->GetName() ? component->GetName() : ""), component,
                                   Cy_XString()) != 0)
        return 0;
    if (!canvas->EndPendingEdits(1))
        return 0;
    if (IsNonDefaultLayoutShown() || !formItem)
        return 0;
    CTiObject* item = component == GetDesignForm() ? static_cast<CTiObject*>(formItem)
                                                    : formItem->FindObjectItem(component);
    if (!item || !item->GetObject())
        return 0;
    const char* event = DefaultEventOf(component);
    if (!CTiObject::FindPropInfo(component, event) || IsHiddenEvent(component, event))
        return 0;

    const bool readOnly = CQDView::IsReadOnly() != FALSE;
    Cy_XString handler = item->GetAttrStr(event);
    if (!handler.IsEmpty()) {
        if (GoToScriptFunction(CString(handler.GetString()), true) || readOnly)
            return 0;
        const std::string text =
            std::string("Cannot find the '") + handler.GetString() + "' function. Do you want to create?";
        lumide::formview::FormMessage question{CString(text.c_str()), u"Confirm", MB_YESNO | MB_ICONQUESTION,
                                               kIdsCannotFindFunction};
        if (Ask(question) != IDYES)
            return 0;
    } else {
        if (readOnly)
            return 0;
        // The id counts from inside the form: the form's own name is not
        // part of it.
        std::string dotted = item->GetDottedID().GetString();
        if (const char* formName = GetDesignForm() ? GetDesignForm()->GetName() : nullptr; formName && *formName) {
            const std::string outer = std::string(formName) + ".";
            if (dotted.compare(0, outer.size(), outer) == 0)
                dotted.erase(0, outer.size());
        }
        handler = Cy_XString(GeneratedHandlerName(dotted, event).c_str());
        if (!item->SetAttrStr(event, handler.GetString()))
            return 0;
    }

    m_pages.UpdateSourceFromDesign();
    const CString name(handler.GetString());
    if (GoToScriptFunction(name, true))
        return 0;
    Cy_XString body;
    Cy_XString named = handler;
    if (!item->MakeEventBody(event, named, body, false, nullptr))
        return 0;
    CLumcodeedit& editor = ScriptEditor();
    editor.InsertText(editor.GetLength(), CString(body.GetString()));
    m_panesSite.RefreshPropertyRow(item, event);
    (void)m_pages.StoreScriptInForm();
    m_scriptSite.AddKnownFunction(handler);
    (void)GoToScriptFunction(name, true);
    return 0;
}

int CFormDesignView::GoToEventHandlerEntry(int n)
{
    CQDPIDFormBase* form = GetDesignForm();
    CTiObject* first = form ? static_cast<CTiObject*>(form->GetSelectedItems().GetAt(0)) : nullptr;
    if (!first || n < 0)
        return 0;
    int count = 0;
    for (const ComponentEvent& event : ListComponentEvents(first)) {
        if (event.handler.IsEmpty() || count++ != n)
            continue;
        const CString name(event.handler.GetString());
        if (GoToScriptFunction(name, true))
            return 1;
        AddOutputLine(0, 0, Cy_XString((std::string("Fail to activate function : '") + event.handler.GetString() + "'").c_str()));
        return 0;
    }
    return 0;
}
