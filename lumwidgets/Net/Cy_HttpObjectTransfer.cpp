// Cy_HttpObject's transfers: download, upload and cancelCommunication on
// the application's file transfer service, and what their reports become:
// onstatus and onload (then onsuccess), through messages 3857 and 3858 for
// an asynchronous transfer, at once for a synchronous one.
//
// The load result is one record for the object's life: every end writes
// its code, message, datasets and URL there, and an asynchronous onload
// copies it when its message is handled.
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppTransfers.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"
#include "Net/Cy_HttpTransferSink_p.h"
#include "lumwidgets/Net/Cy_HttpUploadAnswer.h"

#include <algorithm>
#include <string>

namespace {

// "The input parameter type is mismatch."
constexpr int32_t kParameterTypeMismatch = 0x05000001;

Cy_VirtualFile* VirtualFileOf(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_VirtualFile::_TypeCode()) ? static_cast<Cy_VirtualFile*>(object)
                                                                       : nullptr;
}

// The file a virtual file stands for: the open file, else its name.
Cy_XString PathOf(const Cy_VirtualFile& file)
{
    return file.IsOpen() ? file.OpenPath() : Cy_VirtualFile::MakeFileName(file.GetFileName());
}

Cy_Variant ElementOf(Cy_Object& array, int32_t index)
{
    Cy_Variant element;
    (void)array.GetVariable(Cy_XString(std::to_string(index).c_str()), element, 0);
    return element;
}

// The local paths a transfer may use: those the access check allows, and
// files the user picked in a dialog, which need no check.
class HttpPathCheck : public Cy_TransferPathCheck {
public:
    explicit HttpPathCheck(Cy_PlatformGlobal* global) : m_global(global) {}
    void Add(const Cy_VirtualFile& file, std::vector<Cy_XString>& paths)
    {
        const Cy_XString path = PathOf(file);
        if (file.IsPickedByUser())
            m_picked.push_back(path);
        paths.push_back(path);
    }
    bool MayUse(const Cy_XString& path, bool) override
    {
        if (std::find(m_picked.begin(), m_picked.end(), path) != m_picked.end())
            return true;
        return cy_local_file::CheckAccess(m_global, path, cy_local_file::Use::kFile) == 1;
    }

private:
    Cy_PlatformGlobal* m_global;
    std::vector<Cy_XString> m_picked;
};

// The files of an upload's third argument, by its mode; false for a kind
// of argument the mode does not take.
bool CollectFiles(Cy_Object& files, int32_t mode, HttpPathCheck& check, std::vector<Cy_XString>& paths)
{
    const bool scriptArray = files.IsInstanceOf(Cy_JArrayObject::_TypeCode());
    auto listed = [&paths](const Cy_VirtualFile& file) {
        return std::find(paths.begin(), paths.end(), PathOf(file)) != paths.end();
    };
    if (mode == 2 && scriptArray) {
        auto& array = static_cast<Cy_JArrayObject&>(files);
        for (int32_t i = 0; i < array.GetLength(); ++i) {
            Cy_Object* inner = ElementOf(array, i).Deref().ToObject();
            if (!inner || !inner->IsInstanceOf(Cy_VariantArrayObject::_TypeCode()))
                continue;
            auto* values = static_cast<Cy_VariantArrayObject*>(inner);
            for (int k = 0; k < values->GetCount(); ++k) {
                Cy_VirtualFile* file = VirtualFileOf(values->GetAt(k));
                if (file && !listed(*file))
                    check.Add(*file, paths);
            }
        }
        return true;
    }
    if (mode == 2) {
        if (!files.IsInstanceOf(Cy_VariantArrayObject::_TypeCode()))
            return false;
        auto& values = static_cast<Cy_VariantArrayObject&>(files);
        for (int k = 0; k < values.GetCount(); ++k) {
            Cy_VirtualFile* file = VirtualFileOf(values.GetAt(k));
            if (!file)
                return false;
            check.Add(*file, paths);
        }
        return true;
    }
    if (scriptArray) {
        auto& array = static_cast<Cy_JArrayObject&>(files);
        for (int32_t i = 0; i < array.GetLength(); ++i) {
            Cy_VirtualFile* file = VirtualFileOf(ElementOf(array, i));
            if (file && !listed(*file))
                check.Add(*file, paths);
        }
        return true;
    }
    if (!files.IsInstanceOf(Cy_VirtualFile::_TypeCode()))
        return false;
    check.Add(static_cast<Cy_VirtualFile&>(files), paths);
    return true;
}

