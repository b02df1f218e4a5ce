#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, every write past the given size fails with EFBIG, as on a full
// disk. SIGXFSZ is ignored meanwhile, so the writer sees the failure instead of dying.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};
