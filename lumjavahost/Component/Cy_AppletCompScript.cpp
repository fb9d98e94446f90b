// Cy_AppletComp's own script surface: the accessors of its properties
// (among them the three whose change reloads the applet, and the debug
// texts) and its script methods.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumjavahost/Diag/Cy_AppletDiag.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

namespace {

// Both empty counts as equal.
bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    return (a.IsEmpty() && b.IsEmpty()) || a == b;
}

// Changes the text object in place, so anyone sharing it sees the new text. With a null slot the
// text is dropped without an error.
void StoreText(Cy_ObjectPtrT<Cy_Text>& slot, const Cy_XString& text)
{
    if (slot)
        slot->Init(text);
}

}  // namespace

// --- code, codebase and archive ------------------------------------------------------------------

int32_t Cy_AppletComp::get_code(Cy_Variant& out)
{
    out.Set(GetCodeText());
    return 0;
}

int32_t Cy_AppletComp::set_code(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (SameText(text, GetCodeText()))
        return 0;
    StoreText(m_pCode, text);
    // The new text is already stored at this point; during initialisation, or without a control,
    // only the reload is skipped.
    if (IsInit() || !m_pAppletCtrl)
        return 0;
    // All three are copied, not just the code: set_codebase empties the control's archive while
    // m_strArchive keeps its text, and this puts it back.
    m_pAppletCtrl->m_strArchive = m_strArchive;
    m_pAppletCtrl->m_strCodeBase = GetCodeBaseText();
    m_pAppletCtrl->m_strCode = GetCodeText();
    return ReloadApplet("set_code");
}

int32_t Cy_AppletComp::get_codebase(Cy_Variant& out)
{
    out.Set(GetCodeBaseText());
    return 0;
}

int32_t Cy_AppletComp::set_codebase(const Cy_Variant& value)
{
    Cy_XString text = value.Deref().ToString();
    if (SameText(text, GetCodeBaseText()))
        return 0;
    // An empty codebase stays empty, which also keeps GetAt from being asked for index -1.
    // Otherwise "classes" becomes "classes/", while "classes/" and "classes\" stay as they are.
    if (!text.IsEmpty()) {
        const char last = text.GetAt(text.GetLength() - 1);
        if (last != '\\' && last != '/')
            text += "/";
    }
    StoreText(m_pCodeBase, text);
    // Design mode stops here as well, unlike in set_code and set_archive: the text is stored but
    // the control is not touched.
    if (IsDesign() || IsInit() || !m_pAppletCtrl)
        return 0;
    m_pAppletCtrl->m_strCodeBase = GetCodeBaseText();
    m_pAppletCtrl->m_strArchive = "";
    return ReloadApplet("set_codebase");
}

int32_t Cy_AppletComp::get_archive(Cy_Variant& out)
{
    out.Set(m_strArchive);
    return 0;
}

int32_t Cy_AppletComp::set_archive(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (SameText(text, m_strArchive))
        return 0;
    m_strArchive = text;
    if (IsInit() || !m_pAppletCtrl)
        return 0;
    m_pAppletCtrl->m_strArchive = m_strArchive;
    return ReloadApplet("set_archive");
}

// --- popupstyle and contents ---------------------------------------------------------------------

int32_t Cy_AppletComp::get_popupstyle(Cy_Variant& out)
{
    out.SetBoolean(m_bPopupStyle);
    return 0;
}

int32_t Cy_AppletComp::set_popupstyle(const Cy_Variant& value)
{
    // Only the flag changes. CreateAppletWindow turns it into WS_POPUP or WS_CHILD, so a window
    // that already exists keeps its style.
    m_bPopupStyle = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_AppletComp::get_contents(Cy_Variant& out)
{
    Cy_XString text;
    // A failed read discards whatever GetContents left in text. The script gets an empty text and
    // no error, whereas set_contents answers -1 without a control.
    if (!m_pAppletCtrl || m_pAppletCtrl->GetContents(text) != 0)
        text = "";
    out.Set(text);
    return 0;
}

int32_t Cy_AppletComp::set_contents(const Cy_Variant& value)
{
    if (!m_pAppletCtrl)
        return -1;
    return m_pAppletCtrl->SetContents(value.Deref().ToString());
}

// --- the debug texts -------------------------------------------------------------------------------

int32_t Cy_AppletComp::get_debugjdk(Cy_Variant& out)
{
    // The dump comes first, so that anything it writes is in the text read next.
    DumpJavaInfo();
    out.Set(CyAppletJdkText());
    return 0;
}

int32_t Cy_AppletComp::get_debugjvm(Cy_Variant& out)
{
    out.Set(CyAppletVMArgsText());
    return 0;
}

int32_t Cy_AppletComp::get_debugload(Cy_Variant& out)
{
    out.Set(CyAppletLoadTrace());
    return 0;
}

int32_t Cy_AppletComp::get_debuglistprop(Cy_Variant& out)
{
    DumpJavaInfo();
    out.Set(CyAppletPropertyListText());
    return 0;
}

int32_t Cy_AppletComp::get_debuglistmethod(Cy_Variant& out)
{
    DumpJavaInfo();
    out.Set(CyAppletMethodListText());
    return 0;
}

// --- script methods ---------------------------------------------------------------------------------

int32_t Cy_AppletComp::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    AddFlags(kFlagShown);
    (void)ApplyCSSObject(nullptr);
    // Safe to repeat on a second "show", since a frame's event that already has the handler is
    // skipped. OnDestroyCanvas takes the handlers off again.
    HookFrameMoveEvents();
    (void)OnCreated();
    // onmove ignores its arguments, so it can be called directly with nulls to put the applet
    // window in place without waiting for a frame to move.
    if (visible) {
        (void)SetVisible(1);
        (void)onmove(nullptr, nullptr);
    }
    return 0;
}

int32_t Cy_AppletComp::method_isInstalled(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_XString version;
    result.Set(static_cast<int32_t>(Cy_AppletCtrl::GetJavaVersion(version) ? 1 : 0));
    return 0;
}

int32_t Cy_AppletComp::method_isLoaded(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(static_cast<int32_t>(m_pAppletCtrl ? m_pAppletCtrl->m_bLoaded : 0));
    return 0;
}

int32_t Cy_AppletComp::method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return kWrongArgs;
    const Cy_XString name = args[0].ToString();
    const int count = argc - 1;
    // A call without arguments needs no argument array.
    if (count == 0)
        return CallMethod(name, nullptr, 0, result);
    Cy_Variant* array = Cy_Canvas::CreatePostMessageArgs(count);
    if (!array)
        return kNoMemory;
    // The first argument is the method's name, so the rest move down by one: with argc 3, args[1]
    // and args[2] become array[0] and array[1].
    for (int i = 0; i < count; ++i)
        array[i].SetValue(args[i + 1]);
    // The answer is held until the array is released, so a failed call frees it too.
    const int32_t answer = CallMethod(name, array, count, result);
    Cy_Canvas::ClearPostMessageArgs(count, array);
    return answer;
}

int32_t Cy_AppletComp::method_getProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc <= 0 || !args)
        return kWrongArgs;
    return GetProperty(args[0].ToString(), result);
}

int32_t Cy_AppletComp::method_setProperty(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // Exactly a name and a value are accepted, while method_getProperty ignores arguments after
    // the name.
    if (argc != 2 || !args)
        return kWrongArgs;
    // SetProperty gets a variant of its own, not the caller's argument.
    Cy_Variant copy;
    copy.SetValue(args[1]);
    return SetProperty(args[0].ToString(), copy);
}
