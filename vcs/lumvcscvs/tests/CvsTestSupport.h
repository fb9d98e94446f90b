// What several of the CVS adaptor's tests share: the adaptor's resources
// in the application's lookup, and the runtime folder the login's
// password file goes to, inside a scratch.
#pragma once

#include "CvsScratch.h"

#include "resources/CvsResources.h"

#include "lummfc/resource/ResourceModule.h"

#include <mutex>
#include <sys/stat.h>

inline void UseCvsResources()
{
    static std::once_flag once;
    std::call_once(once, [] { lumcvs::RegisterCvsResources(lummfc::GetApplicationModule()); });
}

// XDG_RUNTIME_DIR at "<scratch>/run" (0700) for the object's life.
class ScratchRuntime {
public:
    explicit ScratchRuntime(const CvsScratch& scratch)
    {
        const std::string folder = scratch.Path("run");
        ::mkdir(folder.c_str(), 0700);
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR"))
            m_previous = previous;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~ScratchRuntime()
    {
        if (m_previous)
            setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ScratchRuntime(const ScratchRuntime&) = delete;
    ScratchRuntime& operator=(const ScratchRuntime&) = delete;

private:
    std::optional<std::string> m_previous;
};
