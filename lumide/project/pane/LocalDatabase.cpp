// Local database connections in the project tree: a connection item
// (a global object or a form component) lists its database's tables and
// views with their fields, indexes and triggers, and its collations, as
// the connection object gives them in its list properties (arrays of
// objects read by property name). Items are found by text before they
// are added, so listing again reuses folders and items.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/pane/EngineKinds.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <string>
#include <vector>

using namespace lumide::project;

namespace {

// Fills a connection item in the tree with what its database holds. OpenLocalDatabase drops the
// item's old children, opens the connection if it is not connected, lists tables, views and
// collations, then closes it and expands the item. The lists are read through the connection
// object, so the listing has to sit between open and close. LoadDbTableList adds the tables or
// views and hands each one to LoadDbSubList for its fields, indexes and triggers. A connection
// that does not open goes to ReportConnectionError and nothing is listed.
constexpr int kTablesFolder = 76, kTable = 77, kField = 78, kKeyField = 79, kIndex = 81, kTrigger = 83;
constexpr int kViewsFolder = 84, kView = 85, kCollation = 87;

// The object array a property holds, or null.
Cy_ObjectArrayObject* ArrayProperty(Cy_Object* owner, const char* name, Cy_Variant& holder)
{
    // GetProperty answers 0 on success. The list pointer is taken out of the caller's holder, so
    // callers declare the variant next to the pointer and keep both through their loop.
    if (!owner || owner->GetProperty(Cy_XString(name), holder) != 0)
        return nullptr;
    // A property that holds no object, or an object of another class, also ends as null here, so
    // callers need one test only.
    return dynamic_cast<Cy_ObjectArrayObject*>(holder.ToObject());
}

// Gives an empty string for a null object or a property that cannot be read. The listing loops
// rely on this: an empty name means skip the element.
std::string TextProperty(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0)
        return {};
    return value.ToString().GetString();
}

// Calls a method without arguments and turns its zero return code into true. What the method
// itself answers is in result, so callers such as the isConnected test check both. The connection
// must not be null.
bool CallConnection(Cy_Object* connection, const char* method, Cy_Variant& result)
{
    return connection->CallMethod(Cy_XString(method), nullptr, 0, result) == 0;
}

}  // namespace

// The kind chooses the property, the folder text and the item type together; any kind but
// kTablesFolder is handled as views. Returns -1 when the list or its folder cannot be had, and 0
// otherwise, also for an empty list.
int CBarProject::LoadDbTableList(int kind, Cy_Object* connection, HTREEITEM parent)
{
    Cy_Variant holder;
    if (!connection || connection->GetProperty(Cy_XString(kind == kTablesFolder ? "tables" : "views"), holder) != 0 ||
        !holder.ToObject()) {
        AddOutputLine(2, 0, Cy_XString("Fail to load list."));
        return -1;
    }
    auto* list = dynamic_cast<Cy_ObjectArrayObject*>(holder.ToObject());
    if (!list)
        return -1;
    // Leaving before the folder is made keeps a database without views from showing an empty Views
    // folder.
    if (list->GetCount() == 0)
        return 0;
    const char* folderText = kind == kTablesFolder ? "Tables" : "Views";
    HTREEITEM folder = m_wndTree.GetChildItem(parent, kind, folderText, 1);
    if (!folder)
        folder = m_model.FindOrAddChildFolder(parent, kind, folderText, nullptr);
    if (!folder)
        return -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        Cy_Object* element = list->GetAt(i).Get();
        // Views carry their name in "tablename" too. A null element gives an empty name and is
        // skipped, so element is not null below.
        const std::string name = TextProperty(element, "tablename");
        if (name.empty())
            continue;
        HTREEITEM item = m_model.AddFileItem(name.c_str(), nullptr, kind == kTablesFolder ? kTable : kView, folder);
        if (!item)
            continue;
        // The results are ignored on purpose of the loop's progress: an element without one of
        // these lists still gets the other two, and the next table is still read.
        LoadDbSubList(kField, "fields", element, item);
        LoadDbSubList(kIndex, "indexes", element, item);
        LoadDbSubList(kTrigger, "triggers", element, item);
    }
    return 0;
}

// Adds one list of an owner below parent. Fields go straight under parent; the other kinds get a
// folder whose type is one less than the item's. For indexes, kind 81 gives a folder of type 80
// with the text "indexes"; for collations, 87 gives 86 with "Collations". The item types must keep
// this pairing.
int CBarProject::LoadDbSubList(int kind, const char* property, Cy_Object* owner, HTREEITEM parent)
{
    Cy_Variant holder;
    Cy_ObjectArrayObject* list = ArrayProperty(owner, property, holder);
    if (!list)
        return -1;
    HTREEITEM folder = parent;
    if (kind != kField && list->GetCount() > 0) {
        const char* text = kind == kCollation ? "Collations" : property;
        folder = m_wndTree.GetChildItem(parent, kind - 1, text, 1);
        if (!folder)
            folder = m_model.FindOrAddChildFolder(parent, kind - 1, text, nullptr);
        if (!folder)
            return -1;
    }
    for (int i = 0; i < list->GetCount(); ++i) {
        Cy_Object* element = list->GetAt(i).Get();
        // Collation elements have their name in "value", the others in "name".
        const std::string name = TextProperty(element, kind == kCollation ? "value" : "name");
        if (name.empty())
            continue;
        int type = kind;
        if (kind == kField) {
            Cy_Variant key;
            // Only a readable "pk" that is true makes a key field (79); a missing one leaves a
            // plain field (78).
            if (element->GetProperty(Cy_XString("pk"), key) == 0 && key.ToBoolean())
                type = kKeyField;
        }
        HTREEITEM item = m_model.AddFileItem(name.c_str(), nullptr, type, folder);
        // An index lists its own fields directly below itself. The nested call has kind kField,
        // which never comes back here, so the recursion is one level deep.
        if (item && kind == kIndex)
            LoadDbSubList(kField, "fields", element, item);
    }
    return 0;
}

