// Cy_DragDataObject and Cy_DragDataFormats: the script classes
// "DragDataObject" (data of a drag, set, read and tested by drop format) and
// "DragDataFormats" (the format constants on its class object).
//
// Drop formats: 1 UNICODETEXT (CF_UNICODETEXT), 2 TEXT (CF_TEXT, the
// system code page), 4 CSV (the registered "CF_CSV", UTF-16), 8 FILEDROP
// (CF_HDROP: a file-drop block, names in UTF-16) and 16 (raw bytes, kept
// under CF_BITMAP and never read back through GetData).
#pragma once

#include "lumcore/PlatformLib/DragDrop/Cy_IDataObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

#include <string>
#include <vector>

class Cy_EventInfo;
class IDataObject;

extern const char* const __DRAGFORMAT_UNICODETEXT;
extern const char* const __DRAGFORMAT_TEXT;
extern const char* const __DRAGFORMAT_CSV;
extern const char* const __DRAGFORMAT_FILEDROP;
extern const char* const __FILEDROP;

enum : int {
    CY_DRAGFORMAT_UNICODETEXT = 1,
    CY_DRAGFORMAT_TEXT = 2,
    CY_DRAGFORMAT_CSV = 4,
    CY_DRAGFORMAT_FILEDROP = 8,
    CY_DRAGFORMAT_BYTES = 16,
};

// The clipboard format a drop format travels as; 0 for none.
UINT CyDragClipboardFormat(int dropFormat);

// A file-drop block (the DROPFILES layout: a 20-byte header whose first
// word is the offset of the names, then UTF-16 names each ending in a zero
// and a final zero) for the given UTF-8 names, or null when out of memory.
HGLOBAL CyMakeFileDropBlock(const std::vector<std::string>& names);
// The names of a file-drop block, read within its bytes; each name is cut
// at 259 characters. False when the bytes are no file-drop block.
[[nodiscard]] bool CyReadFileDropBlock(const std::string& bytes, std::vector<std::string>& names);

class Cy_DragDataObject : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_DragDataObject)
public:
    // A new object carries data of its own: its own carrier and drop source.
    Cy_DragDataObject();
    ~Cy_DragDataObject() override;

    // Takes the carrier (and its drop source), releasing the one held; a
    // null carrier leaves the object without data.
    using Cy_Object::Init;
    void Init(Cy_IDataObject* dataObject);
    // Wraps the data of a drag that came from elsewhere (another window's
    // drag loop or another program), keeping a reference to it; the
    // object then has no carrier or drop source of its own.
    void InitForeign(IDataObject* data);
    IDataObject* GetForeignDataObject() const { return m_foreign; }
    Cy_IDataObject* GetDataObject() const { return m_dataObject; }
    Cy_DropSource* GetDropSource() const { return m_dropSource; }
    Cy_EventInfo* GetEventInfo() const { return m_eventInfo; }
    void SetEventInfo(Cy_EventInfo* info) { m_eventInfo = info; }

    // 1 when stored; 0 for an unknown format or without a carrier.
    [[nodiscard]] int SetData(int format, const Cy_Variant& value);
    // 0 for an unknown format or without a carrier; otherwise 1, the output
    // untouched when the carrier has nothing in that format.
    int GetData(int format, Cy_Variant& out);
    int ChkData(int format) const;
    int ChkDataMulti(int formats) const;

    int32_t method_setData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAvailableData(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_EventInfo* m_eventInfo = nullptr;
    Cy_IDataObject* m_dataObject = nullptr;
    Cy_DropSource* m_dropSource = nullptr;
    IDataObject* m_foreign = nullptr;
};

using Cy_DragDataObjectPtr = Cy_ObjectPtrT<Cy_DragDataObject>;

class Cy_DragDataFormats : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE_WITH_CONSTANTS(Cy_DragDataFormats)
public:
    Cy_DragDataFormats() = default;
    ~Cy_DragDataFormats() override = default;
};
