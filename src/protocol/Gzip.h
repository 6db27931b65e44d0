/// Standard gzip, for large request and reply bodies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lorimel {

/// No body may unpack to more than this, so that a small hostile one cannot exhaust the memory.
inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{16} << 20;

std::string Gzip(std::string_view data);

/// Throws std::runtime_error when the data is damaged or cut short, or unpacks to more than `maxBytes`; it stops
/// unpacking there, so that a bomb costs no more than a body of that size.
std::string Gunzip(std::string_view data, std::size_t maxBytes = kMaxUnpackedBytes);

/// How far the data unpacks, counted only up to the first chunk past `most`, so that weighing a bomb costs no more
/// than that; damaged data counts as far as it goes. Keeps nothing of what it unpacks.
std::size_t GunzippedSize(std::string_view data, std::size_t most);

} // namespace lorimel
