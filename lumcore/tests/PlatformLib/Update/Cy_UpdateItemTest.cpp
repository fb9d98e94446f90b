// The update entry objects: the tree read from an update section, the
// lookups by type and the property rows scripts see.
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds an entry the way the program does: parse the text, wrap the root node and let OnCreate
// read it. The item comes back whether or not OnCreate succeeded; a caller that needs the outcome
// passes result, which receives OnCreate's return value.
Cy_ObjectPtrT<Cy_UpdateItem> LoadItem(const std::string& text, int32_t* result = nullptr)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    // EXPECT rather than ASSERT: the fatal macros return without a value, which does not compile
    // in a function that returns an object.
    EXPECT_EQ(document->LoadXML(text.c_str(), int(text.size())), 1);
    Cy_ObjectPtrT<Cy_UpdateItem> item = new Cy_UpdateItem();
    Cy_XmlNode root(document->GetRootNode());
    const int32_t loaded = item->OnCreate(nullptr, &root, nullptr, 0);
    if (result)
        *result = loaded;
    return item;
}

// Copies into a std::string so that EXPECT_EQ compares characters; two plain char pointers would
// be compared as addresses.
std::string Text(const Cy_XString& text)
{
    return text.GetString();
}

TEST(Cy_UpdateItemTest, SectionBecomesTreeOfEntries)
{
    // Child elements of any name make the next level; an OS item or device
    // without a type is "default"; the second resource fails to load (a
    // child element that makes no object and no attribute of its own) and
    // is left out, the others stay.
    const Cy_ObjectPtrT<Cy_UpdateItem> item = LoadItem(R"(
        <Item systemtype="win32" url="upd/">
          <OS url="os/" engineversion="2.0">
            <Device type="all" desc="d">
              <Resource type="object" file="bin/Grid" targetpath="%component%" version="1.2" ref="grid"/>
              <Resource><broken a="1"/></Resource>
              <anything file="x.txt" version="3"/>
            </Device>
            <Phone url="p/"/>
          </OS>
          <Other type="ALL"/>
        </Item>)");

    EXPECT_EQ(Text(item->GetSystemType()), "win32");
    EXPECT_EQ(Text(item->GetUrl()), "upd/");
    // The root has two children, OS and Other, and both become OS items whatever their element
    // name. ASSERT, because the lines below index into the list.
    ASSERT_EQ(item->GetOSItemCount(), 2);
    const Cy_OSItem* os = item->GetOSItemAt(0);
    EXPECT_EQ(Text(os->GetType()), "default");
    EXPECT_EQ(Text(os->GetUrl()), "os/");
    EXPECT_EQ(Text(os->GetEngineVersion()), "2.0");
    // The type keeps the case it was written in; only the lookups ignore case.
    EXPECT_EQ(Text(item->GetOSItemAt(1)->GetType()), "ALL");

    ASSERT_EQ(os->GetDeviceCount(), 2);
    const Cy_Device* device = os->GetDeviceAt(0);
    EXPECT_EQ(Text(device->GetType()), "all");
    EXPECT_EQ(Text(os->GetDeviceAt(1)->GetType()), "default");
    // Three child elements give two resources. The failed one leaves no gap, so index 1 is the
    // third element, the one with x.txt.
    ASSERT_EQ(device->GetResourceCount(), 2);
    const Cy_Resource* grid = device->GetResourceAt(0);
    EXPECT_EQ(Text(grid->GetType()), "object");
    EXPECT_EQ(Text(grid->GetFile()), "bin/Grid");
    // Loading stores the placeholder as it stands; nothing is expanded here.
    EXPECT_EQ(Text(grid->GetTargetPath()), "%component%");
    EXPECT_EQ(Text(grid->GetVersion()), "1.2");
    EXPECT_EQ(Text(grid->GetRef()), "grid");
    EXPECT_EQ(Text(device->GetResourceAt(1)->GetFile()), "x.txt");
}

