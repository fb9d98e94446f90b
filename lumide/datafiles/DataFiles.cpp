// The default data files and folders (DataFiles.h).
#include "lumide/datafiles/DataFiles.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/base/IdeState.h"

#include <cstring>
#include <mutex>
#include <string>

namespace lumide {
namespace {

// The files WriteStartDataFiles left to WriteRemainingDataFiles.
std::mutex g_remainingLock;
bool g_remaining = false;

void MakeFolderOf(const char* path)
{
    std::string folder(path);
    size_t cut = folder.find_last_of("\\/");
    if (cut == std::string::npos || cut == 0)
        return;
    folder.resize(cut);
    Cy_Dir::MakeDir(folder.c_str());
}

// Whether the file at path holds exactly the bytes given.
bool FileHolds(const char* path, const void* data, size_t size)
{
    Cy_Buffer held;
    return Cy_File::ReadFile(path, held) >= 0 && static_cast<size_t>(held.GetLength()) == size &&
           std::memcmp(held.GetData(), data, size) == 0;
}

// Writes the resource over path (missing resource: 0). A file that holds
// the resource already is left as it is: the files rewritten at every
// start cost a read, not a replacement made durable, when nothing changed.
int WriteResourceFile(const char* path, const char* type, uint16_t id)
{
    const TiResource* resource = FindModelResource(type, id);
    if (!resource)
        return 0;
    MakeFolderOf(path);
    if (resource->size == 0 || FileHolds(path, resource->data, resource->size))
        return 1;
    return CTiFile::ReplaceFile(path, resource->data, resource->size) == 0 ? 1 : 0;
}

// Writes the resource when the file is missing.
int WriteWhenMissing(const Cy_XString& path, const char* type, uint16_t id)
{
    if (path.IsEmpty())
        return 0;
    if (Cy_Dir::IsExist(path))
        return 1;
    return WriteResourceFile(path, type, id);
}

int ExpandFolder(const char* name, Cy_XString& out, int create)
{
    Cy_XString path = Cy_SystemUtil::ConvertRealPath(Cy_XString(name), Cy_XString());
    if (path.IsEmpty())
        return 0;
    if (!Cy_Dir::IsExist(path) && create && !Cy_Dir::MakeDir(path))
        return 0;
    if (path.GetLength() > 1 && (path.Right(1) == "/" || path.Right(1) == "\\"))
        path = path.Left(path.GetLength() - 1);
    out = path;
    return 1;
}

// The default theme: a copy of the one shipped beside the program, else the
// built-in one.
void WriteDefaultTheme()
{
    Cy_XString folder;
    if (!ExpandThemeFolder(folder, 1))
        return;
    Cy_XString target = folder;
    target += "/";
    target += kDefaultThemeFileName;
    if (Cy_Dir::IsExist(target))
        return;
    Cy_XString shipped = FindShippedFile(kDefaultThemeFileName);
    Cy_Buffer bytes;
    if (!shipped.IsEmpty() && Cy_File::ReadFile(shipped, bytes) >= 0 &&
        CTiFile::ReplaceFile(target, bytes.GetData(), static_cast<size_t>(bytes.GetLength())) == 0)
        return;
    if (!Cy_Dir::IsExist(target))
        WriteResourceFile(target, kTiResourceTheme, kResDefaultTheme);
}

} // namespace

int EnsureResourceFile(const char* path, uint16_t id, Cy_Buffer* contents, int force, const char* type)
{
    if (!path || !*path || !type)
        return 0;
    bool write = force || !Cy_Dir::IsExist(path) || (contents && Cy_File::ReadFile(path, *contents) < 0);
    if (write && !WriteResourceFile(path, type, id))
        return 0;
    if (!contents)
        return 1;
    if (Cy_File::ReadFile(path, *contents) < 0) {
        *contents = Cy_Buffer();
        return 0;
    }
    return 1;
}

const char* ComponentPropFileName(const Cy_XString& countryCode, uint16_t* id)
{
    if (countryCode == "81") {
        *id = kResComponentPropJpn;
        return "lumetra_componentprop_jpn.xml";
    }
    if (countryCode == "82") {
        *id = kResComponentPropKor;
        return "lumetra_componentprop_kor.xml";
    }
    *id = kResComponentPropEng;
    return "lumetra_componentprop_eng.xml";
}

void WriteDefaultDataFiles()
{
    WriteStartDataFiles();
    WriteRemainingDataFiles();
}

void WriteStartDataFiles()
{
    IdeState& state = IdeState::Get();
    if (state.dataFolder.IsEmpty())
        return;
    WriteWhenMissing(DataFilePath(kConfigureFileName), kTiResourceHtml, kResConfigure);
    // The theme folder is handed to the panes as they are made.
    WriteDefaultTheme();
    std::lock_guard<std::mutex> lock(g_remainingLock);
    g_remaining = true;
}

void WriteRemainingDataFiles()
{
    // Held while the files are written: a reader on another thread waits
    // for them.
    std::lock_guard<std::mutex> lock(g_remainingLock);
    if (!g_remaining)
        return;
    g_remaining = false;
    IdeState& state = IdeState::Get();
    if (state.dataFolder.IsEmpty())
        return;
    uint16_t propId = 0;
    Cy_XString propPath = DataFilePath(ComponentPropFileName(state.countryCode, &propId));
    if (WriteWhenMissing(propPath, kTiResourceHtml, propId))
        state.componentPropPath = propPath;

    Cy_XString emptyAdl = DataFilePath(kEmptyAdlFileName);
    if (EnsureResourceFile(emptyAdl, kResEmptyAdl, nullptr, 1, kTiResourceHtml))
        state.emptyAdlPath = emptyAdl;
    EnsureResourceFile(DataFilePath(kFrameTemplateFileName), kResFrameTemplate, nullptr, 1, kTiResourceHtml);
    WriteWhenMissing(DataFilePath(kSkinFileName), kResTypeSkin, kResSkin);
    WriteWhenMissing(DataFilePath(kOsDeviceFileName), kTiResourceHtml, kResOsDevice);
}

int ExpandCacheFolder(Cy_XString& out, int create)
{
    return ExpandFolder("%CACHE%", out, create);
}

int ExpandThemeFolder(Cy_XString& out, int create)
{
    return ExpandFolder("%THEME%", out, create);
}

} // namespace lumide
