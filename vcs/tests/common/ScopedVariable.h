// Sets (or removes) an environment variable for the life of the object and
// puts the previous state back after it: the tests that move the user's
// folders (data, cache, PATH) leave the process as they found it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        const char* previous = std::getenv(name);
        if (previous)
            m_previous = previous;
        Set(value);
    }
    ~ScopedVariable() { Set(m_previous); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(m_name.c_str(), value->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
