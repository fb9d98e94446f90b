// The export object's progress: the status bar's progress bar and text,
// or the progress component in its own small frame, moved per item or per
// record as exporteventtype says. Every step does nothing when its target
// does not exist (no platform global, no main frame, no status bar, no
// progress frame). The progress frame itself is built in
// Cy_ExportObjectProgressWindow.cpp.
//
// What the bar shows, by exporteventtype (min is always 0):
//
//   item         pos itemIndex,       max itemTotal - 1      moved per item
//   totalrecord  pos recordsDone,     max recordTotal - 1    moved per record
//   itemrecord   pos itemRecordIndex, max itemRecordTotal - 1
//   none         pos 0,               max 0
//
// No message loop runs during an export, so the screen is brought up to
// date here: the status bar is redrawn on every tick, the progress window
// on every fifth.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

enum : int32_t { kUiNone = 0, kUiStatusBar = 1, kUiProgressWindow = 2 };
enum : int32_t { kEventNone = 0, kEventItem = 1, kEventTotalRecord = 2, kEventItemRecord = 3 };

// The progress window is repainted once in this many ticks.
constexpr int32_t kTicksPerRepaint = 5;

Cy_Object* ApplicationOf(Cy_PlatformGlobal* global)
{
    Cy_AppSettings* settings = global ? Cy_AppSettingsOf(global) : nullptr;
    return settings ? settings->GetApplicationObject() : nullptr;
}

// The script's process message with its three numbers. The format is the
// script's own text, so it is filled from typed arguments: a placeholder
// that is not a number's (%s, %n, a fourth one) never reads past them.
Cy_XString FormatProcessMessage(const Cy_XString& format, int32_t item, int32_t done, int32_t total)
{
    const Cy_FmtArg args[] = {item, done, total};
    return Cy_XString(CyFormatTyped(format.GetString(), args).c_str());
}

}  // namespace

