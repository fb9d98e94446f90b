// The persisted control state of the ActiveX component: the state text a
// design-time edit writes (checked against Python's base64 and zlib), the
// state a contents document or a bare state text hands to the control,
// edits that keep the rest of the document, the component that does not
// use persisted state, the two persistence interfaces, and state texts
// that are refused without changing anything.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "tests/Host/PersistControl.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using persist_test::PersistControl;
using persist_test::PersistSetup;

// One digit apart from the class id PersistFormTest.cpp registers (10C1 here, 10C2 there), so the
// two fixtures do not register the same class.
constexpr CLSID kClass = {0x5E6A10C1, 0x2B3D, 0x4C5E, {0x9F, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD}};
constexpr GUID kPageA = {0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};
constexpr GUID kPageB = {0x66666666, 0x7777, 0x8888, {0x99, 0x99, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}};

std::string Text(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
// Takes the length from the buffer rather than from a terminator, so states with zero bytes in
// them compare whole.
std::string Bytes(const Cy_Buffer& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
}
Cy_Buffer Buffer(const std::string& bytes)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
}
std::string Base64(const std::string& bytes) { return Text(Buffer(bytes).EncodeBase64()); }
std::string Wrapped(const std::string& state) { return "<Contents><_persistdata>" + state + "</_persistdata></Contents>"; }

// The marked zlib block of some bytes, as the component writes it.
std::string Block(const std::string& bytes)
{
    // Expected texts built with this helper follow the codec itself. Only the first edit test pins
    // the format on its own, with a literal text and Python's reading of it.
    Cy_Compress codec;
    Cy_Buffer out;
    EXPECT_EQ(codec.Encode(Buffer(bytes), out, -1), 0);
    return Bytes(out);
}

// Python's reading of a state text: the block's first two bytes and the
// inflated rest, in hexadecimal.
std::string PythonReading(const std::string& stateText)
{
    // The text stands in single quotes for the shell that popen starts. The callers pass Base64,
    // whose alphabet has no quote, so its '/', '+' and '=' reach the script unchanged.
    const std::string command = "python3 " + std::string(LUM_ENGINE_SOURCE_DIR) +
                                "lumolehost/tests/Host/PersistOracle.py '" + stateText + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "no python3";
    std::string out;
    char chunk[256];
    // Reads until fread returns 0, so the script has finished writing before pclose waits for it.
    // Closing earlier could end it with a broken pipe and a status other than 0.
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        out.append(chunk, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    // Drops the newline that ends printed output, so the caller can compare with a bare "ffad
    // 414243".
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// A component with a settable answer for the refused state, as the
// component classes choose it.
class PersistHost : public Cy_AxComponent {
public:
    // Public so that a test can change the answer on a living component; it starts at -2, a value
    // distinct from the -1 that malformed text gets.
    int32_t refusedCode = -2;

protected:
    int32_t PersistDataRefusedCode() const override { return refusedCode; }
};

// Holds one component and at most one control at a time. Tests that loop over cases call TearDown
// and then SetUp themselves to get a fresh component. Each such pair must end with SetUp, because
// the framework runs TearDown once more after the test body.
class PersistState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char folder[] = "/tmp/axpersist.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        // Copied before setenv below, which may invalidate the pointer getenv returned. The
        // optional keeps a variable that was not set apart from one set to an empty string, so
        // TearDown can restore either.
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ASSERT_EQ(PersistControl::Register(kClass), S_OK);
        PersistControl::Next() = PersistSetup();
        host = new PersistHost;
        host->SetName("ax1");
        host->m_bUsePersistData = 1;
        frames.clear();
        // The hook captures this fixture, so TearDown must put the previous one back before the
        // fixture is gone. Requests are collected in frames, where tests count and inspect them.
        m_previousHook = plat::SetPropertyFrameHook([this](const plat::PropertyFrameRequest& request) {
            frames.push_back(request);
        });
    }
    void TearDown() override
    {
        (void)plat::SetPropertyFrameHook(m_previousHook);
        // Null in tests that never create a control, such as those that only write contents.
        if (m_canvas) {
            m_canvas->Destroy();
            m_canvas.Release();
        }
        // The component holds the canvas too, through the pointer Create stored. The canvas is
        // destroyed first, then both references to it are dropped, and the component goes last.
        if (host)
            host->canvas.Release();
        host.Release();
        (void)CoRevokeInprocClass(kClass);
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // Creates the test control in an ActiveX canvas of the component, as
    // creation does before it hands the state over.
    PersistControl* Create(const PersistSetup& setup)
    {
        // Must come before CreateAxObject, since the control made there is the one that takes this
        // setup. Nothing is loaded or saved yet: calls stays empty until a test asks the component
        // for it.
        PersistControl::Next() = setup;
        m_canvas = new Cy_AxCanvas;
        EXPECT_EQ(m_canvas->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 60, 40), 0, 0), 0);
        EXPECT_EQ(m_canvas->CreateAxObject(host.Get(), kClass, &m_container), S_OK);
        // The component reaches its control through this canvas; an edit made before Create finds
        // no control.
        host->canvas = m_canvas.Get();
        return PersistControl::Last();
    }
    // A control that saves these bytes.
    PersistControl* Saving(const std::string& bytes)
    {
        PersistSetup setup;
        setup.saveBytes = bytes;
        return Create(setup);
    }

    // The argument shows what the edit did with it: the new document after a save, still "given"
    // when nothing could be saved, and empty when the component does not use persisted state. The
    // return code is 0 in all three cases.
    std::string Edit(const std::string& given = "given")
    {
        Cy_XString contents(given.c_str());
        EXPECT_EQ(host->EditContents(nullptr, contents), 0);
        return Text(contents);
    }
    int32_t WriteContents(const std::string& text) { return host->set_contents(Cy_Variant(Cy_XString(text.c_str()))); }
    std::string ReadContents()
    {
        Cy_Variant out;
        EXPECT_EQ(host->get_contents(out), 0);
        return Text(out.ToString());
    }
    // The state as inflated bytes, not the Base64 text that the contents hold.
    std::string Held() const { return Bytes(host->m_bufPersistData); }

    Cy_ObjectPtrT<PersistHost> host;
    std::vector<plat::PropertyFrameRequest> frames;

