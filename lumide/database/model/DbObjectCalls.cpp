// DbObjectCalls: families, statements and the by-name calls.
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBStatement.h"
#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLStatement.h"

namespace lumide::database {

// Sorts engine objects into two database families and reaches their members by name through the
// engine's generic property and method calls. The family found for an object decides which
// connection property ConnectionMember names and which class MakeStatement creates. The value
// readers all go through GetMember, where a null object answers -1, so a missing object and an
// unreadable property end in the same default.
DbFamily ConnectionFamily(const Cy_Object* connection)
{
    if (!connection)
        return DbFamily::kNone;
    if (connection->IsInstanceOf(Cy_SQLConnection::_TypeCode()))
        return DbFamily::kSql;
    if (connection->IsInstanceOf("LiteDBConnection") || dynamic_cast<const Cy_AsyncLiteDBConnection*>(connection))
        return DbFamily::kLiteDB;
    return DbFamily::kNone;
}

DbFamily StatementFamily(const Cy_Object* statement)
{
    if (!statement)
        return DbFamily::kNone;
    if (statement->IsInstanceOf(Cy_SQLStatement::_TypeCode()))
        return DbFamily::kSql;
    // A statement counts as LiteDB by its class name or by its C++ type; either one is enough.
    if (statement->IsInstanceOf("LiteDBStatement") || dynamic_cast<const Cy_AsyncLiteDBStatement*>(statement))
        return DbFamily::kLiteDB;
    return DbFamily::kNone;
}

const char* ConnectionMember(DbFamily family)
{
    switch (family) {
    case DbFamily::kSql:
        return "sqlconnection";
    case DbFamily::kLiteDB:
        return "ldbconnection";
    default:
        return nullptr;
    }
}

Cy_ObjectPtr MakeStatement(DbFamily family)
{
    if (family == DbFamily::kSql)
        return Cy_ObjectPtr(new Cy_SQLStatement);
    if (family != DbFamily::kLiteDB)
        return Cy_ObjectPtr();
    auto* classObject = Cy_AsyncLiteDBStatement::GetClassObject();
    Cy_ObjectPtr statement(classObject ? classObject->CreateInstanceObject() : nullptr);
    auto* device = dynamic_cast<Cy_AsyncLiteDBStatement*>(statement.Get());
    // A null class object, an instance of another type and a negative OnCreate code all end here,
    // so the caller gets an empty pointer rather than a half-made statement.
    if (!device || device->OnCreate(nullptr, nullptr, nullptr, 0) < 0)
        return Cy_ObjectPtr();
    return statement;
}

int32_t GetMember(const Cy_Object* object, const char* name, Cy_Variant& out)
{
    return object ? object->GetProperty(Cy_XString(name), out) : -1;
}

int32_t SetMember(Cy_Object* object, const char* name, const Cy_Variant& value)
{
    return object ? object->SetProperty(Cy_XString(name), value) : -1;
}

int32_t CallMember(Cy_Object* object, const char* name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return object ? object->CallMethod(Cy_XString(name), args, argc, result) : -1;
}

std::string TextMember(const Cy_Object* object, const char* name)
{
    Cy_Variant out;
    if (GetMember(object, name, out) < 0 || out.IsEmptyOrNull())
        return std::string();
    return ToText(out.ToString());
}

bool FlagMember(const Cy_Object* object, const char* name)
{
    Cy_Variant out;
    // Any code of 0 or more counts as read, so a positive code still lets the value through.
    return GetMember(object, name, out) >= 0 && out.ToBoolean() != 0;
}

int32_t NumberMember(const Cy_Object* object, const char* name)
{
    Cy_Variant out;
    return GetMember(object, name, out) >= 0 ? out.ToInt32() : 0;
}

Cy_ObjectArrayObject* ListMember(const Cy_Object* object, const char* name, Cy_Variant& holder)
{
    // Emptied first so that a failed read leaves no earlier list in the caller's holder. The
    // pointer returned is borrowed from holder and must not be used after holder changes or goes.
    holder.SetNULL();
    if (GetMember(object, name, holder) < 0)
        return nullptr;
    return dynamic_cast<Cy_ObjectArrayObject*>(holder.Deref().ToObject());
}

const Cy_Object* FirstNamed(Cy_ObjectArrayObject* list, const char* member, const std::string& name)
{
    // The null test sits in the loop condition, so a missing list simply finds nothing. An element
    // whose member cannot be read compares as empty text and matches only an empty name.
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        const Cy_Object* element = list->GetAt(i).Get();
        if (element != nullptr && EqualsNoCase(TextMember(element, member), name))
            return element;
    }
    return nullptr;
}

std::string ToText(const Cy_XString& text)
{
    // A null buffer must be caught here, since std::string cannot be built from one.
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

Cy_XString ToEngine(const std::string& text)
{
    return Cy_XString(text.c_str(), int(text.size()));
}

}  // namespace lumide::database
