// The virtual file's device commands: one per file operation the script
// runs as a command. The script API module builds them (the constructors
// are inline here); Execute runs the operation, delivers one record to the
// platform window and deletes the command.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/device/file/Cy_VirtualFile.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/io/Cy_Buffer.h"

namespace lumrt {

// The fields every file command may carry; each uses the ones its
// operation takes.
class Cy_DCMD_VirtualFile : public Cy_DeviceAPICommand {
public:
    Cy_DCMD_VirtualFile(Cy_Window* window, Cy_VirtualFile* file)
    {
        m_targetWindow = window;
        m_targetObject = file;
    }
    Cy_XString m_path;
    Cy_XString m_text;  // character set, delimiter, pattern or new name
    Cy_XString m_charset;
    int64_t m_number = 0;  // flags, length, offset, options
    int m_flag = 0;        // origin, create-parents, delete-all
    Cy_Buffer m_data;
};

#define LUM_FILE_COMMAND(Name)                                \
    class LUMRT_API Cy_DCMD_VirtualFile_##Name : public Cy_DCMD_VirtualFile { \
    public:                                                   \
        using Cy_DCMD_VirtualFile::Cy_DCMD_VirtualFile;       \
        int Execute(int sync) override;                       \
    };

LUM_FILE_COMMAND(Open)             // m_path, m_number flags
LUM_FILE_COMMAND(Close)
LUM_FILE_COMMAND(Read)             // m_number length, m_charset
LUM_FILE_COMMAND(ReadLine)         // m_text delimiter, m_charset
LUM_FILE_COMMAND(Seek)             // m_number offset, m_flag origin
LUM_FILE_COMMAND(Write)            // m_data, m_charset
LUM_FILE_COMMAND(Remove)           // m_path
LUM_FILE_COMMAND(GetFileList)      // m_path, m_text pattern, m_number options
LUM_FILE_COMMAND(GetFileSize)
LUM_FILE_COMMAND(IsExist)          // m_path
LUM_FILE_COMMAND(CreateDirectory)  // m_path, m_flag create-parents
LUM_FILE_COMMAND(DeleteDirectory)  // m_path, m_flag delete-all
LUM_FILE_COMMAND(RenameDirectory)  // m_path, m_text new name

#undef LUM_FILE_COMMAND

}  // namespace lumrt