private:
    // Handed to CreateAxObject by address. Declared before m_canvas, so it is destroyed after it.
    Cy_AXContainerImpl m_container;
    Cy_ObjectPtrT<Cy_AxCanvas> m_canvas;
    plat::PropertyFrameHook m_previousHook;
    std::string m_root;
    std::optional<std::string> m_saved;
};

TEST_F(PersistState, EditOfEmptyContentsWritesTheDocumentMadeFromNothing)
{
    PersistControl* control = Saving("ABC");
    // Puts the mark FF AD in literally in place of the codec's first two bytes, so a change of the
    // mark in the codec would not pass unnoticed.
    const std::string state = Base64("\xFF\xAD" + Block("ABC").substr(2));
    ASSERT_EQ(state, "/614nHN0cgYAAY0Axw==");
    EXPECT_EQ(Edit(), "<Contents><_persistdata>/614nHN0cgYAAY0Axw==</_persistdata></Contents>");
    EXPECT_EQ(ReadContents(), "<Contents><_persistdata>/614nHN0cgYAAY0Axw==</_persistdata></Contents>");
    EXPECT_EQ(PythonReading(state), "ffad 414243");
    EXPECT_EQ(Held(), "ABC");
    // Exactly one save and no load: an edit takes the state from the control and does not hand it
    // back.
    EXPECT_EQ(control->calls, std::vector<std::string>({"Save(stream, clear)"}));
    EXPECT_EQ(Text(host->GetPersistDataText()), state);
}

