/*
 * Points the standard error descriptor at /dev/null for the object's lifetime and restores it from
 * a duplicate; if duplicating fails, nothing is redirected.
 */
#include "engine/core/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

MutedStderr::MutedStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace Engine
