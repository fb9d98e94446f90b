// The six event infos of the export and import objects: every own row and
// the sender rows read no value (the caller's value stays), whatever the
// info holds; the import progress info keeps the event info's own sender
// rows; the rows' design words; an instance made by its class object.
#include "lumexport/Vocabulary/Cy_ExcelExportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportProgressEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportProgressEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A value no getter would write: still there after a read means nothing
// was read.
constexpr int32_t kUntouched = 4711;

struct InfoCase {
    const char* name;
    std::function<Cy_EventInfo*()> make;
    std::vector<const char*> ownRows;
    bool sendersReadNothing;
};

std::vector<InfoCase> Cases()
{
    const std::vector<const char*> errorRows = {"errortype", "statuscode", "errormsg"};
    return {
        {"ExportEvent", [] { return new Cy_ExcelExportEventInfo; }, {"url"}, true},
        {"ExportProgress",
         [] { return new Cy_ExcelExportProgressEventInfo; },
         {"itemtype", "itemindex", "recordindex"},
         true},
        {"ExportError", [] { return new Cy_ExcelExportErrorEventInfo; }, errorRows, true},
        {"ImportEvent", [] { return new Cy_ExcelImportEventInfo; }, {"url"}, true},
        {"ImportError", [] { return new Cy_ExcelImportErrorEventInfo; }, errorRows, true},
        {"ImportProgress", [] { return new Cy_ExcelImportProgressEventInfo; }, {"progress"}, false},
    };
}

// What an info holds when a firing has filled it: a sender and, for the
// error infos, a type, a status and a message.
void Fill(Cy_EventInfo& info, Cy_Object* sender)
{
    info.SetFromObject(sender);
    info.SetFromReferenceObject(sender);
    if (auto* error = dynamic_cast<Cy_ErrorEventInfo*>(&info)) {
        error->SetErrorType(Cy_XString("ObjectError"));
        error->SetStatusCode(404);
        error->SetErrorMsg(Cy_XString("the file is locked"));
    }
}

int32_t ReadKeeping(const Cy_Object& info, const char* row, Cy_Variant& value)
{
    value = Cy_Variant(kUntouched);
    return info.GetProperty(Cy_XString(row), value);
}

}  // namespace

TEST(ExportEventInfo, OwnRowsAndSendersReadNoValue)
{
    Cy_ObjectPtr sender(new Cy_Object);
    for (const InfoCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Cy_ObjectPtrT<Cy_EventInfo> info(c.make());
        Fill(*info, sender.Get());
        for (const char* row : c.ownRows) {
            Cy_Variant value;
            EXPECT_EQ(ReadKeeping(*info, row, value), 0) << row;
            EXPECT_EQ(value.GetTag(), CY_VT_INT32) << row;
            EXPECT_EQ(value.ToInt32(), kUntouched) << row;
        }
        for (const char* row : {"fromobject", "fromreferenceobject"}) {
            Cy_Variant value;
            EXPECT_EQ(ReadKeeping(*info, row, value), 0) << row;
            if (c.sendersReadNothing)
                EXPECT_EQ(value.ToInt32(), kUntouched) << row;
            else
                EXPECT_EQ(value.ToObject(), sender.Get()) << row;
        }
        // The event info's own eventid row is not replaced.
        info->SetEventID(Cy_XString("onsuccess"));
        Cy_Variant id;
        EXPECT_EQ(info->GetProperty(Cy_XString("eventid"), id), 0);
        EXPECT_STREQ(id.ToString().GetString(), "onsuccess");
    }
}

// The error infos' rows stand over the error info's writable ones: a
// script cannot write through them either.
TEST(ExportEventInfo, ErrorRowsHaveNoSetter)
{
    Cy_ObjectPtrT<Cy_ExcelExportErrorEventInfo> info(new Cy_ExcelExportErrorEventInfo);
    EXPECT_EQ(info->SetProperty(Cy_XString("errormsg"), Cy_Variant(Cy_XString("x"))), -1);
    EXPECT_EQ(info->GetErrorMsg().GetLength(), 0);
    // A row of the error info the export infos do not redefine.
    EXPECT_NE(info->FindObjPropInfo("requesturi"), nullptr);
}

