// The virtual file as a form's script writes it: "VirtualFile" made with
// new, its constants and the calls made on the class itself, inside the
// user's documents folder.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/module/Module.h"
#include "tests/doubles/Cy_TestScriptGlobal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ScriptGlobal = Cy_TestScriptGlobal;

// Evaluates script expressions inside a live form and compares each result as text. SetUp points
// the documents folder at a fresh temporary directory, loads the widget module, registers its
// classes with the global and starts a form whose one script function passes its argument to eval.
// Eval then calls that function through the form. Variables assigned in one step stay for the
// next, so the steps form one sequence and their order matters.
constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Script type="vexlang4.0"><![CDATA[
    function evaluate(code) { return eval(code); }
  ]]></Script>
</Form></FDL>)";

class VirtualFileScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name back into its argument, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumvfscript.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        ::setenv("XDG_DOCUMENTS_DIR", root.c_str(), 1);
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        global->scope = new Cy_JGlobalObject();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        formClass->SetOwningManager(&global->GetClassObjectManager());
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
        doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        ASSERT_EQ(form->RunOnCreated(), 0);
    }
    void TearDown() override
    {
        // The form, the global and the tracked objects are taken down while the module is still
        // loaded, because code of its classes may run as they go. TearDown also runs when SetUp
        // stopped at a failed assertion, hence the check on library.
        form->Destroy();
        global->Close();
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
        if (library)
            plat::FreeModule(library);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    std::string Eval(const char* expression)
    {
        // Braces are needed: with parentheses this line would declare a function taking a
        // Cy_XString named expression.
        const Cy_Variant argument{Cy_XString(expression)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("evaluate"), &argument, 1, result), 0) << expression;
        // The converted text is held in a local so that the pointer from GetString stays valid
        // while it is copied; null is read as empty text.
        const Cy_XString text = result.Deref().ToString();
        return text.GetString() ? text.GetString() : "";
    }

    std::string root;
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    plat::ModuleHandle library = nullptr;
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

TEST_F(VirtualFileScript, ScriptsWriteReadAndListFiles)
{
    struct Step {
        const char* expression;
        const char* answer;
    };
    // The two lines with their CR LF make 3 + 2 + 3 = 8 bytes, which getFileSize reports, while
    // the list entry's size is 1 for the same file and so is no byte count. Backslashes are
    // escaped twice, once for C++ and once for the script: four in this table are one in the path.
    const Step steps[] = {
        {"VirtualFile.openWrite + VirtualFile.openBinary + VirtualFile.findCaseless", "530"},
        {"f = new VirtualFile('notes.txt', VirtualFile.openWrite); f.write('one\\r\\ntwo')", "true"},
        {"f.filename", "notes.txt"},
        // A name the file has no member for becomes one of its variables.
        {"f.tag = 5; f.tag + ':' + f.async + ':' + f.name", "5:true:"},
        // Closed, it shows the name its creator gave it: none.
        {"f.close() + ':' + f.filename", "true:"},
        {"g = new VirtualFile(); g.open('notes.txt', VirtualFile.openRead); g.readLine()", "one"},
        {"g.readLine() + '|' + g.readLine() + '|' + g.getFileSize()", "two||8"},
        {"g.close(); VirtualFile.isExist('notes.txt')", "true"},
        {"list = VirtualFile.getFileList('\\\\', 'notes', VirtualFile.findFileOnly); list.length", "1"},
        {"list[0].filename + ':' + list[0].size + ':' + list[0].isDirectory()", "notes.txt:1:false"},
        {"VirtualFile.createDirectory('a\\\\b', true) && VirtualFile.isExist('a\\\\b')", "true"},
        {"VirtualFile.remove('notes.txt') + ':' + VirtualFile.isExist('notes.txt')", "true:false"},
    };
    for (const Step& step : steps)
        EXPECT_EQ(Eval(step.expression), step.answer) << step.expression;
}

}  // namespace
