#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace brindlecart::sdl {

/// Drivers complain about each device that they try in vain. This keeps that from burying the one line that matters.
class quiet_stderr {
public:
    quiet_stderr()
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    quiet_stderr(const quiet_stderr&) = delete;
    quiet_stderr& operator=(const quiet_stderr&) = delete;

    ~quiet_stderr()
    {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

} // namespace brindlecart::sdl
