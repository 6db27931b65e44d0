/// `lorimel-server` in a process of its own, so that its memory and processor time can be read apart from those of
/// the clients that measure it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>

namespace lorimel::bench {

class ServerProcess {
public:
    /// Serving when this returns, started with that limit of open files. Throws when the program is missing or does
    /// not say where it listens.
    ServerProcess(const std::filesystem::path& dataFolder, rlim_t openFiles);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    /// Interrupts it, as a person would, and waits for it to end.
    ~ServerProcess();

    int Port() const { return port_; }
    /// Its resident memory now.
    double Megabytes() const;
    /// The processor time that it has used so far, on all its threads.
    double CpuSeconds() const;

private:
    pid_t process_ = -1;
    int port_ = 0;
};

} // namespace lorimel::bench