TEST(Cy_UpdateItemTest, LookupsByTypeIgnoreCase)
{
    Cy_ObjectPtrT<Cy_UpdateItemArrayObject> items = new Cy_UpdateItemArrayObject();
    for (const char* text : {R"(<Item systemtype="android"/>)",
                             R"(<Item systemtype="win32"><OS type="Windows 10"/><OS type=""><Device type=""/></OS>
                                <OS type="all"><Device type="Default"/></OS></Item>)"})
        ASSERT_GE(items->Add(Cy_ObjectPtr(LoadItem(text).Get())), 0);

    // The match is the second entry added, so the search must go past the android one.
    const Cy_UpdateItem* win32 = items->FindUpdateItem("WIN32");
    ASSERT_NE(win32, nullptr);
    EXPECT_EQ(Text(win32->GetSystemType()), "win32");
    EXPECT_EQ(items->FindUpdateItem("linux"), nullptr);
    // Both entries have a system type, so an empty name matches neither and does not fall back to
    // the first.
    EXPECT_EQ(items->FindUpdateItem(""), nullptr);

    struct Row {
        const char* type;
        int index;  // of the OS item found, -1 for none
    };
    // The win32 entry holds "Windows 10", "" and "all" at 0, 1 and 2. "default" finds none: an
    // empty type attribute is not turned into "default" as a missing one is, and an unmatched name
    // gets no substitute.
    for (const Row& row : {Row{"windows 10", 0}, Row{"ALL", 2}, Row{"", 1}, Row{"default", -1}}) {
        const Cy_OSItem* found = win32->FindOSItem(row.type);
        // Pointers are compared, so the lookup must return the very object held at that index, not
        // an equal one.
        EXPECT_EQ(found, row.index < 0 ? nullptr : win32->GetOSItemAt(row.index)) << row.type;
    }
    // An empty type attribute is kept: it matches only the empty name.
    EXPECT_NE(win32->GetOSItemAt(1)->FindDevice(""), nullptr);
    EXPECT_EQ(win32->GetOSItemAt(1)->FindDevice("default"), nullptr);
    EXPECT_NE(win32->FindOSItem("all")->FindDevice("DEFAULT"), nullptr);
}

TEST(Cy_UpdateItemTest, PropertyRowsAreReadWriteTexts)
{
    // The object pointer is borrowed; the smart pointers declared below keep the objects alive
    // while the table is walked.
    struct Row {
        Cy_Object* object;
        std::vector<std::pair<const char*, int32_t>> rows;  // name, value type code
    };
    Cy_ObjectPtrT<Cy_UpdateItem> item = new Cy_UpdateItem();
    Cy_ObjectPtrT<Cy_OSItem> os = new Cy_OSItem();
    Cy_ObjectPtrT<Cy_Device> device = new Cy_Device();
    Cy_ObjectPtrT<Cy_Resource> resource = new Cy_Resource();
    // The type code belongs to the object and name together: "url" has code 10 on the update item
    // but 1 on the device and the OS item.
    const Row tables[] = {
        {item.Get(), {{"systemtype", 1}, {"url", 10}}},
        {resource.Get(),
         {{"type", 1}, {"file", 10}, {"targetpath", 1}, {"ref", 1}, {"version", 1}, {"desc", 1}}},
        {device.Get(),
         {{"type", 1}, {"url", 1}, {"desc", 1}, {"engineurl", 1}, {"enginesetupkey", 1}, {"engineversion", 1}}},
        {os.Get(), {{"type", 1}, {"url", 1}, {"engineurl", 1}, {"enginesetupkey", 1}, {"engineversion", 1}}},
    };
    for (const Row& table : tables) {
        for (const auto& [name, typeCode] : table.rows) {
            // Names the failing row, for instance "Device.url", since the same checks run for each
            // property.
            SCOPED_TRACE(std::string(table.object->GetTypeName()) + "." + name);
            _MAP_OBJPROP_INFO* row = table.object->FindObjPropInfo(name);
            // Fatal on null, because the checks that follow read through the pointer.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->item.kind, 0x11u);
            EXPECT_EQ(row->info.callKind, 1);
            EXPECT_EQ(row->info.flags, 0u);
            EXPECT_EQ(row->info.typeCode, typeCode);
            EXPECT_EQ(row->info.category, 8);
            EXPECT_STREQ(row->info.defaultText, "");
            EXPECT_EQ(std::string(row->info.helpText), std::string(name) + " property");
            // A number written reads back as its text.
            ASSERT_EQ(table.object->InvokeSetProperty(&row->info, Cy_Variant(int32_t(42))), 0);
            // A new variant for each row, so a value left from the row before cannot pass as this
            // one's.
            Cy_Variant out;
            ASSERT_EQ(table.object->InvokeGetProperty(&row->info, out), 0);
            EXPECT_EQ(Text(out.ToString()), "42");
        }
    }
    // The loop wrote 42 through the property row; the typed getter sees it, so both work on the
    // same stored text.
    EXPECT_EQ(Text(os->GetType()), "42");
}

TEST(Cy_UpdateItemTest, TypeNamesAndArrayKinds)
{
    Cy_ObjectPtrT<Cy_UpdateItem> item = new Cy_UpdateItem();
    Cy_ObjectPtrT<Cy_OSItem> os = new Cy_OSItem();
    Cy_ObjectPtrT<Cy_Device> device = new Cy_Device();
    Cy_ObjectPtrT<Cy_Resource> resource = new Cy_Resource();
    EXPECT_STREQ(item->GetTypeName(), "UpdateItem");
    EXPECT_STREQ(os->GetTypeName(), "OSItem");
    EXPECT_STREQ(device->GetTypeName(), "Device");
    EXPECT_STREQ(resource->GetTypeName(), "Resource");
    // Each of these three calls is the first add on an empty parent, for which 0 is expected.
    ASSERT_EQ(item->AddOSItem(os.Get()), 0);
    ASSERT_EQ(os->AddDevice(device.Get()), 0);
    ASSERT_EQ(device->AddResource(resource.Get()), 0);

    // Held by the base type, so the names must come from the objects themselves. The order has to
    // match names below, as both are read with one index.
    Cy_ObjectPtrT<Cy_Object> arrays[] = {new Cy_UpdateItemArrayObject(), new Cy_OSItemArrayObject(),
                                         new Cy_DeviceArrayObject(), new Cy_ResourceArrayObject()};
    const char* names[] = {"UpdateItemArray", "OSItemArray", "DeviceArray", "ResourceArray"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(arrays[i]->GetTypeName(), names[i]);
        // Each array kind must also answer to the two general array types, or code that accepts
        // any array object would turn it away.
        EXPECT_TRUE(arrays[i]->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
        EXPECT_TRUE(arrays[i]->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
    }
}

}  // namespace
