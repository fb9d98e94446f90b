// Drag data as scripts and components see it: the DragDataObject and
// DragDataFormats classes, each drop format's round trip, the file-drop
// block read within its bounds, the carrier's answers, and the manager's
// state with the system road closed.
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"

#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"
#include "platform/window/Clipboard.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class DragDataTest : public ::testing::Test {
protected:
    void TearDown() override { g_DragDropMgr.Dropped(); }
};

std::string Text(const Cy_Variant& value)
{
    return value.ToString().GetString();
}

}  // namespace

TEST_F(DragDataTest, ScriptObjectsStoreAndAnswerData)
{
    GraphicScriptHost host;
    for (const char* name : {"DragDataObject", "DragDataFormats"}) {
        Cy_ClassObjectBase* classObject = host.ClassObject(name);
        ASSERT_NE(classObject, nullptr) << name;
        Cy_Variant value;
        value.SetObject(classObject, 0);
        host.AddVariable(Cy_XString(name), value);
    }
    // The constants, read-only.
    EXPECT_EQ(host.Eval("[DragDataFormats.UNICODETEXT, DragDataFormats.TEXT, DragDataFormats.CSV,"
                        " DragDataFormats.FILEDROP].join(',')"),
              "1,2,4,8");
    EXPECT_EQ(host.Eval("DragDataFormats.TEXT = 3"), "<code 0x85000114>");

    // Each run makes its own object holding the text abc.
    const std::string holding = "var d = new DragDataObject(); d.setData(DragDataFormats.TEXT, 'abc'); ";
    struct Case {
        const char* expression;
        const char* value;
    };
    const Case cases[] = {
        {"d.getData(DragDataFormats.TEXT)", "abc"},
        {"d.isAvailableData(DragDataFormats.TEXT)", "true"},
        {"d.isAvailableData(DragDataFormats.CSV)", "false"},
        {"d.isAvailableData()", "false"},
        // A format never set leaves the result empty; an unknown one is
        // refused.
        {"typeof d.getData(DragDataFormats.CSV)", "undefined"},
        {"d.setData(32, 'x')", "false"},
        {"d.setData(1)", "<code 0x8500012b>"},
        {"d.getData()", "<code 0x8500012b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.Eval(holding + c.expression), c.value) << c.expression;
}

TEST_F(DragDataTest, EveryTextFormatRoundTrips)
{
    const std::string text = "가나 abc \xe2\x82\xac";
    for (int format : {CY_DRAGFORMAT_UNICODETEXT, CY_DRAGFORMAT_TEXT, CY_DRAGFORMAT_CSV}) {
        SCOPED_TRACE(format);
        Cy_DragDataObject data;
        ASSERT_EQ(data.SetData(format, Cy_Variant(Cy_XString(text.c_str()))), 1);
        Cy_Variant out;
        EXPECT_EQ(data.GetData(format, out), 1);
        EXPECT_EQ(Text(out), text);
        EXPECT_EQ(data.ChkData(format), 1);
        EXPECT_EQ(data.ChkDataMulti(format | CY_DRAGFORMAT_FILEDROP), 1);
        EXPECT_EQ(data.ChkDataMulti(CY_DRAGFORMAT_FILEDROP), 0);
    }
}

TEST_F(DragDataTest, UnicodeTextTravelsAsZeroTerminatedUtf16)
{
    Cy_DragDataObject data;
    ASSERT_EQ(data.SetData(CY_DRAGFORMAT_UNICODETEXT, Cy_Variant(Cy_XString("ab"))), 1);
    CY_DRAGFORMATETC format;
    format.format = CF_UNICODETEXT;
    CY_DRAGMEDIUM medium;
    ASSERT_EQ(data.GetDataObject()->GetData(&format, &medium), CY_DD_S_OK);
    std::string bytes;
    ASSERT_TRUE(plat::CopyGlobalBlock(medium.block, bytes));
    CyReleaseDragMedium(medium);
    EXPECT_EQ(bytes, std::string("a\0b\0\0\0", 6));
}

TEST_F(DragDataTest, FileDropStoresAndReadsOneFileList)
{
    Cy_DragDataObject data;
    Cy_VariantArray names;
    ASSERT_GE(names.Add(Cy_Variant(Cy_XString("/tmp/a.txt"))), 0);
    ASSERT_GE(names.Add(Cy_Variant(Cy_XString("/tmp/문서.csv"))), 0);
    Cy_Variant value;
    value.SetObject(names.Get(), 1);
    ASSERT_EQ(data.SetData(CY_DRAGFORMAT_FILEDROP, value), 1);

    Cy_Variant out;
    ASSERT_EQ(data.GetData(CY_DRAGFORMAT_FILEDROP, out), 1);
    EXPECT_EQ(out.ToObject(), g_DragDropMgr.GetFileDropNameArrayObject());
    ASSERT_EQ(g_DragDropMgr.GetFileDropCount(), 2);
    EXPECT_STREQ(g_DragDropMgr.GetFileDropName(0).GetString(), "/tmp/a.txt");
    EXPECT_STREQ(g_DragDropMgr.GetFileDropName(1).GetString(), "/tmp/문서.csv");
    EXPECT_EQ(g_DragDropMgr.GetFileDropName(2).GetLength(), 0);

    // A plain text is one file name, never a text block under CF_HDROP.
    Cy_DragDataObject single;
    ASSERT_EQ(single.SetData(CY_DRAGFORMAT_FILEDROP, Cy_Variant(Cy_XString("/tmp/b"))), 1);
    g_DragDropMgr.Dropped();
    ASSERT_EQ(single.GetData(CY_DRAGFORMAT_FILEDROP, out), 1);
    ASSERT_EQ(g_DragDropMgr.GetFileDropCount(), 1);
    EXPECT_STREQ(g_DragDropMgr.GetFileDropName(0).GetString(), "/tmp/b");
}

TEST_F(DragDataTest, FileDropBlockIsReadWithinItsBytes)
{
    auto header = [](uint32_t offset, uint32_t wide) {
        std::string bytes(20, '\0');
        std::memcpy(bytes.data(), &offset, 4);
        std::memcpy(bytes.data() + 16, &wide, 4);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::vector<std::string> names;
    };
    const std::string longName(300, 'n');
    std::string longBlock = header(20, 0) + longName + std::string(2, '\0');
    const Case cases[] = {
        {"too short", std::string(12, '\0'), false, {}},
        {"offset past the end", header(64, 1), false, {}},
        {"offset inside the header", header(4, 1) + std::string("a\0\0\0", 4), false, {}},
        {"no final zero", header(20, 1) + std::string("a\0b\0", 4), true, {"ab"}},
        {"odd last byte", header(20, 1) + std::string("a\0b", 3), true, {"a"}},
        {"narrow names", header(20, 0) + std::string("x\0yz\0\0", 6), true, {"x", "yz"}},
        {"name cut at 259", longBlock, true, {std::string(259, 'n')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        EXPECT_EQ(CyReadFileDropBlock(c.bytes, names), c.ok);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(DragDataTest, CarrierAnswersQueriesByFormatAndStorage)
{
    Cy_DragDataObject data;
    ASSERT_EQ(data.SetData(CY_DRAGFORMAT_TEXT, Cy_Variant(Cy_XString("t"))), 1);
    Cy_IDataObject* carrier = data.GetDataObject();
    CY_DRAGFORMATETC query;
    query.format = CF_TEXT;
    EXPECT_EQ(carrier->QueryGetData(&query), CY_DD_S_OK);
    query.format = CF_HDROP;
    EXPECT_EQ(carrier->QueryGetData(&query), CY_DD_DV_E_CLIPFORMAT);
    query.format = CF_TEXT;
    query.tymed = 4;
    EXPECT_EQ(carrier->QueryGetData(&query), CY_DD_DV_E_TYMED);
    query.aspect = 4;
    EXPECT_EQ(carrier->QueryGetData(&query), CY_DD_DV_E_DVASPECT);
    EXPECT_EQ(carrier->QueryGetData(nullptr), CY_DD_E_INVALIDARG);
    CY_DRAGMEDIUM medium;
    query = CY_DRAGFORMATETC{};
    query.format = CF_UNICODETEXT;
    EXPECT_EQ(carrier->GetData(&query, &medium), CY_DD_DV_E_FORMATETC);
    EXPECT_EQ(carrier->SetData(&query, nullptr, 1), CY_DD_E_INVALIDARG);

    // Bytes of format 16 are kept apart from the file list and not read back.
    EXPECT_EQ(data.SetData(CY_DRAGFORMAT_BYTES, Cy_Variant(Cy_XString("raw"))), 1);
    EXPECT_EQ(data.ChkData(CY_DRAGFORMAT_FILEDROP), 0);
    EXPECT_EQ(data.ChkData(CY_DRAGFORMAT_BYTES), 1);
    Cy_Variant out;
    EXPECT_EQ(data.GetData(CY_DRAGFORMAT_BYTES, out), 0);

    // Without a carrier nothing is stored or read.
    data.Init(nullptr);
    EXPECT_EQ(data.SetData(CY_DRAGFORMAT_TEXT, Cy_Variant(Cy_XString("t"))), 0);
    EXPECT_EQ(data.GetData(CY_DRAGFORMAT_TEXT, out), 0);
    EXPECT_EQ(data.ChkDataMulti(0xff), 0);
}

TEST_F(DragDataTest, DropSourceDecidesOnKeysAndButtons)
{
    Cy_DragDataObject data;
    Cy_DropSource* source = data.GetDropSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->QueryContinueDrag(0, 1), CY_DD_S_OK);
    EXPECT_EQ(source->QueryContinueDrag(1, 1), CY_DD_DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->IsDropped(), 0);
    EXPECT_EQ(source->QueryContinueDrag(0, 4), CY_DD_DRAGDROP_S_DROP);
    EXPECT_EQ(source->IsDropped(), 1);
    EXPECT_EQ(source->GiveFeedback(1), CY_DD_DRAGDROP_S_USEDEFAULTCURSORS);
}

TEST_F(DragDataTest, ManagerKeepsTheSystemRoadClosed)
{
    ASSERT_EQ(g_DragDropMgr.IsInit(), 0);
    Cy_DragDataObject data;
    int dummy = 0;
    auto* canvas = reinterpret_cast<Cy_Canvas*>(&dummy);
    EXPECT_EQ(g_DragDropMgr.RegisterDragDrop(nullptr), 0);
    EXPECT_EQ(g_DragDropMgr.RevokeDragDrop(nullptr), 0);
    EXPECT_EQ(g_DragDropMgr.DoDragDrop(canvas, &data, nullptr, 0), 0);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), 0);
    EXPECT_EQ(g_DragDropMgr.GetDragDataObject(), nullptr);
    EXPECT_EQ(g_DragDropMgr.GetDragCanvas(), nullptr);
}

TEST_F(DragDataTest, HoverCountsRepeatsOfOnePoint)
{
    g_DragDropMgr.ResetDragHover();
    EXPECT_EQ(g_DragDropMgr.SetDragHover(Cy_Point{3, 4}), 0);
    EXPECT_EQ(g_DragDropMgr.SetDragHover(Cy_Point{3, 4}), 1);
    EXPECT_EQ(g_DragDropMgr.SetDragHover(Cy_Point{3, 4}), 2);
    EXPECT_EQ(g_DragDropMgr.SetDragHover(Cy_Point{3, 5}), 0);
    for (int i = 0; i < 1200; ++i)
        g_DragDropMgr.SetDragHover(Cy_Point{3, 5});
    EXPECT_EQ(g_DragDropMgr.GetDragHoverCount(), 1000);
    // Setting the data object resets the hover: the same point is new again.
    g_DragDropMgr.SetDragDataObject(nullptr);
    EXPECT_EQ(g_DragDropMgr.SetDragHover(Cy_Point{3, 5}), 0);

    EXPECT_EQ(g_DragDropMgr.GetFileDropCount(), 0);
    EXPECT_EQ(g_DragDropMgr.SetFileDropCount(3), 3);
    EXPECT_GE(g_DragDropMgr.AddFileDropName(Cy_XString("f")), 0);
    EXPECT_EQ(g_DragDropMgr.SetFileDropCount(2), 4);
    EXPECT_STREQ(g_DragDropMgr.GetFileDropName(3).GetString(), "f");
    g_DragDropMgr.Dropped();
    EXPECT_EQ(g_DragDropMgr.GetFileDropNameArrayObject(), nullptr);
}
