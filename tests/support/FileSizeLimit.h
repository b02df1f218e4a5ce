#pragma once

#include <sys/resource.h>

// Makes every write past the given size fail with EFBIG, as a full disk would,
// for as long as it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_previous{};
};
