// Cy_AsyncFile: each request kind's work on the worker and the info its
// completion carries.
#include "lumdevice/File/Cy_AsyncFile.h"

#include "lumdevice/Async/Cy_AsyncErrorCatalogue.h"
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/File/Cy_AsyncFileList.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"

namespace {

// The file catalogue's codes.
enum : int32_t { kIoError = 1101 };

constexpr const char* kOperationNames[] = {
    "", "open", "close", "read", "readLine", "seek", "write", "remove", "getFileList", "getFileSize", "isExist",
};

Cy_XString ArgText(const Cy_AsyncRequest& request, int index)
{
    return index < request.Count() ? request.args[size_t(index)].Deref().ToString() : Cy_XString();
}

}  // namespace

Cy_AsyncFile::Cy_AsyncFile() : m_inner(new Cy_VirtualFile) {}

Cy_AsyncFile::~Cy_AsyncFile() = default;

const char* Cy_AsyncFile::OperationName(int32_t kind)
{
    return kind >= 0 && kind < int32_t(std::size(kOperationNames)) ? kOperationNames[kind] : "";
}

Cy_ObjectPtr Cy_AsyncFile::ErrorInfo(int32_t code)
{
    const Cy_AsyncError error = CyAsyncLookupError(CyAsyncVFileErrors(), code);
    Cy_ObjectPtrT<Cy_AsyncVFileErrorEventInfo> info = new Cy_AsyncVFileErrorEventInfo;
    if (info) {
        info->statuscode = error.code;
        info->errormsg = error.text;
    }
    return Cy_ObjectPtr(info.Get());
}

Cy_XString Cy_AsyncFile::ReadInner(const char* property) const
{
    std::lock_guard<std::mutex> hold(m_innerLock);
    Cy_Variant value;
    if (!m_inner || m_inner->GetProperty(Cy_XString(property), value) != 0)
        return Cy_XString();
    return value.Deref().ToString();
}

void Cy_AsyncFile::CloseNow()
{
    Cy_Variant result;
    (void)CallInner("close", nullptr, 0, result);
}

