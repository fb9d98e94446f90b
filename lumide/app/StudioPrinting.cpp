// The application object's printing of editor text, its Print Set-up
// command and its About box: the print options' margins (COptPrintInfo)
// go to every job and come back from the page set-up dialog, saved with
// the configuration; the About box shows the versions noted here.
#include "lumide/app/CQdStudioApp.h"

#include "lumide/about/CAboutDlg.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/printing/EditorPrinting.h"

namespace {

// The program's versions as the build states them, kept in the program
// file where the About box reads them back (GetWinFileInfo).
[[gnu::used]] constexpr char kFileVersionNote[] = "lumetra-file-version:" LUM_IDE_FILE_VERSION;
[[gnu::used]] constexpr char kProductVersionNote[] = "lumetra-product-version:" LUM_IDE_PRODUCT_VERSION;

lumide::printing::PrintMargins OptionMargins()
{
    const COptPrintInfo& info = GetOptionItems().printInfo;
    return {info.lmargin, info.tmargin, info.rmargin, info.bmargin};
}

} // namespace

void CQdStudioApp::PrintEditorText(CLumcodeedit* editor, const std::u16string& title, int showDialog)
{
    if (editor == nullptr)
        return;
    lumide::printing::EditorPrintJob job;
    job.editor = editor;
    job.title = title;
    job.showDialog = showDialog != 0;
    job.margins = OptionMargins();
    job.metric = lumide::printing::IsMetricMeasurement();
    job.printer = m_printer;
    job.owner = MainFrame() != nullptr ? MainFrame()->GetSafeHwnd() : nullptr;
    job.dialog = m_printDialog;
    job.exportPdfPath = m_printExportPdf;
    m_lastPrint = lumide::printing::PrintEditorText(job);
}

BOOL CQdStudioApp::RunPrintSetup()
{
    lumide::printing::PrintMargins margins = OptionMargins();
    const HWND owner = MainFrame() != nullptr ? MainFrame()->GetSafeHwnd() : nullptr;
    if (!lumide::printing::RunPageSetup(margins, m_printer, lumide::printing::IsMetricMeasurement(), owner,
                                        m_pageSetupDialog))
        return FALSE;
    COptPrintInfo& info = GetOptionItems().printInfo;
    info.lmargin = margins.left;
    info.tmargin = margins.top;
    info.rmargin = margins.right;
    info.bmargin = margins.bottom;
    SaveConfiguration(GetConfigureFileItem());
    return TRUE;
}

INT_PTR CQdStudioApp::RunAboutBox()
{
    CAboutDlg about(MainFrame());
    return about.DoModal();
}

void CQdStudioApp::OnAppAbout()
{
    (void)RunAboutBox();
}

void CQdStudioApp::OnFilePrintSetup()
{
    (void)RunPrintSetup();
}