TEST_F(PersistState, BytesAlreadyCompressedAreStoredAsTheyAre)
{
    // The lengths are given because the second value has a zero byte at index 3, where a plain C
    // string would end. One starts with the mark and the other with the gzip signature, and
    // neither is a complete stream, so the leading bytes alone decide that nothing is compressed
    // again.
    for (const std::string& bytes : {std::string("\xFF\xAD\x01\x02\x03", 5), std::string("\x1F\x8B\x08\x00zz", 6)}) {
        SCOPED_TRACE(Base64(bytes));
        Saving(bytes);
        // No edit comes first: asking for the text makes the component save the control, which
        // also fills the held bytes.
        EXPECT_EQ(Text(host->GetPersistDataText()), Base64(bytes));
        EXPECT_EQ(Held(), bytes);
        TearDown();
        SetUp();
    }
}

TEST_F(PersistState, StateElementInAnyCaseReachesTheControl)
{
    const std::string state = Base64(Block("settings"));
    for (const char* name : {"_persistdata", "_PersistData", "_PERSISTDATA"}) {
        SCOPED_TRACE(name);
        // The second element holds a different state, so the test also shows that the first match
        // in document order wins, even when the later one has the plain lower-case spelling.
        const std::string contents = std::string("<Contents><other>x</other><") + name + ">" + state + "</" +
                                     name + "><_persistdata>" + Base64("second") + "</_persistdata></Contents>";
        // The form's road: the element copied into the contents, then taken.
        Cy_XmlDoc form;
        ASSERT_TRUE(form.LoadXML(contents.c_str(), int(contents.size())));
        ASSERT_EQ(host->contents->Load(Cy_XmlNode(form.GetRootNode()), Cy_XString()), 0);
        // Loading the contents this way does not yet fill the held bytes; this call takes the
        // state out of them. Writing "contents" below needs no such step.
        EXPECT_EQ(host->SavePersistDataToBuffer(), 0);
        EXPECT_EQ(Held(), "settings");
        PersistControl* control = Saving("");
        EXPECT_EQ(host->LoadPersistData(), 0);
        EXPECT_EQ(control->calls, std::vector<std::string>({"Load(stream)"}));
        EXPECT_EQ(control->loaded, "settings");
        EXPECT_EQ(Held(), "settings");
        TearDown();
        SetUp();
        // The script's road: the whole document written as "contents".
        EXPECT_EQ(WriteContents(contents), 0);
        EXPECT_EQ(Held(), "settings");
        EXPECT_EQ(ReadContents(), contents);
        TearDown();
        SetUp();
    }
}

TEST_F(PersistState, WrittenTextWithoutStateElementIsTheStateText)
{
    EXPECT_EQ(WriteContents(Base64(Block("plain state"))), 0);
    EXPECT_EQ(Held(), "plain state");
    // A document without the element carries no state: the state stays.
    EXPECT_EQ(WriteContents("<Contents><other/></Contents>"), 0);
    EXPECT_EQ(ReadContents(), "<Contents><other/></Contents>");
    EXPECT_EQ(Held(), "plain state");
    // Plain bytes that are no block are the state as they are.
    EXPECT_EQ(WriteContents(Base64("ABC")), 0);
    EXPECT_EQ(Held(), "ABC");
    // An empty text clears the document but is not an empty state: "ABC" from the write before
    // stays held.
    EXPECT_EQ(WriteContents(""), 0);
    EXPECT_EQ(ReadContents(), "");
    EXPECT_EQ(Held(), "ABC");
}

TEST_F(PersistState, EditKeepsOtherChildrenAndReplacesOnlyTheFirstStateElement)
{
    // In the cases, a replaced element keeps its own spelling and place, an appended one becomes
    // the last child whatever the root is called, and contents that do not parse give way to a new
    // document.
    const std::string fresh = Base64(Block("new"));
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"replaced", "<Contents><a x=\"1\">t</a><_PersistData>" + Base64("old") + "</_PersistData><b/>" +
                         "<_persistdata>" + Base64("two") + "</_persistdata></Contents>",
         "<Contents><a x=\"1\">t</a><_PersistData>" + fresh + "</_PersistData><b/>" + "<_persistdata>" +
             Base64("two") + "</_persistdata></Contents>"},
        {"appended", "<Root><a>t</a></Root>", "<Root><a>t</a><_persistdata>" + fresh + "</_persistdata></Root>"},
        {"no document", "not xml <", Wrapped(fresh)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Saving("new");
        ASSERT_EQ(host->contents->Load(Cy_XString(c.before.c_str())), 0);
        EXPECT_EQ(Edit(), c.after);
        EXPECT_EQ(ReadContents(), c.after);
        EXPECT_EQ(Held(), "new");
        TearDown();
        SetUp();
    }
}

