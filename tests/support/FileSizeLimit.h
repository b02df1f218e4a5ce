#pragma once

#include <sys/resource.h>

// While it lives, every write past the given size fails with EFBIG, as on a full
// disk. SIGXFSZ is ignored, so the writer sees the failure instead of dying.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};
