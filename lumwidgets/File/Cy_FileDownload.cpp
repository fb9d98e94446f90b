// Cy_FileDownload's class, its script surface as rows, the lifecycle that
// makes and lets go of its transfer object, timeout and retry, the
// download method and the end of a transfer. Input and painting are in
// Cy_FileDownloadView.cpp.
//
// download, step by step:
//   1. The URL is the argument, else downloadurl; the suggested name is
//      downloadfilename, else the URL's last segment (the whole URL
//      without a "/"), a query included.
//   2. A save dialog titled "FileSave" suggests the name; a name with a
//      dot puts a filter of its extension (everything after the last dot)
//      before the dialog's own, and a chosen name without a dot gets that
//      extension.
//   3. The transfer object receives the URL into the chosen file,
//      synchronously; a cancelled dialog leaves no file and the transfer
//      object refuses the missing one, so the result is false and no
//      event fires.
#include "lumwidgets/File/Cy_FileDownload.h"

#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/File/Cy_FileDownloadErrorEventInfo.h"
#include "lumwidgets/File/Cy_FileDownloadLoadEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

// Turns a label into a control that fetches a URL into a file the user picks. OnCreated opens the
// transfer object and registers OnTransferCompleted with it, method_download runs the dialog and
// hands URL and file over, and OnTransferCompleted turns the outcome into the component's own
// event. The script rows read and write the same members the download uses, so a URL or name set
// by script counts from the next call. Before OnCreated and after OnDestroy there is no transfer
// object, and a download then answers false without opening the dialog.
CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDownload, Cy_Static, 0, 1)

namespace {

using namespace cy_widget_rows;

constexpr int32_t kCategoryEvent = 6;
constexpr int32_t kCategoryBehaviour = 8;
constexpr int32_t kEventType = 0x25;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, const char* defaultText, int32_t category,
                                int32_t level, const char* help, uint32_t flags = 0, const char* editor = "")
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, category),
                       {.level = level, .typeCode = typeCode, .editor = editor});
}