// Reports in one of two ways. A non-zero code goes to the host as a system error with texts from
// the error object; a zero code means the call itself worked, and the connection's own error
// properties are written to the output.
void CBarProject::ReportConnectionError(Cy_Object* connection, const char* source, int line, int code,
                                        Cy_Object* error)
{
    if (code != 0) {
        std::vector<std::string> texts;
        if (error) {
            Cy_Variant params;
            if (auto* list = ArrayProperty(error, "params", params)) {
                // One to three parameters are passed on. A list of four sends no texts at all, not
                // the first three.
                if (list->GetCount() >= 1 && list->GetCount() <= 3)
                    for (int i = 0; i < list->GetCount(); ++i) {
                        Cy_Object* param = list->GetAt(i).Get();
                        Cy_XString text;
                        if (param)
                            param->ConvToString(text);
                        texts.push_back(text.GetString());
                    }
            }
        }
        Host().ReportSystemError(code, connection, source, line, texts);
        return;
    }
    Cy_Variant errorCode;
    const int number = connection && connection->GetProperty(Cy_XString("errorcode"), errorCode) == 0
                           ? errorCode.ToInt32()
                           : 0;
    Cy_XString text;
    // With source "db", message "no such file" and number 14 the line reads "db", no such file
    // (14). An unreadable number shows as 0.
    text.Format("\"%s\", %s (%d)", source ? source : "", TextProperty(connection, "errormsg").c_str(), number);
    AddOutputLine(2, 0, text);
}

void CBarProject::OpenLocalDatabase(HTREEITEM item)
{
    CTiObject* object = item ? m_wndTree.GetItemData(item) : nullptr;
    Cy_Object* connection = object ? object->GetObject() : nullptr;
    if (!IsDatabaseConnection(connection))
        return;
    // Old children go before the new listing. Items are reused by text, so a table that has left
    // the database would otherwise stay in the tree. This also runs ahead of the open, so a failed
    // open leaves the item without its former list.
    m_wndTree.DeleteChildItem(item);
    Cy_Variant connected;
    if (!CallConnection(connection, "isConnected", connected) || !connected.ToBoolean()) {
        Cy_Variant opened;
        const std::string source = m_wndTree.GetItemText(item).GetString();
        // The call's own code: non-zero when "open" itself failed.
        if (const int32_t code = connection->CallMethod(Cy_XString("open"), nullptr, 0, opened)) {
            ReportConnectionError(connection, source.c_str(), 0, code, nullptr);
            return;
        }
        // An open that returns 0 is not yet proof of a connection, so the state is asked again.
        // Code 0 in the report below selects the connection's own message.
        Cy_Variant now;
        if (!CallConnection(connection, "isConnected", now) || !now.ToBoolean()) {
            ReportConnectionError(connection, source.c_str(), 0, 0, nullptr);
            return;
        }
    }
    // Each list stands alone: if the tables cannot be read, views and collations are still tried.
    LoadDbTableList(kTablesFolder, connection, item);
    LoadDbTableList(kViewsFolder, connection, item);
    LoadDbSubList(kCollation, "collations", connection, item);
    Cy_Variant closed;
    CallConnection(connection, "close", closed);
    m_wndTree.ExpandItem(item, TRUE);
}

void CBarProject::RefreshLocalDatabase(HTREEITEM item, Cy_Object* connection)
{
    CTiObject* object = item ? m_wndTree.GetItemData(item) : nullptr;
    // Lists again only if the item still stands for this connection and already has children. A
    // connection that was never expanded into a list stays that way.
    if (!object || !connection || object->GetObject() != connection || !m_wndTree.GetChildItem(item))
        return;
    OpenLocalDatabase(item);
}

void CBarProject::OpenDatasource(HTREEITEM item)
{
    CTiObject* object = item ? m_wndTree.GetItemData(item) : nullptr;
    const std::string datasource = TextProperty(object ? object->GetObject() : nullptr, "datasource");
    // A missing item, a missing object and an empty property all end in this message. Past it,
    // object is known to be non-null.
    if (datasource.empty()) {
        AddOutputLine(2, 0, Cy_XString("Property of 'datasource' is empty."));
        return;
    }
    Host().OpenDatasource(datasource.c_str(), object);
}
