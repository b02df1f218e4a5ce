/*
 * Sets the folder to mode 0500, then clears the effective capabilities that let a thread bypass
 * that mode. Destruction puts the saved capabilities back and sets the mode to 0700, whatever it
 * was before.
 */
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
__user_cap_header_struct capabilityHeader()
{
    // Pid 0 means the calling thread, so create and destroy the object on the same thread.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

constexpr quint32 overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path)
{
    ::chmod(QFile::encodeName(path).constData(), 0500);
    __user_cap_header_struct header = capabilityHeader();
    // Without any of these rights the mode alone is enough, and the destructor has no capabilities
    // to restore.
    if (::syscall(SYS_capget, &header, m_saved) != 0 || (m_saved[0].effective & overrides) == 0)
        return;
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    reduced[0].effective &= ~overrides;
    header = capabilityHeader();
    m_capabilitiesChanged = ::syscall(SYS_capset, &header, reduced) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_capabilitiesChanged) {
        __user_cap_header_struct header = capabilityHeader();
        ::syscall(SYS_capset, &header, m_saved);
    }
    ::chmod(QFile::encodeName(m_path).constData(), 0700);
}

bool ReadOnlyFolder::isReadOnly() const
{
    // Opening for writing creates the file, so a successful probe has to be removed again.
    QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}
