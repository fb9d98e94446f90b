// DbObjectCalls: the local-database objects as the IDE reaches them, by
// member name through the engine's generic calls, for both families (the
// SQLite wrapper's Cy_SQLConnection / Cy_SQLStatement and the device
// library's LiteDBConnection / LiteDBStatement).
//
//   object       member            kind
//   connection   isConnected open  method, boolean result
//                close             method
//                tables views      object arrays of tables and views
//                collations        object array, each with "value"
//                errorcode errormsg integer, text
//   table, view  tablename name sql fields indexes triggers
//   field        name type pk      text, text, boolean
//   statement    sqlconnection | ldbconnection (by family), query,
//                executeQuery (a result set), executeUpdate, close
//   result set   columnnames next applyToDataset(dataset, "append")
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <string>

namespace lumide::database {

enum class DbFamily { kNone, kSql, kLiteDB };

// The family of a connection or a statement.
DbFamily ConnectionFamily(const Cy_Object* connection);
DbFamily StatementFamily(const Cy_Object* statement);
// The statement's connection property of a family: "sqlconnection" or
// "ldbconnection"; null for none.
const char* ConnectionMember(DbFamily family);
// A new statement of the family ("SQLStatement" or "LiteDBStatement"),
// made and created with no parent; null for none or when creation fails.
Cy_ObjectPtr MakeStatement(DbFamily family);

// Property get: the getter's code (0 or more: read).
int32_t GetMember(const Cy_Object* object, const char* name, Cy_Variant& out);
int32_t SetMember(Cy_Object* object, const char* name, const Cy_Variant& value);
// Method call: 0 on success; another code on failure, with result then
// possibly holding an error-information object.
int32_t CallMember(Cy_Object* object, const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);

// Values of properties; empty, false or 0 when unreadable.
std::string TextMember(const Cy_Object* object, const char* name);
bool FlagMember(const Cy_Object* object, const char* name);
int32_t NumberMember(const Cy_Object* object, const char* name);
// The property as an object array (kept alive by holder); null when the
// value is no object array, which counts as missing.
Cy_ObjectArrayObject* ListMember(const Cy_Object* object, const char* name, Cy_Variant& holder);
// The first element of list whose text member equals name, case aside;
// null when none does (or no list).
const Cy_Object* FirstNamed(Cy_ObjectArrayObject* list, const char* member, const std::string& name);

std::string ToText(const Cy_XString& text);
Cy_XString ToEngine(const std::string& text);

}  // namespace lumide::database