int32_t StatusOfUpload(int64_t sent, int64_t total)
{
    if (sent >= total)
        return 100;
    if (sent <= 0)
        return 0;
    const int64_t percent = (sent / 1000) * 100 / std::max<int64_t>(total / 1000, 1);
    return int32_t(std::clamp<int64_t>(percent, 0, 100));
}

Cy_XString TextOf(const Cy_Buffer& body)
{
    Cy_XString text;
    if (!body.IsEmpty())
        (void)text.ConvertCodePageFrom(reinterpret_cast<const char*>(body.GetData()), body.GetLength(), 65001);
    return text;
}

bool HasHandlers(const Cy_EventObject* event)
{
    return event && event->GetHandlerCount() > 0;
}

}  // namespace

// --- the methods ------------------------------------------------------------------------

int32_t Cy_HttpObject::method_download(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppTransfers* transfers = Cy_AppTransfersOf(global);
    if (!transfers)
        return -1;
    Cy_VirtualFile* file = VirtualFileOf(args[1]);
    if (!file) {
        result.SetBoolean(0);
        return 0;
    }
    const Cy_ObjectPtr holdFile(file);
    const Cy_XString url = args[0].Deref().ToString();
    m_async = args[2].Deref().ToInt32() != 0;

    HttpPathCheck check(global);
    std::vector<Cy_XString> target;
    check.Add(*file, target);
    Cy_ObjectPtrT<Cy_HttpTransferSink> sink(new Cy_HttpTransferSink(this, true, m_async, Cy_XString()));
    if (!sink)
        return -1;
    m_transfers.push_back(sink);
    Cy_TransferOptions options;
    options.owner = this;
    options.timeout = m_timeout;
    options.retry = m_retry;
    options.async = m_async;
    const int32_t started = transfers->StartDownload(url, target.front(), options, check, sink.Get());
    if (started < 0)
        std::erase(m_transfers, sink);
    result.SetBoolean(started >= 0 ? 1 : 0);
    return 0;
}

int32_t Cy_HttpObject::method_upload(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 4)
        return CY_E_MORE_ARGUMENTS;
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppTransfers* transfers = Cy_AppTransfersOf(global);
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!transfers || !urls)
        return -1;
    Cy_XString url = args[0].Deref().ToString();
    const int32_t mode = args[1].Deref().ToInt32();
    Cy_Object* files = args[2].Deref().ToObject();
    HttpPathCheck check(global);
    std::vector<Cy_XString> paths;
    const Cy_ObjectPtr holdFiles(files);
    if (!files || !CollectFiles(*files, mode, check, paths)) {
        result.SetBoolean(0);
        return kParameterTypeMismatch;
    }
    Cy_XString fullUrl;
    Cy_Service* service = nullptr;
    if (urls->TransUrlIntoFullUrl(url, fullUrl, service) < 0)
        return -1;
    if (service)
        url = fullUrl;
    m_async = args[3].Deref().ToInt32() != 0;

    Cy_ObjectPtrT<Cy_HttpTransferSink> sink(new Cy_HttpTransferSink(this, false, m_async, url));
    if (!sink)
        return -1;
    m_transfers.push_back(sink);
    Cy_TransferOptions options;
    options.owner = this;
    options.timeout = m_timeout;
    options.retry = m_retry;
    options.async = m_async;
    // Code page 0: that of the service the address names, else UTF-8.
    const int32_t started = transfers->StartUpload(url, paths, 0, options, check, sink.Get());
    if (started < 0)
        std::erase(m_transfers, sink);
    result.SetBoolean(started >= 0 ? 1 : 0);
    return 0;
}

int32_t Cy_HttpObject::method_cancelCommunication(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (argc > 0)
        return CY_E_MORE_ARGUMENTS;
    Cy_AppTransfers* transfers = Cy_AppTransfersOf(GetPlatformGlobal());
    if (!transfers)
        return -1;
    transfers->StopTransfers(this);
    return 0;
}