// Slot and name are template arguments because the getter is instantiated for the pair; the row
// takes its name from the same argument, so getter and row cannot disagree.
template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO EventRow(int32_t level, const char* signature)
{
    return Row<CyReadEvent<Slot, Name>>(Name.text, kEventType, "", kCategoryEvent, level, signature,
                                        CY_PROPFLAG_EVENT);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FileDownload> {
    using D = Cy_FileDownload;
    // The default texts are separate from the real starting values: "5" matches the 5 the
    // constructor passes to the transfer core, "3" matches the core's m_retry. Change them
    // together.
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        kTabOrderRow,
        kTabStopRow,
        Row<CyReadMember<&D::downloadUrl>, CyWriteMember<&D::downloadUrl>>("downloadurl", 1, "", kCategoryText, 1,
                                                                            "DownloadURL Property"),
        Row<CyRead<&D::get_timeout>, &D::set_timeout>("timeout", 0, "5", kCategoryBehaviour, 0, "timeout property"),
        Row<CyRead<&D::get_retry>, &D::set_retry>("retry", 0, "3", kCategoryBehaviour, 0, "retry property"),
        Row<CyReadMember<&D::downloadFileName>, CyWriteMember<&D::downloadFileName>>(
            "downloadfilename", 1, "", kCategoryText, 2, "Download Filename Property"),
        Row<CyRead<&D::get_linespace>, &D::set_linespace>("linespace", 0, "0", kCategoryStyle, 0, "LineSpace Property",
                                                  kStyleFlag, "Scalar"),
        EventRow<&Cy_Component::onclick, "onclick">(1, "onclick( obj:Object, e:lumetra.ClickEventInfo )"),
        EventRow<&Cy_Component::onkeydown, "onkeydown">(1, "onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
        EventRow<&Cy_Component::onkeyup, "onkeyup">(1, "onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
        EventRow<&Cy_Component::onsetfocus, "onsetfocus">(1, "onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
        EventRow<&Cy_Component::onkillfocus, "onkillfocus">(1,
                                                            "onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
        EventRow<&D::onsuccess, "onsuccess">(2, "onsuccess( obj:Object, e:lumetra.FileDownloadEventInfo )"),
        EventRow<&D::onerror, "onerror">(1, "onerror( obj:Object, e:lumetra.FileDownloadErrorEventInfo )"),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
        CyMethodRow<&D::method_download>("download", "download([strUrl])", 1, 1, 2, 0x0),
    };
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_FileDownload>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_FileDownload>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDownload, Cy_Static, Cy_ScriptTable<Cy_FileDownload>::properties,
                         Cy_ScriptTable<Cy_FileDownload>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_FileDownload, Cy_ScriptTable<Cy_FileDownload>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_FileDownload, Cy_ScriptTable<Cy_FileDownload>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_FileDownload::Cy_FileDownload() : Cy_FileTransferCore(5) {}

Cy_FileDownload::~Cy_FileDownload()
{
    // Within the destructor this call resolves to this class's OnDestroy. After an earlier
    // OnDestroy the transfer is already gone and CloseTransfer returns at once.
    OnDestroy();
}

int32_t Cy_FileDownload::OnCreated()
{
    // The 1 asks for a plain Cy_HttpObject when the class object is missing, so the download does
    // not depend on that class being available.
    OpenTransfer(static_cast<CY_EVENT_HANDLER>(&Cy_FileDownload::OnTransferCompleted), 1);
    return Cy_Static::OnCreated();
}

void Cy_FileDownload::OnDestroy()
{
    // Goes first so that the completion handler is off the transfer object before the label's own
    // teardown begins.
    CloseTransfer();
    Cy_Static::OnDestroy();
}

// --- the download ---------------------------------------------------------------------------

int32_t Cy_FileDownload::method_download(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The transfer fires events into script while this method runs; the reference holds the
    // component until the method returns, even if a handler lets go of it.
    const Cy_ObjectPtrT<Cy_FileDownload> keep(this);
    // With argc 0 args is not touched, which lets the click code pass nullptr. An argument that is
    // an empty string still wins over downloadUrl.
    const Cy_XString url = argc >= 1 ? args[0].Deref().ToString() : downloadUrl;
    Cy_XString name = downloadFileName;
    if (name.IsEmpty() && !url.IsEmpty()) {
        // For "/files/report.pdf" slash is 6 and the name becomes "report.pdf". A URL that ends in
        // "/" leaves the name empty, so no extension filter is added below.
        const int slash = url.ReverseFind('/');
        name = slash >= 0 ? url.Mid(slash + 1) : url;
    }
    Cy_ObjectPtrT<Cy_FileDialog> dialog(static_cast<Cy_FileDialog*>(
        Cy_FileDialog::GetClassObject() ? Cy_FileDialog::GetClassObject()->CreateInstanceObject() : nullptr));
    // A reference of its own, because a handler that destroys the component empties m_transfer
    // while the call below is still running.
    const Cy_ObjectPtrT<Cy_HttpObject> transfer(m_transfer);
    // The return value is 0 either way, so only result can tell the caller that nothing was
    // downloaded.
    if (!dialog || !transfer) {
        result.SetBoolean(0);
        return 0;
    }
    dialog->SetRunBaseObject(GetParentObject());
    // The last dot counts: in "archive.tar.gz" it is at 11 and the extension is "gz".
    const int dot = name.ReverseFind('.');
    if (dot >= 0) {
        const Cy_XString extension = name.Mid(dot + 1);
        Cy_Variant previous;
        (void)dialog->GetProperty(Cy_XString("filter"), previous);
        Cy_XString filter;
        // For "pdf" this gives "pdf(*.pdf)|*.pdf|"; the closing bar lets the dialog's previous
        // filter follow directly.
        filter.Format("%s(*.%s)|*.%s|", extension.GetString(), extension.GetString(), extension.GetString());
        filter += previous.Deref().ToString();
        (void)dialog->SetProperty(Cy_XString("filter"), Cy_Variant(filter));
    }
    Cy_Variant on;
    on.SetBoolean(1);
    (void)dialog->SetProperty(Cy_XString("defaultextension"), on);
    const Cy_Variant open[] = {Cy_Variant(Cy_XString("FileSave")), Cy_Variant(int32_t(Cy_FileDialog::kSave)),
                               Cy_Variant(Cy_XString("")), Cy_Variant(name)};
    Cy_Variant chosen;
    (void)dialog->CallMethod(Cy_XString("open"), open, 4, chosen);

    // Filled only when the dialog answered with an object. There is no branch for a cancelled
    // dialog: the empty variant is passed on and the transfer object sets the result.
    Cy_Variant file;
    if (Cy_Object* picked = chosen.Deref().ToObject())
        file.SetObjectValue(picked, 0);
    Cy_Variant synchronous;
    // False as the third argument makes the transfer end inside the call, so result is final and
    // the dialog can be destroyed right after it.
    synchronous.SetBoolean(0);
    const Cy_Variant download[] = {Cy_Variant(url), file, synchronous};
    (void)transfer->method_download(download, 3, result);
    dialog->OnDestroy();
    return 0;
}

int32_t Cy_FileDownload::OnTransferCompleted(const Cy_Object* sender, Cy_Object* info)
{
    // An info of any other type is ignored and raises neither event.
    auto* load = dynamic_cast<Cy_HttpObjLoadEventInfo*>(info);
    if (!load)
        return 0;
    const Cy_ObjectPtrT<Cy_FileDownload> keep(this);
    // The transfer object reports failures through its onsuccess too, so the sign decides: 0 and
    // above fires this component's onsuccess, a negative code such as -1 fires onerror.
    if (load->errorCode >= 0) {
        // The event info is built only when events are enabled, the slot is filled and at least
        // one handler listens.
        if (!enableEvent || !onsuccess || onsuccess->GetHandlerCount() <= 0)
            return 0;
        Cy_ObjectPtrT<Cy_FileDownloadLoadEventInfo> success(new Cy_FileDownloadLoadEventInfo);
        if (success) {
            // The info is made with new and not through its class object, so the class object is
            // attached by hand before script receives it.
            success->SetClassObjectBase(Cy_FileDownloadLoadEventInfo::GetClassObject());
            // Keeps the event object alive if a handler replaces or clears onsuccess while it is
            // being fired.
            const Cy_ObjectPtrT<Cy_EventObject> event(onsuccess);
            (void)event->FireEvent(this, success.Get(), 0);
        }
        return 0;
    }
    if (!enableEvent || !onerror || onerror->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_FileDownloadErrorEventInfo> error(new Cy_FileDownloadErrorEventInfo);
    if (!error)
        return 0;
    error->SetClassObjectBase(Cy_FileDownloadErrorEventInfo::GetClassObject());
    // Code and message come from the transfer object's own record when the sender is one, although
    // the branch above was chosen by the fired info.
    const Cy_HttpObjLoadEventInfo& record = LoadRecord(sender, *load);
    error->SetErrorCode(record.errorCode);
    error->SetErrorMsg(record.errorMessage);
    const Cy_ObjectPtrT<Cy_EventObject> event(onerror);
    (void)event->FireEvent(this, error.Get(), 0);
    return 0;
}
