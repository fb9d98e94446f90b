// The Execute bodies of the virtual file's commands: the operation, the
// success rule of each, and one record (success or error) delivered.
#include "lumengine/device/commands/Cy_DCMD_VirtualFile.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"

namespace lumrt {
namespace {

// What a successful operation puts in its record.
struct Outcome {
    // Starts as a failure, so an operation has to claim success explicitly to get a success
    // record.
    bool success = false;
    int32_t reason = 0;
    Cy_XString textdata;
    Cy_Buffer base64data;
    Cy_XString fileattrlist;
    int32_t filesize = 0;
    // Stays 1 for every operation here except the existence test, which overwrites it with its
    // answer.
    int32_t result = 1;
};

// The shared path of the commands below: check the target, let operation fill an Outcome, turn
// that into a record, deliver it and delete the command. A target that is missing or not a virtual
// file gets no delivery, only the delete. Once this returns the command is gone, so Execute must
// return without touching its members; the lambdas may use them because they run before the
// delete.
template <typename Operation>
int Run(Cy_DCMD_VirtualFile* command, int sync, Operation operation)
{
    auto* file = dynamic_cast<Cy_VirtualFile*>(command->m_targetObject.Get());
    if (!file) {
        delete command;
        return 0;
    }
    Outcome outcome;
    operation(*file, outcome);
    Cy_DeveiceAPIEventInfo* record = nullptr;
    if (outcome.success) {
        auto* ok = new Cy_VirtualFileEventInfo(file);
        if (ok) {
            ok->reason = outcome.reason;
            ok->textdata = outcome.textdata;
            ok->base64data = outcome.base64data;
            ok->fileattrlist = outcome.fileattrlist;
            ok->filesize = outcome.filesize;
            ok->result = outcome.result;
        }
        record = ok;
    } else {
        // The error is fetched from the file after the operation has run; whatever the operation
        // put in the outcome, its reason included, is dropped on this path.
        auto* error = new Cy_VirtualFileErrorEventInfo(file);
        if (error)
            file->GetError(error->errorcode, error->errormsg);
        record = error;
    }
    CyDeliverDeviceResult(command->m_targetWindow, file, record, sync);
    delete command;
    return 0;
}

}  // namespace

int Cy_DCMD_VirtualFile_Open::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        // Both signals must agree: a return of 0 with ok still 0 becomes an error record. The same
        // rule holds for the other operations below that take an ok.
        o.success = f.Open(m_path, static_cast<uint32_t>(m_number), ok) == 0 && ok == 1;
        // Identifies the operation to the script, from 1 to 13 across these commands, so each
        // number must stay unique.
        o.reason = 1;
    });
}

int Cy_DCMD_VirtualFile_Close::Execute(int sync)
{
    return Run(this, sync, [](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.Close(ok) == 0 && ok == 1;
        o.reason = 2;
    });
}

int Cy_DCMD_VirtualFile_Read::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        Cy_Buffer bytes;
        // There is no ok here; the return value alone decides.
        o.success = f.Read(static_cast<int32_t>(m_number), m_charset, bytes) == 0;
        o.reason = 3;
        // A successful read of no bytes still delivers a success record, with both data fields
        // empty.
        if (!o.success || bytes.IsEmpty())
            return;
        if (f.IsBinary()) {
            // Binary content is delivered as Base64 characters held in a buffer, so 3 bytes become
            // 4 characters, and textdata stays empty.
            const std::string base64 = bytes.EncodeBase64().ToUtf8String();
            o.base64data.Set(base64.data(), static_cast<int32_t>(base64.size()));
        } else {
            // The bytes are taken as UTF-8 whatever m_charset says, as that was already handed to
            // Read.
            o.textdata.SetUtf8(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
        }
    });
}

int Cy_DCMD_VirtualFile_ReadLine::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        // The line is written straight into the outcome, so it reaches the script only if the call
        // returns 0.
        o.success = f.ReadLine(m_text, m_charset, o.textdata) == 0;
        o.reason = 4;
    });
}

int Cy_DCMD_VirtualFile_Seek::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.Seek(m_number, m_flag, ok) == 0 && ok == 1;
        o.reason = 5;
    });
}

int Cy_DCMD_VirtualFile_Write::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.Write(m_data, m_charset, ok) == 0 && ok == 1;
        o.reason = 6;
    });
}

int Cy_DCMD_VirtualFile_Remove::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.Remove(m_path, ok) == 0 && ok == 1;
        o.reason = 7;
    });
}

int Cy_DCMD_VirtualFile_GetFileList::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        o.success = f.GetFileList(m_path, m_text, static_cast<int>(m_number), o.fileattrlist) == 0;
        o.reason = 8;
    });
}

int Cy_DCMD_VirtualFile_GetFileSize::Execute(int sync)
{
    return Run(this, sync, [](Cy_VirtualFile& f, Outcome& o) {
        int64_t size = 0;
        o.success = f.GetFileSize(size) == 0;
        o.reason = 9;
        o.filesize = static_cast<int32_t>(size);
    });
}

int Cy_DCMD_VirtualFile_IsExist::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int exists = 0;
        // Success means that the test ran, not that the path exists: with a return of 0 and exists
        // at 0 the script gets a success record whose result is 0.
        o.success = f.IsExist(m_path, exists) == 0;
        o.reason = 10;
        o.result = exists;
    });
}

int Cy_DCMD_VirtualFile_CreateDirectory::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.CreateDirectory(m_path, m_flag, ok) == 0 && ok == 1;
        o.reason = 11;
    });
}

int Cy_DCMD_VirtualFile_DeleteDirectory::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.DeleteDirectory(m_path, m_flag, ok) == 0 && ok == 1;
        o.reason = 12;
    });
}

int Cy_DCMD_VirtualFile_RenameDirectory::Execute(int sync)
{
    return Run(this, sync, [this](Cy_VirtualFile& f, Outcome& o) {
        int ok = 0;
        o.success = f.RenameDirectory(m_path, m_text, ok) == 0 && ok == 1;
        o.reason = 13;
    });
}

}  // namespace lumrt
