// The upload's choice of files and the download's save question.
#include "lumengine/device/file/Cy_FileTransfer.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"

namespace lumrt {

int Cy_FileUpload::FindClick(Cy_FileUploadItem& item, int multiple)
{
    Cy_ObjectPtrT<Cy_FileDialog> dialog(new Cy_FileDialog);
    if (!dialog)
        return -1;
    dialog->SetAccessHost(m_host);
    dialog->SetOwnerWnd(m_owner);
    const int type = multiple ? Cy_FileDialog::kOpenMultiple : Cy_FileDialog::kOpen;
    Cy_FileDialogResult result;
    if (dialog->Open(u"FileOpen", type, Cy_XString(), Cy_XString(), result) != 0)
        return -1;
    if (result.kind == Cy_FileDialog::kOpen && result.file) {
        item.m_files.assign(1, result.file);
        return 0;
    }
    if (result.kind == Cy_FileDialog::kOpenMultiple && !result.files.empty()) {
        item.m_files = result.files;
        return 0;
    }
    return -1;
}

void* Cy_FileDownload::Download(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_XString& fileName)
{
    Cy_ObjectPtrT<Cy_FileDialog> dialog(new Cy_FileDialog);
    if (!dialog)
        return nullptr;
    dialog->SetAccessHost(m_host);
    if (fileName.Find(u'.') >= 0)
        dialog->SetFilter(CyDownloadFilter(fileName));
    dialog->SetOwnerWnd(m_owner);
    Cy_FileDialogResult result;
    if (dialog->Open(u"FileSave", Cy_FileDialog::kSave, Cy_XString(), fileName, result) != 0 || !global ||
        !result.file)
        return nullptr;
    Cy_XString path;
    result.file->GetFullPath(path);
    const std::string utf8 = path.ToUtf8String();
    const Cy_Buffer body(utf8.data(), static_cast<int32_t>(utf8.size()));
    v8::Local<v8::Value> receiverValue = CyScriptFunctionValue(m_scriptObject);
    v8::Local<v8::Value> callbackValue = CyScriptFunctionValue(m_successCallback);
    v8::Local<v8::Object> receiver;
    v8::Local<v8::Function> callback;
    if (!receiverValue.IsEmpty() && receiverValue->IsObject())
        receiver = receiverValue.As<v8::Object>();
    if (!callbackValue.IsEmpty() && callbackValue->IsFunction())
        callback = callbackValue.As<v8::Function>();
    return global->LoadFileUpDownload(url, 0, 1, Cy_XString(), body, 7, receiver, callback, nullptr);
}

}  // namespace lumrt