void Cy_HttpObject::DetachTransfers()
{
    if (m_transfers.empty())
        return;
    std::vector<Cy_ObjectPtrT<Cy_HttpTransferSink>> transfers;
    transfers.swap(m_transfers);
    for (const auto& sink : transfers)
        sink->target = nullptr;
    // Nobody hears them any more: they need not run on.
    if (Cy_AppTransfers* service = Cy_AppTransfersOf(GetPlatformGlobal()))
        service->StopTransfers(this);
}

// --- the reports ------------------------------------------------------------------------

void Cy_HttpObject::OnTransferProgress(Cy_HttpTransferSink& sink, int64_t bytes, int64_t total)
{
    if (!HasHandlers(onstatus.Get()))
        return;
    if (!sink.download) {
        DeliverStatus(sink, StatusOfUpload(bytes, total));
        return;
    }
    // A download counts its chunks, not its fraction: 0, 1, 2 ... 99.
    const int32_t status = std::min(sink.step, 99);
    if (sink.step <= 99)
        ++sink.step;
    DeliverStatus(sink, status);
}

void Cy_HttpObject::OnTransferEnd(Cy_HttpTransferSink& sink, const Cy_TransferEnd& end)
{
    const Cy_ObjectPtr hold(this);
    const Cy_ObjectPtrT<Cy_HttpTransferSink> holdSink(&sink);
    std::erase(m_transfers, holdSink);
    sink.target = nullptr;
    Cy_HttpObjLoadEventInfo& record = LoadResult();
    if (sink.download) {
        if (end.code == CY_TRANSFER_DONE) {
            if (sink.step == 0 && HasHandlers(onstatus.Get()))
                DeliverStatus(sink, 0);
            if (HasHandlers(onstatus.Get()))
                DeliverStatus(sink, 100);
            record.errorCode = 0;
            record.errorMessage = "Success";
        } else {
            const Cy_XString text = TextOf(end.body);
            record.errorCode = -1;
            record.errorMessage = text.IsEmpty() ? Cy_XString("Fail") : text;
        }
        DeliverLoad(sink);
        return;
    }
    // An upload's answer: its parameters ErrorCode and ErrorMsg say how it
    // went, its datasets are the script's. The same on both roads.
    cy_upload_answer::Answer answer;
    const bool done = end.code == CY_TRANSFER_DONE;
    const bool read = cy_upload_answer::Read(end.body, done, answer);
    record.errorCode = done ? 0 : -1;
    record.errorMessage = done ? "Success" : "Fail";
    if (read) {
        if (const Cy_Variable* code = answer.parameters.Lookup("ErrorCode"))
            record.errorCode = code->value.Deref().ToInt32();
        if (const Cy_Variable* message = answer.parameters.Lookup("ErrorMsg"))
            record.errorMessage = message->value.Deref().ToString();
    }
    if (done) {
        record.datasets = answer.datasets.Get();
        record.url = sink.url;
    }
    DeliverLoad(sink);
}

void Cy_HttpObject::DeliverStatus(const Cy_HttpTransferSink& sink, int32_t status)
{
    if (!sink.async) {
        Cy_Variant args[2];
        args[0].SetObject(this, 0);
        args[1] = Cy_Variant(status);
        Cy_Variant result;
        (void)method_httpupprocess(args, 2, result);
        return;
    }
    PostTransferMessage(kStatusMessage, status);
}

void Cy_HttpObject::DeliverLoad(const Cy_HttpTransferSink& sink)
{
    if (sink.async)
        PostTransferMessage(kLoadMessage, 0);
    else
        FireLoadEvents();
}

void Cy_HttpObject::PostTransferMessage(int32_t code, int32_t value)
{
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(GetPlatformGlobal());
    const HWND window = windows ? windows->GetPlatformWndHandle() : nullptr;
    Cy_Variant* args = window ? Cy_Canvas::CreatePostMessageArgs(2) : nullptr;
    if (!args)
        return;
    args[0].SetObject(this, 0);
    args[1] = Cy_Variant(value);
    if (Cy_Window::PostHandleMessage(window, UINT(code), 2, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(2, args);
}
