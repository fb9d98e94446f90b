// The end of an export: the save of the workbook, showing the result (the
// workbook in the spreadsheet application, or the HTML file in the
// program registered for ".cell" or ".nxl" documents) and closing the
// output.
//
// The registered program comes from the registry store, so it is outside
// input: its command text only names the program. The program starts with
// the argument vector {program, outputPath}, never through a shell or a
// command line, and only when the name is an absolute path to a regular
// file this user may execute.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumcore/PlatformLib/Util/Cy_Registry.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace V = Cy_ExportValues;

// KEY_READ, as the keys of the documents' programs are opened.
constexpr uint32_t kKeyRead = 0x20019;
// The longest default value read of either key, in characters.
constexpr uint32_t kValueChars = 260;

// The default value of HKEY_CLASSES_ROOT\key as text; false when the key
// cannot be opened or read.
bool ReadDefaultValue(const std::u16string& key, Cy_XString& value)
{
    Cy_Registry registry;
    if (!registry.OpenKey(Cy_Registry::ClassesRoot, key.c_str(), kKeyRead))
        return false;
    char16_t buffer[kValueChars + 1] = {};
    uint32_t size = kValueChars;
    if (!registry.GetValueString(nullptr, buffer, size))
        return false;
    value = Cy_XString(buffer);
    return true;
}

// The program a document command names: the text up to its closing quote
// when it starts with one, else up to and including a ".EXE" (in any
// case) when there is one, else up to the first blank. Letter case is
// kept: the names of this system's files are not case-blind.
Cy_XString ProgramOfCommand(const Cy_XString& command)
{
    std::string text(command.GetString() ? command.GetString() : "");
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return Cy_XString();
    if (text[start] == '"') {
        const size_t close = text.find('"', start + 1);
        return Cy_XString(text.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1)
                              .c_str());
    }
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const size_t exe = upper.find(".EXE", start);
    if (exe != std::string::npos)
        return Cy_XString(text.substr(start, exe + 4 - start).c_str());
    const size_t blank = text.find_first_of(" \t", start);
    return Cy_XString(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start).c_str());
}

// Whether program is an absolute path to a regular file this user may
// execute.
bool IsRunnableProgram(const Cy_XString& program)
{
    const Cy_XString system = Cy_File::ToSystemPath(program.GetString());
    const char* path = system.GetString();
    struct stat info {};
    return path && path[0] == '/' && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && ::access(path, X_OK) == 0;
}

}  // namespace

int32_t Cy_ExportObjectAsync::EndExport()
{
    ShowCompleteMessage();
    (void)WaitUntilReady(100);
    const int32_t saved = SaveWorkbook();
    (void)ShowResult();
    (void)CloseOutput();
    EndProgress();
    return saved;
}

int32_t Cy_ExportObjectAsync::SaveWorkbook()
{
    if (!m_saveAsMode || m_exportType != V::kTypeExcel || !m_driver)
        return 0;
    (void)m_driver->SetDisplayAlerts(0);
    // With a password the save either protects the file or fails; it never
    // writes the workbook unprotected in its place.
    const int32_t result = m_exportPassword.IsEmpty() ? m_driver->SaveAs(m_outputPath)
                                                      : m_driver->SaveAsWithFormat(m_outputPath, m_exportPassword);
    (void)m_driver->SetDisplayAlerts(1);
    return result < 0 ? result : 0;
}

int32_t Cy_ExportObjectAsync::ShowResult()
{
    if (m_activeMode.GetCurValue() != V::kActive)
        return 0;
    if (m_exportType == V::kTypeExcel && m_useAutomation && m_driver) {
        // The sheet this export wrote: the one an item named, else the
        // page name.
        (void)m_driver->UseSheet(m_sheetName, 1);
        (void)m_driver->SelectCell(0, 0);
        (void)m_driver->RangeSelect();
        (void)m_driver->RangeActivate();
        (void)m_driver->ShowApplication(1);
        (void)m_driver->BringToFront();
        (void)m_driver->SetDisplayAlerts(1);
    } else if (m_exportType == V::kTypeHancel) {
        OpenWithRegisteredProgram();
    }
    return 0;
}

void Cy_ExportObjectAsync::OpenWithRegisteredProgram()
{
    for (const char16_t* extension : {u".cell", u".nxl"}) {
        Cy_XString programId;
        Cy_XString command;
        if (!ReadDefaultValue(extension, programId) || programId.IsEmpty())
            continue;
        const Cy_WString id(programId.GetString(), programId.GetLength());
        std::u16string commandKey(id.GetString() ? id.GetString() : u"", size_t(id.GetLength()));
        commandKey += u"\\shell\\open\\command";
        if (!ReadDefaultValue(commandKey, command))
            continue;
        const Cy_XString program = ProgramOfCommand(command);
        if (IsRunnableProgram(program))
            (void)Cy_SystemUtil::ExecProc(program, std::vector<Cy_XString>{m_outputPath}, 0);
        return;
    }
}

int32_t Cy_ExportObjectAsync::CloseOutput()
{
    m_opened = 0;
    if (m_activeMode.GetCurValue() != V::kActive && m_useAutomation && m_exportType == V::kTypeExcel && m_driver) {
        (void)m_driver->SetDisplayAlerts(0);
        (void)m_driver->CloseWorkbook();
        (void)m_driver->SetDisplayAlerts(1);
        m_driver.reset();
    }
    if (m_fileMode && m_outputFile.IsOpen())
        (void)m_outputFile.Close();
    return 1;
}
