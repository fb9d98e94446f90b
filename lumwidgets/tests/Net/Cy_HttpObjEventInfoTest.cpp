// The HTTP object's event infos as scripts read them: onload's error code
// and message, onstatus's percentage limited to 0 ... 100, both read-only,
// and the copy of a transfer's record an asynchronous delivery makes.
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Read(Cy_Object& info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info.GetProperty(Cy_XString(name), value), 0) << name;
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

TEST(HttpObjEventInfo, LoadInfoCarriesCodeAndMessageAndCopiesTheRecord)
{
    Cy_ObjectPtrT<Cy_HttpObjLoadEventInfo> record(
        static_cast<Cy_HttpObjLoadEventInfo*>(Cy_HttpObjLoadEventInfo::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsInstanceOf(Cy_EventInfo::_TypeCode()));
    EXPECT_EQ(Read(*record, "errorcode"), "0");
    EXPECT_EQ(Read(*record, "errormsg"), "");
    record->errorCode = -7;
    record->errorMessage = "Success";
    record->url = "http://127.0.0.1/up";
    record->datasets = new Cy_Object;
    EXPECT_NE(record->SetProperty(Cy_XString("errorcode"), Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(Read(*record, "errorcode"), "-7");

    Cy_ObjectPtrT<Cy_HttpObjLoadEventInfo> fired(new Cy_HttpObjLoadEventInfo);
    fired->CopyResult(*record);
    EXPECT_EQ(Read(*fired, "errorcode"), "-7");
    EXPECT_EQ(Read(*fired, "errormsg"), "Success");
    EXPECT_EQ(fired->datasets.Get(), record->datasets.Get());
    EXPECT_STREQ(fired->url.GetString(), "http://127.0.0.1/up");
}

TEST(HttpObjEventInfo, StatusIsAPercentage)
{
    Cy_ObjectPtrT<Cy_HttpObjStatusEventInfo> info(new Cy_HttpObjStatusEventInfo);
    EXPECT_EQ(Read(*info, "status"), "0");
    const struct {
        int32_t given;
        const char* read;
    } rows[] = {{-5, "0"}, {0, "0"}, {42, "42"}, {100, "100"}, {250, "100"}};
    for (const auto& row : rows) {
        info->SetStatus(row.given);
        EXPECT_EQ(Read(*info, "status"), row.read) << row.given;
    }
    EXPECT_NE(info->SetProperty(Cy_XString("status"), Cy_Variant(int32_t(1))), 0);
}

}  // namespace
