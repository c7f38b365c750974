#pragma once

namespace Engine {

/// Discards standard error while it exists. System libraries print pages there when a device is missing, and
/// we report that ourselves in one line.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int original;
};

}  // namespace Engine
