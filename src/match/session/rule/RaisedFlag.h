#pragma once

namespace lorimel {

/// Keeps a flag set while it lives, so that a routine which fails or is stopped cannot leave the board frozen.
class [[nodiscard]] RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace lorimel
