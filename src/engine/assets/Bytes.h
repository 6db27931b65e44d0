#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lorimel {

/// Packed content that cannot be read: cut short, altered, or not of the kind that it claims to be.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An asset's bytes that its bundle's file no longer holds as it held them when it was opened: the file was cut,
/// overwritten or taken while the game ran.
class BundleChanged : public AssetError {
public:
    BundleChanged(std::string assetPath, const std::string& what) : AssetError(what), assetPath_(std::move(assetPath))
    {
    }

    /// The asset's path, which names its bundle.
    const std::string& AssetPath() const { return assetPath_; }

private:
    std::string assetPath_;
};

/// A stretch of a buffer that keeps the buffer alive, so that an asset can put off decoding without a copy.
struct SharedBytes {
    std::shared_ptr<const std::string> owner;
    std::string_view view;
};

/// Gives an asset's bytes again when it decodes late, checked against what its bundle held when it opened: from the
/// bundle's bytes while they are kept, or read afresh from where the bundle lies. Throws AssetError when they are gone
/// or changed.
using LateBytes = std::function<SharedBytes()>;

/// A value that is nothing but its bytes. The vector classes count, though they spell out their copying.
template <class T>
concept PlainData = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Writes the binary forms of assets: plain values as they lie in memory, texts and arrays after their length.
class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void WriteText(std::string_view text)
    {
        Write(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
    }

    template <PlainData T>
    void WriteArray(const std::vector<T>& values)
    {
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// Reads what a ByteWriter wrote. Reading past the end throws AssetError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <PlainData T>
    T Read()
    {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view ReadText() { return Take(Read<std::uint32_t>()); }

    template <PlainData T>
    std::vector<T> ReadArray()
    {
        const std::string_view bytes = ReadText();
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!values.empty())
            std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
        return values;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view Take(std::size_t count)
    {
        if (count > rest_.size())
            throw AssetError("the data ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

} // namespace lorimel
