#pragma once

#include <string>
#include <vector>

// What one run of a program to its exit showed: when its first line starting
// with "first-frame" arrived, everything it printed, and its peak resident
// memory as wait4() reports it.
struct ChildRun
{
    bool started = false;
    bool timedOut = false;
    double firstFrameSeconds = -1;
    long peakKilobytes = 0;
    int exitStatus = -1;
    std::string output;
    std::string errors;
};

// Starts programs from a small process forked before the caller grows: the kernel
// counts a child's resident memory before its exec into its peak, so children
// forked from a process that holds a large profile would all seem that large.
// Construct it first thing in main(), before any thread starts.
class ChildLauncher
{
public:
    ChildLauncher();
    ~ChildLauncher();
    ChildLauncher(const ChildLauncher &) = delete;
    ChildLauncher &operator=(const ChildLauncher &) = delete;

    // Runs the program with these extra NAME=value settings to its exit, or kills it
    // after the timeout. The time counts from just before the fork.
    ChildRun run(const std::string &program, const std::vector<std::string> &environment, int timeoutSeconds);

private:
    static void serve(int requests, int replies);
    static ChildRun start(const std::string &program, const std::vector<std::string> &environment, int timeoutSeconds);

    int m_requests = -1;
    int m_replies = -1;
    int m_pid = -1;
};
