// The process's umask set for a scope, for tests of the permissions new files get.
#pragma once

#include <sys/stat.h>

class UmaskScope {
public:
    explicit UmaskScope(mode_t mask)
        : m_previous(::umask(mask)) {}
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};