int32_t Cy_AsyncFile::CallInner(const char* operation, Cy_Variant* args, int argc, Cy_Variant& result)
{
    std::lock_guard<std::mutex> hold(m_innerLock);
    if (!m_inner)
        return -1;
    return m_inner->CallMethod(Cy_XString(operation), args, argc, result);
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Success(int32_t kind, Cy_ObjectPtr info) const
{
    if (!info)
        info = new Cy_AsyncVFileEventInfo(kind, OperationName(kind));
    if (auto* fileInfo = dynamic_cast<Cy_AsyncVFileEventInfo*>(info.Get()))
        fileInfo->reason = kind;
    return {kMsgSuccess, info};
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Error(int32_t code)
{
    return {kMsgError, ErrorInfo(code)};
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Run(Cy_AsyncRequest& request)
{
    Cy_Variant& result = request.result;
    switch (request.kind) {
    case kOpen:
    case kOpenChecked:
        return Open(request);
    case kClose:
    case kWrite: {
        const char* name = OperationName(request.kind);
        if (CallInner(name, request.Args(), request.Count(), result) < 0)
            return {};
        if (!result.Deref().ToBoolean())
            return Error(kIoError);
        return m_state.load() == kOpened ? Success(request.kind) : Outcome{};
    }
    case kRead:
    case kReadLine:
        return Read(request);
    case kSeek: {
        const int32_t code = CallInner("seek", request.Args(), request.Count(), result);
        if (code < 0)
            return Error(code);
        // A seek the file refused (false, or -1 with no file open) is an
        // I/O error, not a completed seek.
        const Cy_Variant& answer = result.Deref();
        if (!answer.ToBoolean() || answer.ToInt32() < 0)
            return Error(kIoError);
        return Success(kSeek);
    }
    case kGetFileSize: {
        const int32_t code = CallInner("getFileSize", request.Args(), request.Count(), result);
        if (code < 0)
            return Error(code);
        Cy_ObjectPtrT<Cy_AsyncVFileEventInfo> info = new Cy_AsyncVFileEventInfo(kGetFileSize, "getFileSize");
        if (info)
            info->filesize = result.Deref().ToInt32();
        return Success(kGetFileSize, Cy_ObjectPtr(info.Get()));
    }
    case kRemove:
    case kDeleteQuietly:
        return Remove(request, request.kind == kDeleteQuietly);
    case kGetFileList: {
        const int32_t option = request.Count() > 2 ? request.args[2].Deref().ToInt32() : 3;
        Cy_ObjectPtrT<Cy_FileAttributeArrayObject> list =
            cy_async_file::BuildFileList(ArgText(request, 0), ArgText(request, 1), option);
        result.SetObjectValue(list.Get(), 0);
        Cy_ObjectPtrT<Cy_AsyncVFileEventInfo> info = new Cy_AsyncVFileEventInfo(kGetFileList, "getFileList");
        if (info)
            info->fileattributelist = Cy_ObjectPtr(list.Get());
        return Success(kGetFileList, Cy_ObjectPtr(info.Get()));
    }
    case kIsExist: {
        const Cy_XString path = ArgText(request, 0);
        const int exists = Cy_Dir::IsExist(path.GetString());
        result.SetBoolean(exists);
        Cy_ObjectPtrT<Cy_AsyncVFileEventInfo> info = new Cy_AsyncVFileEventInfo(kIsExist, "isExist");
        if (info)
            info->fileisexist = exists ? 1 : 0;
        return Success(kIsExist, Cy_ObjectPtr(info.Get()));
    }
    case kReportError:
        return Error(request.Count() > 0 ? request.args[0].Deref().ToInt32() : 1);
    default:
        return {};
    }
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Open(Cy_AsyncRequest& request)
{
    int32_t code = 0;
    Cy_Variant& result = request.result;
    if (request.kind == kOpenChecked) {
        // The path passed its check on the script thread (the user may
        // have been asked there): the inner file opens it as one the user
        // chose, and keeps it afterwards as an ordinary name.
        const Cy_XString path = ArgText(request, 0);
        Cy_Variant options = request.Count() > 1 ? request.args[1] : Cy_Variant(int32_t(0));
        std::lock_guard<std::mutex> hold(m_innerLock);
        m_inner->SetFileName(path, true);
        code = m_inner->CallMethod(Cy_XString("open"), &options, 1, result);
        m_inner->SetFileName(path, false);
    } else {
        code = CallInner("open", request.Args(), request.Count(), result);
    }
    if (code < 0)
        return {};
    if (!result.Deref().ToBoolean())
        return Error(kIoError);
    m_state.store(kOpened);
    return Success(kOpen);
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Read(Cy_AsyncRequest& request)
{
    const char* name = OperationName(request.kind);
    Cy_Variant& result = request.result;
    if (CallInner(name, request.Args(), request.Count(), result) < 0)
        return {};
    const Cy_Variant& data = result.Deref();
    Cy_ObjectPtrT<Cy_AsyncVFileEventInfo> info = new Cy_AsyncVFileEventInfo(request.kind, name);
    if (request.kind == kReadLine) {
        const Cy_XString line = data.ToString();
        if (line.IsEmpty())
            return Error(kIoError);
        if (info)
            info->textdata = line;
    } else if (info) {
        // Bytes from a file open in binary mode, text otherwise.
        if (data.GetTag() == CY_VT_BLOB)
            info->binarydata = data.GetBlobRaw();
        else
            info->textdata = data.ToString();
    }
    if (m_state.load() != kOpened)
        return {};
    return Success(request.kind, Cy_ObjectPtr(info.Get()));
}

Cy_AsyncFile::Outcome Cy_AsyncFile::Remove(Cy_AsyncRequest& request, bool quietly)
{
    const Cy_XString path = ArgText(request, 0);
    const bool deleted = !path.IsEmpty() && Cy_File::Delete(path.GetString()) != 0;
    request.result.SetBoolean(deleted);
    if (!deleted)
        return Error(kIoError);
    return quietly ? Outcome{} : Success(kRemove);
}
