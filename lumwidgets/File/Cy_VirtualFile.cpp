// Cy_VirtualFile's class object and member tables: the instances' methods
// over the event sink's, and the class object's own, over the object's.
#include "lumwidgets/File/Cy_VirtualFile.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_VirtualFile, Cy_EventSinkObject, 0, 0)

template <>
struct Cy_ScriptTable<Cy_VirtualFile> {
    static const _MAP_OBJMETHOD_INFO methods[16];
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VirtualFile>::methods[16] = {
    CyOwnMethodRow("constructor", "constructor(strFilename, nOption)", 1001, 2, 0, 0x0),
    CyOwnMethodRow("open", "open(strFilename, nOption)", 1002, 2, 1, 0x0),
    CyOwnMethodRow("close", "close()", 1003, 0, 1, 0x0),
    CyOwnMethodRow("read", "read([nLength[, charset]])", 1004, 1, 1, 0x0),
    CyOwnMethodRow("readLine", "readLine(nDelimeter)", 1005, 1, 1, 0x0),
    CyOwnMethodRow("write", "write(data[, charset])", 1006, 1, 1, 0x0),
    CyOwnMethodRow("seek", "seek(nOffset[,strOption])", 1007, 1, 1, 0x0),
    CyOwnMethodRow("getFileSize", "getFileSize()", 1008, 0, 1, 0x0),
    CyOwnMethodRow("isLock", "isLock()", 1009, 0, 0, 0x0),
    CyOwnMethodRow("createDirectory", "createDirectory(strPath,bAllCreate)", 1013, 2, 1, 0x0),
    CyOwnMethodRow("deleteDirectory", "deleteDirectory(strPath,bAllChild)", 1014, 2, 1, 0x0),
    CyOwnMethodRow("renameDirectory", "renameDirectory(strPath,strNewName)", 1015, 2, 1, 0x0),
    CyOwnMethodRow("delete", "delete(strPath)", 1016, 1, 1, 0x0),
    CyOwnMethodRow("getFileList", "getFileList(strPath)", 1017, 1, 1, 0x0),
    CyOwnMethodRow("isExist", "isExist(strPath)", 1018, 1, 1, 0x0),
    CyOwnMethodRow("remove", "remove(strFilePath | VirtualFile)", 1019, 1, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualFile, Cy_EventSinkObject, {}, Cy_ScriptTable<Cy_VirtualFile>::methods)

template <>
struct Cy_ScriptTable<Cy_VirtualFile::Cy_VirtualFileClassObject> {
    static const _MAP_OBJMETHOD_INFO methods[7];
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VirtualFile::Cy_VirtualFileClassObject>::methods[7] = {
    CyOwnMethodRow("getFileList", "getFileList([path, searchfile[, option]])", 1001, 0, 0, 0x0),
    CyOwnMethodRow("getFileAttributes", "getFileAttributes(filename)", 1002, 1, 0, 0x0),
    CyOwnMethodRow("isExist", "isExist(strName)", 1003, 1, 0, 0x0),
    CyOwnMethodRow("remove", "remove(strName)", 1004, 1, 0, 0x0),
    CyOwnMethodRow("createDirectory", "createDirectory(strPath,bAllCreate)", 1014, 2, 0, 0x0),
    CyOwnMethodRow("deleteDirectory", "deleteDirectory(strPath,bAllChild)", 1015, 2, 0, 0x0),
    CyOwnMethodRow("renameDirectory", "renameDirectory(strPath,strNewName)", 1016, 2, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualFile::Cy_VirtualFileClassObject, Cy_Object, {},
                         Cy_ScriptTable<Cy_VirtualFile::Cy_VirtualFileClassObject>::methods)
