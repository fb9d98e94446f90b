// Object-info metadata: the documents that describe classes which exist only
// as script code (their type and CSS names, base class, properties, methods,
// events and pseudo states), and the shared enumeration and unit tables
// those documents declare.
//
// A MetaInfo document holds Object, EnumInfo and UnitInfo children (element
// names in any case; attribute names and the value "true" exact). Objects
// are kept as records {id, element, document}: the document stays alive
// while a record, or a class built from it, refers to it. A later document
// that declares an id again replaces the record's element. Enumeration and
// unit tables go to the platform global's maps under their ids.
//
// Loading reports what it cannot take through the platform global and goes
// on with the next child; nothing is registered from a rejected element.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

class Cy_EnumInfo;
class Cy_StyleEnumInfo;
class Cy_ClassLookup;
class Cy_PlatformGlobal;
class Cy_UnitInfo;
class Cy_XmlDoc;
class Cy_XmlNode;
struct Cy_FmtArg;
struct _xmlNode;

// Engine errors of the metadata.
enum : uint32_t {
    CY_ERR_INVALID_ATTRIBUTE = 0x8001000Au,
    CY_ERR_ATTRIBUTE_MISSING = 0x80010017u,
    CY_ERR_XML_NODE_NOT_FOUND = 0x80010023u,
    CY_ERR_DOCUMENT_PARSE = 0x80010026u,
};

// One registered Object.
class Cy_ObjectInfoRecord : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ObjectInfoRecord(const Cy_XString& id, _xmlNode* element, Cy_XmlDoc* document);
    ~Cy_ObjectInfoRecord() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_id.GetString() ? m_id.GetString() : ""; }

    const Cy_XString& GetId() const { return m_id; }
    // The Object element, inside GetDocument().
    _xmlNode* GetElement() const { return m_element; }
    Cy_XmlDoc* GetDocument() const { return m_document.Get(); }
    void Replace(_xmlNode* element, Cy_XmlDoc* document);

private:
    Cy_XString m_id;
    _xmlNode* m_element;
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
};

// A counted holder of one enumeration or unit table, so that a class whose
// rows point at a table keeps it alive after the global replaced or dropped
// it. Exactly one of the two is set. A keyword row that a style sheet reads
// takes the holder's view of its enumeration table instead.
class Cy_ValueTableHolder : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    explicit Cy_ValueTableHolder(Cy_EnumInfo* enumInfo);
    explicit Cy_ValueTableHolder(Cy_UnitInfo* unitInfo);
    ~Cy_ValueTableHolder() override;

    const char* GetTypeName() const override;
    Cy_EnumInfo* GetEnumInfo() const { return m_enumInfo; }
    Cy_UnitInfo* GetUnitInfo() const { return m_unitInfo; }
    const void* GetTable() const;
    // The style system's view of the enumeration table (null for a unit
    // table), made on first use: the table is complete by then, its
    // entries all added while its metadata loaded.
    const Cy_StyleEnumInfo* GetStyleKeywords() const;

private:
    Cy_EnumInfo* m_enumInfo = nullptr;  // owned
    Cy_UnitInfo* m_unitInfo = nullptr;  // owned
    mutable std::once_flag m_viewMade;
    mutable std::unique_ptr<const Cy_StyleEnumInfo> m_view;
};

class Cy_ObjectInfoManager {
public:
    Cy_ObjectInfoManager();
    ~Cy_ObjectInfoManager();
    Cy_ObjectInfoManager(const Cy_ObjectInfoManager&) = delete;
    Cy_ObjectInfoManager& operator=(const Cy_ObjectInfoManager&) = delete;

    // Not counted: the platform global that owns this manager.
    Cy_PlatformGlobal* GetOwner() const { return m_owner; }
    void SetOwner(Cy_PlatformGlobal* owner) { m_owner = owner; }
    // Drops every record and forgets the owner.
    void Close();

    // Parses one metadata document; url names it in messages only. 1 when
    // at least one Object was registered, else 0.
    [[nodiscard]] int32_t LoadObjectInfo(const Cy_XString& text, const Cy_XString& url);
    // The handlers of the root's children: 1 when the Object was
    // registered; the table handlers always give 0.
    int32_t LoadObject(const Cy_XmlNode& element, Cy_XmlDoc* document, const Cy_XString& url);
    int32_t LoadEnumInfo(const Cy_XmlNode& element, Cy_XmlDoc* document, const Cy_XString& url);
    int32_t LoadUnitInfo(const Cy_XmlNode& element, Cy_XmlDoc* document, const Cy_XString& url);
    // What both table kinds share: the id, one addEntry per entry child, a
    // report when there is none, and the table stored on the owner.
    int32_t LoadValueTable(const Cy_XmlNode& element, const char* kind, const char* entry, const Cy_XString& url,
                           Cy_ValueTableHolder* holder, const std::function<void(const Cy_XmlNode&)>& addEntry,
                           int32_t (Cy_ClassLookup::*store)(const char*, Cy_ValueTableHolder*));

    // The record registered under exactly id, or null.
    Cy_ObjectInfoRecord* FindObject(const char* id) const;
    int GetObjectCount() const { return m_objects.GetCount(); }
    Cy_ObjectInfoRecord* GetObjectAt(int index) const;

private:
    // The catalogue message of code with its arguments, followed by
    // " (at url)", fired through the owner.
    void Fail(const Cy_XString& url, uint32_t code, std::span<const Cy_FmtArg> args) const;
    void FailMissingId(const char* tag, const Cy_XString& url) const;
    Cy_XString Message(uint32_t code, std::span<const Cy_FmtArg> args) const;
    void FireText(Cy_XString text, const Cy_XString& url) const;

    Cy_ObjectHashArray m_objects;
    Cy_PlatformGlobal* m_owner = nullptr;
};

// --- the keyword tables of property rows ----------------------------------------

// The member-table type code of a type keyword (any case); 1 (string) for
// any other keyword.
int32_t CyObjectInfoTypeCode(const char* keyword);
// The group code of a group keyword (any case); 26 for any other keyword.
int32_t CyObjectInfoGroupCode(const char* keyword);
// The native style type name of an object-info text (exact), or null.
const char* CyObjectInfoStyleTypeName(const char* text);