// Asked of the application each time: the frame is not counted here, and
// one remembered from an earlier export may have gone with its window.
Cy_FrameBase* Cy_ExportObjectAsync::FindMainFrame()
{
    m_mainFrame = nullptr;
    Cy_Object* application = ApplicationOf(m_platformGlobal.Get());
    if (!application)
        return nullptr;
    Cy_Variant frame;
    (void)application->GetProperty(Cy_XString("mainframe"), frame);
    Cy_Object* object = frame.Deref().ToObject();
    if (object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        m_mainFrame = static_cast<Cy_FrameBase*>(object);
    return m_mainFrame;
}

int32_t Cy_ExportObjectAsync::FindStatusProgressBar()
{
    if (m_statusBarSearched)
        return m_statusProgressBar ? 1 : 0;
    Cy_FrameBase* frame = FindMainFrame();
    Cy_FormBase* statusbar = frame ? frame->GetStatusbar() : nullptr;
    if (!statusbar)
        return 0;
    m_statusBarSearched = 1;
    Cy_Object* found = statusbar->FindControl(Cy_XString("progressbar"));
    if (!found || !found->IsInstanceOf(Cy_ProgressBar::_TypeCode()))
        found = statusbar->GetChildObject("progressbar");
    if (found && found->IsInstanceOf(Cy_ProgressBar::_TypeCode()))
        m_statusProgressBar = static_cast<Cy_ProgressBar*>(found);
    return m_statusProgressBar ? 1 : 0;
}

void Cy_ExportObjectAsync::ShowAlert(const Cy_XString& text)
{
    Cy_Object* application = ApplicationOf(m_platformGlobal.Get());
    if (!application)
        return;
    const Cy_Variant message(text);
    Cy_Variant ignored;
    (void)application->CallMethod(Cy_XString("alert"), &message, 1, ignored);
}

void Cy_ExportObjectAsync::SetStatusText(const Cy_XString& text)
{
    if (Cy_FrameBase* frame = m_platformGlobal ? FindMainFrame() : nullptr)
        (void)frame->set_statustext(Cy_Variant(text));
}

void Cy_ExportObjectAsync::StartProgress()
{
    if (m_uiTypeValue == kUiStatusBar && m_platformGlobal && FindStatusProgressBar()) {
        m_savedMin = m_statusProgressBar->GetMin();
        m_savedMax = m_statusProgressBar->GetMax();
        m_savedPos = m_statusProgressBar->GetPos();
    } else if (m_uiTypeValue == kUiProgressWindow) {
        ShowProgressWindow(1);
    }
    m_tickCounter = 0;
}

void Cy_ExportObjectAsync::EndProgress()
{
    if (m_uiTypeValue == kUiStatusBar && m_platformGlobal && FindStatusProgressBar()) {
        (void)m_statusProgressBar->set_min(Cy_Variant(m_savedMin));
        (void)m_statusProgressBar->set_max(Cy_Variant(m_savedMax));
        (void)m_statusProgressBar->set_pos(Cy_Variant(m_savedPos));
    } else if (m_uiTypeValue == kUiProgressWindow) {
        ShowProgressWindow(0);
    }
    m_tickCounter = 0;
}

void Cy_ExportObjectAsync::ItemProgress()
{
    if (m_eventTypeValue != kEventItem)
        return;
    UpdateProgressBar();
    ShowProcessMessage();
    ProgressTick();
}

void Cy_ExportObjectAsync::RecordProgress()
{
    if (m_eventTypeValue != kEventItem) {
        UpdateProgressBar();
        ShowProcessMessage();
        ProgressTick();
    }
    ++m_recordsDone;
}

void Cy_ExportObjectAsync::ProgressTick()
{
    if (m_uiTypeValue == kUiStatusBar) {
        if (Cy_FrameBase* frame = m_platformGlobal ? FindMainFrame() : nullptr)
            frame->RedrawStatusbar(1);
    } else if (m_uiTypeValue == kUiProgressWindow) {
        if (m_tickCounter++ >= kTicksPerRepaint - 1) {
            m_tickCounter = 0;
            if (m_progressWindow)
                m_progressWindow->UpdateWindow();
        }
    }
}

void Cy_ExportObjectAsync::UpdateProgressBar()
{
    int32_t pos = 0, max = 0;
    switch (m_eventTypeValue) {
    case kEventItem:
        pos = m_itemIndex, max = m_itemTotal - 1;
        break;
    case kEventTotalRecord:
        pos = m_recordsDone, max = m_recordTotal - 1;
        break;
    case kEventItemRecord:
        pos = m_itemRecordIndex, max = m_itemRecordTotal - 1;
        break;
    default:
        break;
    }
    if (m_uiTypeValue == kUiStatusBar && m_platformGlobal && FindStatusProgressBar()) {
        (void)m_statusProgressBar->set_min(Cy_Variant(int32_t(0)));
        (void)m_statusProgressBar->set_max(Cy_Variant(max));
        (void)m_statusProgressBar->set_pos(Cy_Variant(pos));
    } else if (m_uiTypeValue == kUiProgressWindow && m_progressComponent) {
        (void)m_progressComponent->set_min(Cy_Variant(int32_t(0)));
        (void)m_progressComponent->set_max(Cy_Variant(max));
        (void)m_progressComponent->set_pos(Cy_Variant(pos));
    }
}

void Cy_ExportObjectAsync::ShowProgressText(const Cy_XString& text)
{
    if (m_uiTypeValue == kUiStatusBar)
        SetStatusText(text);
    else if (m_uiTypeValue == kUiProgressWindow && m_progressComponent)
        (void)m_progressComponent->set_text(Cy_Variant(text));
}

void Cy_ExportObjectAsync::ShowProcessMessage()
{
    if (m_messages.process.IsEmpty() || m_eventTypeValue == kEventNone)
        return;
    int32_t done = 0, total = 0;
    switch (m_eventTypeValue) {
    case kEventItem:
        done = m_recordsDone, total = m_recordTotal;
        break;
    case kEventTotalRecord:
        done = m_recordsDone + 1, total = m_recordTotal;
        break;
    default:
        done = m_itemRecordIndex + 1, total = m_itemRecordTotal;
        break;
    }
    ShowProgressText(FormatProcessMessage(m_messages.process, m_itemIndex + 1, done, total));
}

int32_t Cy_ExportObjectAsync::ShowReadyMessage()
{
    if (!m_messages.alert.IsEmpty())
        ShowAlert(m_messages.alert);
    ShowProgressText(m_messages.ready);
    return 0;
}

void Cy_ExportObjectAsync::ShowCompleteMessage()
{
    if (!m_messages.complete.IsEmpty())
        ShowProgressText(m_messages.complete);
}