TEST_F(PersistState, EditThatCannotSaveLeavesTheContents)
{
    const std::string before = Wrapped(Base64("kept"));
    ASSERT_EQ(WriteContents(before), 0);
    // No control: nothing to take the state from.
    EXPECT_EQ(Edit(), "given");
    PersistSetup failing;
    failing.saveResult = E_FAIL;
    PersistSetup oversized;
    // One byte past the bound: 16 << 20 is 16777216, so the control saves 16777217 bytes.
    oversized.saveBytes.assign((16 << 20) + 1, 'x');
    for (const PersistSetup& setup : {failing, oversized}) {
        Create(setup);
        EXPECT_EQ(Edit(), "given");
        EXPECT_EQ(ReadContents(), before);
        EXPECT_EQ(Held(), "kept");
        TearDown();
        SetUp();
        // SetUp made a new component, so the contents the next case must leave alone are written
        // again.
        ASSERT_EQ(WriteContents(before), 0);
    }
}

TEST_F(PersistState, PropertyPagesAreShownInAFrame)
{
    PersistSetup setup;
    setup.saveBytes = "ABC";
    setup.pages = {kPageA, kPageB};
    PersistControl* control = Create(setup);
    EXPECT_EQ(Edit(), Wrapped("/614nHN0cgYAAY0Axw=="));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].caption, u"ax1");
    EXPECT_EQ(frames[0].x, 0u);
    EXPECT_EQ(frames[0].y, 0u);
    ASSERT_EQ(frames[0].objects.size(), 1u);
    EXPECT_EQ(frames[0].objects[0], control->Unknown());
    EXPECT_EQ(frames[0].pages, std::vector<CLSID>({kPageA, kPageB}));
    TearDown();
    SetUp();
    // A control that lists no pages gets no frame.
    Saving("ABC");
    // Having no pages to show counts as success, unlike the -1 of a component that does not use
    // persisted state.
    EXPECT_EQ(host->ShowPropertyPages(nullptr), 0);
    EXPECT_TRUE(frames.empty());
}

TEST_F(PersistState, ComponentNotUsingPersistedStateRefusesIt)
{
    // The control has both bytes to save and a page to show, so the refusals below can come only
    // from the flag cleared after creation.
    PersistSetup setup;
    setup.saveBytes = "ABC";
    setup.pages = {kPageA};
    PersistControl* control = Create(setup);
    host->m_bUsePersistData = 0;
    EXPECT_EQ(host->ShowPropertyPages(nullptr), -1);
    EXPECT_EQ(Edit(), "");
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(control->calls.empty());
    EXPECT_EQ(Text(host->GetPersistDataText()), "");
    EXPECT_EQ(host->SetPersistData(Cy_XString("QUJD")), -2);
    EXPECT_EQ(WriteContents(Wrapped("QUJD")), -2);
    EXPECT_EQ(WriteContents("QUJD"), -2);
    EXPECT_EQ(Held(), "");
    // The class that answers 0 for a refused state.
    host->refusedCode = 0;
    EXPECT_EQ(host->SetPersistData(Cy_XString("QUJD")), 0);
    EXPECT_EQ(Held(), "");
}

