#pragma once

#include <cstdint>
#include <memory>

namespace lorimel {

/// The graphics device's copy of a resource.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;

    /// The revision of the resource that this was made from.
    std::uint64_t revision = 0;
};

/// Data that lives in main memory and is copied to the graphics device when first drawn, so that everything but
/// drawing works with no device.
class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    /// Names this resource in its present state: no other resource or state ever has the same number.
    std::uint64_t Revision() const { return revision_; }
    /// Where the device keeps its copy.
    std::unique_ptr<GpuCopy>& GpuSlot() const { return copy_; }

protected:
    GpuResource() { MarkChanged(); }
    ~GpuResource() = default;

    void MarkChanged();

private:
    std::uint64_t revision_ = 0;
    mutable std::unique_ptr<GpuCopy> copy_;
};

} // namespace lorimel
