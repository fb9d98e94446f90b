// Cy_ExportMgr: the export library's one manager, g_ExportMgr. It holds an
// export object nothing sets today and is the hook the automation driver
// hands its failure texts to, under the title "Export Error".
//
// The hook keeps nothing and shows nothing. A test may install an
// observer to read the texts as they are reported; production code never
// installs one.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <atomic>
#include <cstdint>

class Cy_Object;

class Cy_ExportMgr {
public:
    // Sees each reported text and title; may be called from any thread
    // that drives an export.
    using ReportObserver = void (*)(const Cy_XString& text, const Cy_XString& title);

    // Stores the object (not counted); 0.
    int32_t SetExportObject(Cy_Object* object);
    Cy_Object* GetExportObject() const { return m_exportObject; }
    // The driver's diagnostic hook: keeps nothing, shows nothing; 0.
    int32_t ReportError(const Cy_XString& text, const Cy_XString& title);

    // For tests: the observer of ReportError (null removes it); the one
    // before is returned.
    ReportObserver SetReportObserver(ReportObserver observer);

private:
    Cy_Object* m_exportObject = nullptr;
    std::atomic<ReportObserver> m_observer {nullptr};
};

extern Cy_ExportMgr g_ExportMgr;
// The title of the driver's failure texts, "Export Error".
extern const char* const g_ExportErrorTitle;
