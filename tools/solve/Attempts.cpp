/*
 * Plays each attempt in a forked child and brings its result back through a pipe. PlayAttempts
 * starts the children and keeps a map from process to attempt; Collect waits for whichever ends
 * first and frees its place. A child that dies early sends nothing, and its attempt keeps the
 * result it came with.
 */
#include "solve/Attempts.h"

#include "engine/core/Fault.h"

#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <system_error>

namespace lorimel::solve {
namespace {

/// For a frame that never ends, which no budget of frames can catch.
constexpr unsigned kMostWallSeconds = 120;

struct Worker {
    Attempt* attempt;
    /// The pipe on which its result arrives.
    int report;
};

[[noreturn]] void Work(const BareMatch& match, const Attempt& attempt, BareMatch::End end, int report)
{
    ::alarm(kMostWallSeconds);
    Playthrough result;
    Guard([&] {
        match.Start(*attempt.design, attempt.seed);
        result = match.PlayOut(end);
    });
    // The result crosses the pipe as raw bytes, so Playthrough has to stay trivially copyable.
    // _Exit skips the destructors, exit handlers and output buffers inherited from the parent.
    std::_Exit(::write(report, &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
}

void Collect(std::map<pid_t, Worker>& workers)
{
    const pid_t finished = ::wait(nullptr);
    const Worker worker = workers.at(finished);
    workers.erase(finished);

    Playthrough result;
    // A child ended by the alarm or a crash has written nothing, so the read meets the end of the
    // pipe and gives 0.
    if (::read(worker.report, &result, sizeof result) == sizeof result)
        worker.attempt->result = result;
    ::close(worker.report);
}

} // namespace

void PlayAttempts(const BareMatch& match, std::span<Attempt> attempts, int jobs, BareMatch::End end)
{
    std::map<pid_t, Worker> workers;
    for (Attempt& attempt : attempts) {
        // Waits for a free place before forking, so no more than `jobs` children run at once.
        if (std::ssize(workers) == jobs)
            Collect(workers);

        int ends[2];
        const pid_t child = ::pipe(ends) == 0 ? ::fork() : -1;
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        if (child == 0)
            Work(match, attempt, end, ends[1]);
        ::close(ends[1]);
        // The parent has closed its writing end by now. Had it stayed open, the read for a dead
        // child would block, and later children would inherit it.
        workers[child] = {&attempt, ends[0]};
    }
    while (!workers.empty())
        Collect(workers);
}

} // namespace lorimel::solve
