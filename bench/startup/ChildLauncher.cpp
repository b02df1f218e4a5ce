/*
 * Runs programs for a larger process through a helper forked in the constructor. run() writes a
 * request into one pipe; in the helper, serve() reads it, has start() fork and execute the
 * program, and writes the result into the other pipe. Both sides must send and read the fields in
 * the same order, because nothing in the stream names them. Requests are handled one at a time,
 * and closing the request pipe is what ends the helper.
 */
#include "ChildLauncher.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

// A pipe may accept only part of the data, so the loop goes on from where the last write stopped.
// A size of zero succeeds without a call.
bool writeAll(int fd, const void *data, size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

// A read of 0 means the other side has closed the pipe. It counts as failure even in the middle of
// a value, so callers never use half a field.
bool readAll(int fd, void *data, size_t size)
{
    char *bytes = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

// Sends the bytes as they lie in memory. That works because both ends are the same program after a
// fork, and only for types without pointers; strings go through writeString().
template <typename T> bool writeValue(int fd, const T &value)
{
    return writeAll(fd, &value, sizeof value);
}

template <typename T> bool readValue(int fd, T &value)
{
    return readAll(fd, &value, sizeof value);
}

// A four-byte length comes first, so "abc" takes 7 bytes and an empty string 4.
bool writeString(int fd, const std::string &text)
{
    return writeValue(fd, uint32_t(text.size())) && writeAll(fd, text.data(), text.size());
}

bool readString(int fd, std::string &text)
{
    uint32_t size = 0;
    if (!readValue(fd, size))
        return false;
    text.resize(size);
    return readAll(fd, text.data(), size);
}

std::string nameOf(const std::string &setting)
{
    return setting.substr(0, setting.find('='));
}

// The launcher's own environment with the extra settings replacing any of the same name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string> &extra)
{
    std::vector<std::string> merged;
    for (char **entry = environ; *entry; ++entry) {
        const std::string setting(*entry);
        bool replaced = false;
        for (const std::string &own : extra)
            replaced = replaced || nameOf(own) == nameOf(setting);
        if (!replaced)
            merged.push_back(setting);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// Searches all the output so far, not just the newest piece, because one read may end in "first-"
// and the next begin with "frame". The marker counts only at the start of a line.
bool hasFirstFrameLine(const std::string &output)
{
    static const std::string marker = "first-frame";
    return output.compare(0, marker.size(), marker) == 0 || output.find("\n" + marker) != std::string::npos;
}
}

ChildLauncher::ChildLauncher()
{
    int requests[2];
    int replies[2];
    // Close-on-exec keeps these pipes out of the programs launched later. If a pipe or the fork
    // fails, m_pid stays -1 and run() returns a result with started false.
    if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0)
        return;
    const pid_t pid = fork();
    // The helper gives up the caller's ends. If it kept its own copy of the request pipe's write
    // end, it would never see that pipe close.
    if (pid == 0) {
        ::close(requests[1]);
        ::close(replies[0]);
        serve(requests[0], replies[1]);
        // Leaves without running the exit handlers and static destructors inherited from the
        // caller.
        _exit(0);
    }
    ::close(requests[0]);
    ::close(replies[1]);
    if (pid < 0) {
        ::close(requests[1]);
        ::close(replies[0]);
        return;
    }
    m_pid = pid;
    m_requests = requests[1];
    m_replies = replies[0];
}

ChildLauncher::~ChildLauncher()
{
    if (m_pid < 0)
        return;
    ::close(m_requests);
    ::close(m_replies);
    // The pipes are closed first: that makes the helper's read fail and serve() return. Waiting
    // before closing would block forever.
    waitpid(m_pid, nullptr, 0);
}

ChildRun ChildLauncher::run(const std::string &program, const std::vector<std::string> &environment, int timeoutSeconds)
{
    ChildRun result;
    bool sent = m_pid > 0 && writeValue(m_requests, int32_t(timeoutSeconds)) && writeString(m_requests, program)
                && writeValue(m_requests, uint32_t(environment.size()));
    for (size_t i = 0; sent && i < environment.size(); ++i)
        sent = writeString(m_requests, environment[i]);
    if (!sent)
        return result;
    uint8_t started = 0;
    uint8_t timedOut = 0;
    // A reply that breaks off is dropped whole, and the caller gets a default result instead of a
    // half-filled one.
    if (!readValue(m_replies, started) || !readValue(m_replies, timedOut)
        || !readValue(m_replies, result.firstFrameSeconds) || !readValue(m_replies, result.peakKilobytes)
        || !readValue(m_replies, result.exitStatus) || !readString(m_replies, result.output)
        || !readString(m_replies, result.errors))
        return ChildRun();
    result.started = started;
    result.timedOut = timedOut;
    return result;
}

void ChildLauncher::serve(int requests, int replies)
{
    // With the signal ignored, writing to a caller that has gone fails and ends the loop.
    signal(SIGPIPE, SIG_IGN);
    for (;;) {
        int32_t timeoutSeconds = 0;
        std::string program;
        uint32_t count = 0;
        if (!readValue(requests, timeoutSeconds) || !readString(requests, program) || !readValue(requests, count))
            return;
        std::vector<std::string> environment(count);
        for (std::string &setting : environment) {
            if (!readString(requests, setting))
                return;
        }
        const ChildRun result = start(program, environment, timeoutSeconds);
        if (!writeValue(replies, uint8_t(result.started)) || !writeValue(replies, uint8_t(result.timedOut))
            || !writeValue(replies, result.firstFrameSeconds) || !writeValue(replies, result.peakKilobytes)
            || !writeValue(replies, result.exitStatus) || !writeString(replies, result.output)
            || !writeString(replies, result.errors))
            return;
    }
}

ChildRun ChildLauncher::start(const std::string &program, const std::vector<std::string> &environment,
                              int timeoutSeconds)
{
    ChildRun result;
    int output[2];
    int errors[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return result;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        return result;
    }
    // Everything that allocates is done before the fork, so the child only has to redirect and
    // execute. The pointers lead into these strings, which must not change until then.
    std::vector<std::string> settings = mergedEnvironment(environment);
    std::vector<char *> environmentPointers;
    for (std::string &setting : settings)
        environmentPointers.push_back(setting.data());
    environmentPointers.push_back(nullptr);
    std::string programCopy = program;
    char *arguments[] = {programCopy.data(), nullptr};

    const Clock::time_point begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The duplicates do not inherit close-on-exec, so standard output and error survive
        // execve() while the original pipe ends close.
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        execve(programCopy.c_str(), arguments, environmentPointers.data());
        // Reached only if execve() fails. The run still counts as started, with exit status 127.
        _exit(127);
    }
    ::close(output[1]);
    ::close(errors[1]);
    if (pid < 0) {
        ::close(output[0]);
        ::close(errors[0]);
        return result;
    }
    result.started = true;

    const Clock::time_point deadline = begin + std::chrono::seconds(timeoutSeconds);
    pollfd streams[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    std::string *texts[2] = {&result.output, &result.errors};
    int open = 2;
    // Runs until both streams report their end, which they can do only because the parent closed
    // its write ends above. Reading both in turn keeps a full pipe from blocking the program.
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The kill happens once. After it the loop keeps draining what was printed, with a fixed
        // wait, since a negative one would make poll() wait without limit.
        if (left <= 0 && !result.timedOut) {
            kill(pid, SIGKILL);
            result.timedOut = true;
        }
        if (poll(streams, 2, result.timedOut ? 1000 : int(left)) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                ::close(streams[i].fd);
                // poll() skips negative descriptors, so a finished stream stays in the array
                // without waking it.
                streams[i].fd = -1;
                --open;
                continue;
            }
            texts[i]->append(buffer, size_t(got));
            // Only standard output is searched, and only until the first match; the time is that
            // of the arrival here.
            if (i == 0 && result.firstFrameSeconds < 0 && hasFirstFrameLine(result.output))
                result.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
        }
    }
    for (const pollfd &stream : streams) {
        if (stream.fd >= 0)
            ::close(stream.fd);
    }
    int status = 0;
    rusage usage{};
    // wait4() both reaps the child and returns its own resource usage. A program ended by a
    // signal, as after a timeout, gets exit status -1.
    if (wait4(pid, &status, 0, &usage) == pid) {
        result.peakKilobytes = usage.ru_maxrss;
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}