TEST_F(PersistState, StateReachesTheControlThroughItsPersistenceInterface)
{
    const struct {
        const char* name;
        bool streamInit;
        bool memory;
        std::vector<std::string> calls;
    } cases[] = {
        {"stream", true, false, {"Load(stream)"}},
        {"both", true, true, {"Load(stream)"}},
        {"memory only", false, true, {"Load(memory)"}},
        {"neither", false, false, {}},
    };
    // The stream interface is preferred when a control offers both. With neither, LoadPersistData
    // still returns 0 and the control is simply left alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host->SetPersistData(Cy_XString(Base64(Block("state")).c_str())), 0);
        PersistSetup setup;
        setup.streamInit = c.streamInit;
        setup.memory = c.memory;
        PersistControl* control = Create(setup);
        EXPECT_EQ(host->LoadPersistData(), 0);
        EXPECT_EQ(control->calls, c.calls);
        EXPECT_EQ(control->loaded, c.calls.empty() ? "" : "state");
        TearDown();
        SetUp();
    }
    // Without stream persistence the saved state is empty.
    PersistSetup memoryOnly;
    memoryOnly.streamInit = false;
    memoryOnly.memory = true;
    Create(memoryOnly);
    // The edit still succeeds and writes the element, only with no text in it.
    EXPECT_EQ(Edit(), Wrapped(""));
}

TEST_F(PersistState, MalformedStateTextChangesNothing)
{
    std::string truncated = Block("a state that is long enough to be cut short");
    // A zlib stream ends in a four-byte checksum, so cutting five bytes also takes the last byte
    // of the compressed data.
    truncated.resize(truncated.size() - 5);
    std::string gzip;
    {
        Cy_Compress codec;
        Cy_Buffer out;
        ASSERT_EQ(codec.EncodeGzip(Buffer("ABC"), out, -1), 0);
        gzip = Bytes(out);
        // Gzip ends with four bytes of CRC-32 and four of length, so size - 6 is the third CRC
        // byte. XOR with a nonzero value is certain to change it.
        gzip[gzip.size() - 6] ^= 0x55;  // the CRC-32
    }
    // Zero bytes compress to a small block, so it is the inflated size, one byte past 16 << 20,
    // that gets refused and not the length of the text.
    const std::string oversized = Block(std::string((16 << 20) + 1, '\0'));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"foreign character", "QU$JD"},
        {"lone last digit", "QUJDR"},
        {"padding inside", "QU==QUJD"},
        {"too much padding", "QUJ==="},
        {"truncated zlib", Base64(truncated)},
        {"bytes after the zlib stream", Base64(Block("ABC") + "x")},
        {"gzip with a wrong checksum", Base64(gzip)},
        {"inflates past the bound", Base64(oversized)},
    };
    const std::string kept = Wrapped(Base64("kept"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked on a component that holds nothing, then again below on one that holds "kept",
        // since a refusal must neither store part of the text nor drop what was there.
        EXPECT_EQ(host->SetPersistData(Cy_XString(c.text.c_str())), -1);
        EXPECT_EQ(Held(), "");
        ASSERT_EQ(WriteContents(kept), 0);
        ASSERT_EQ(Held(), "kept");
        EXPECT_EQ(WriteContents(Wrapped(c.text)), -1);
        EXPECT_EQ(WriteContents(c.text), -1);
        EXPECT_EQ(ReadContents(), kept);
        EXPECT_EQ(Held(), "kept");
        TearDown();
        SetUp();
        // A form whose element is malformed gives the control nothing.
        const std::string form = Wrapped(c.text);
        Cy_XmlDoc document;
        ASSERT_TRUE(document.LoadXML(form.c_str(), int(form.size())));
        ASSERT_EQ(host->contents->Load(Cy_XmlNode(document.GetRootNode()), Cy_XString()), 0);
        // Returns 0 although the element is malformed, where writing the same document as
        // "contents" gives -1. The fault shows only in the control, which receives no load call.
        EXPECT_EQ(host->SavePersistDataToBuffer(), 0);
        PersistControl* control = Saving("");
        EXPECT_EQ(host->LoadPersistData(), 0);
        EXPECT_TRUE(control->calls.empty());
        TearDown();
        SetUp();
    }
    // Blanks around and inside the text are no fault.
    EXPECT_EQ(host->SetPersistData(Cy_XString(" QU\r\nJD\n")), 0);
    EXPECT_EQ(Held(), "ABC");
}

}  // namespace
