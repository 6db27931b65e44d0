#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>
#include <utility>

namespace lorimel {

/// What the game holds in memory, by the kind of thing that holds it, counted where it is taken and given back, so that
/// a measurement can tell where the memory of a run goes. Counting costs an atomic addition a change, on any thread.
class MemoryLedger {
public:
    enum class Owner {
        /// Pixels of pictures kept in main memory: those painted at run time, and those read again after upload.
        PicturesOnCpu,
        /// The device's own copies of pictures, which a software renderer keeps in main memory too.
        PicturesOnDevice,
        /// Sounds decoded for playing, and the music that streams.
        Sounds,
        /// Glyphs drawn for labels, kept for reuse.
        Glyphs,
        /// Documents parsed ahead of their first reading, until it takes them.
        Documents,
        /// The bytes of open bundles, and of the entries read again from them while they are decoded.
        Bundles,
        /// The device's copies of meshes' vertices and indices.
        MeshesOnDevice,
        /// What the device draws solid meshes on: colour and depth at each sample, and the depth that shadows are cast
        /// on.
        DrawingBuffers,
    };
    static constexpr std::size_t kOwners = 8;

    static std::string_view NameOf(Owner owner);
    static void Add(Owner owner, std::ptrdiff_t bytes) { Counter(owner).fetch_add(bytes, std::memory_order_relaxed); }
    static std::ptrdiff_t Held(Owner owner) { return Counter(owner).load(std::memory_order_relaxed); }

    /// One holder's share of an owner's count: it follows `Set` and is given back when the holder goes.
    class Share {
    public:
        explicit Share(Owner owner, std::size_t bytes = 0) : owner_(owner) { Set(bytes); }
        Share(const Share& other) : Share(other.owner_, other.bytes_) {}
        Share& operator=(const Share& other)
        {
            if (this != &other) {
                Set(0);
                owner_ = other.owner_;
                Set(other.bytes_);
            }
            return *this;
        }
        /// The other's bytes become this one's, and it counts none.
        Share(Share&& other) noexcept : owner_(other.owner_), bytes_(std::exchange(other.bytes_, 0)) {}
        Share& operator=(Share&& other) noexcept
        {
            if (this != &other) {
                Set(0);
                owner_ = other.owner_;
                bytes_ = std::exchange(other.bytes_, 0);
            }
            return *this;
        }
        ~Share() { Set(0); }

        void Set(std::size_t bytes)
        {
            Add(owner_, static_cast<std::ptrdiff_t>(bytes) - static_cast<std::ptrdiff_t>(bytes_));
            bytes_ = bytes;
        }
        std::size_t Bytes() const { return bytes_; }

    private:
        Owner owner_;
        std::size_t bytes_ = 0;
    };

private:
    static std::atomic<std::ptrdiff_t>& Counter(Owner owner);
};

} // namespace lorimel