TEST(ExportEventInfo, RowsAreReadOnlyLevelOneGroup19)
{
    struct RowCase {
        const char* row;
        int32_t kind;
        const char* help;
    };
    const RowCase rows[] = {
        {"itemtype", 0, "ItemType Property"},
        {"itemindex", 0, "ItemIndex Property"},
        {"recordindex", 0, "RecordIndex Property"},
    };
    Cy_ObjectPtrT<Cy_ExcelExportProgressEventInfo> progress(new Cy_ExcelExportProgressEventInfo);
    for (const RowCase& r : rows) {
        const _MAP_OBJPROP_INFO* row = progress->FindObjPropInfo(r.row);
        ASSERT_NE(row, nullptr) << r.row;
        EXPECT_EQ(row->info.setter.byValue, nullptr) << r.row;
        EXPECT_EQ(row->info.typeCode, r.kind) << r.row;
        EXPECT_EQ(row->info.designFlag, 1) << r.row;
        EXPECT_EQ(row->info.category, 19) << r.row;
        EXPECT_EQ(row->info.propertyId, 0) << r.row;
        EXPECT_STREQ(row->info.helpText, r.help) << r.row;
    }
    Cy_ObjectPtrT<Cy_ExcelExportErrorEventInfo> error(new Cy_ExcelExportErrorEventInfo);
    const _MAP_OBJPROP_INFO* message = error->FindObjPropInfo("errormsg");
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->info.helpText, "ErrorMsg Property");
    EXPECT_EQ(message->info.typeCode, 1);
    Cy_ObjectPtrT<Cy_ExcelImportEventInfo> import(new Cy_ExcelImportEventInfo);
    const _MAP_OBJPROP_INFO* url = import->FindObjPropInfo("url");
    ASSERT_NE(url, nullptr);
    EXPECT_STREQ(url->info.helpText, "Url Property");
}

// Made by its class object, an info belongs to it, starts empty and counts
// as its class and as each of its bases.
TEST(ExportEventInfo, ClassObjectsMakeInfosOfTheirKind)
{
    struct KindCase {
        Cy_ClassObjectBase* classObject;
        const char* name;
        bool error;
    };
    const KindCase kinds[] = {
        {Cy_ExcelExportEventInfo::GetClassObject(), "Cy_ExcelExportEventInfo", false},
        {Cy_ExcelExportProgressEventInfo::GetClassObject(), "Cy_ExcelExportProgressEventInfo", false},
        {Cy_ExcelExportErrorEventInfo::GetClassObject(), "Cy_ExcelExportErrorEventInfo", true},
        {Cy_ExcelImportEventInfo::GetClassObject(), "Cy_ExcelImportEventInfo", false},
        {Cy_ExcelImportErrorEventInfo::GetClassObject(), "Cy_ExcelImportErrorEventInfo", true},
        {Cy_ExcelImportProgressEventInfo::GetClassObject(), "Cy_ExcelImportProgressEventInfo", false},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_NE(k.classObject, nullptr);
        Cy_ObjectPtr info(k.classObject->CreateInstanceObject());
        ASSERT_NE(info.Get(), nullptr);
        EXPECT_EQ(info->GetClassObjectBase(), k.classObject);
        // The class's own name, or the table's once an application has
        // registered the library.
        EXPECT_STREQ(info->GetTypeName(), k.classObject->GetClassName());
        EXPECT_TRUE(info->IsInstanceOf(k.classObject->GetClassName()));
        EXPECT_TRUE(info->IsInstanceOf(Cy_EventInfo::_TypeCode()));
        EXPECT_EQ(static_cast<bool>(info->IsInstanceOf(Cy_ErrorEventInfo::_TypeCode())), k.error);
        EXPECT_EQ(static_cast<Cy_EventInfo*>(info.Get())->GetFromObject(), nullptr);
    }
}
