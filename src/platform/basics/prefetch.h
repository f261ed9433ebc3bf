#pragma once

#include <string_view>

namespace orvela {

/// A hint that the bytes will be read soon. A large table is in no cache, and a pass that jumps from record
/// to record would otherwise spend much of its time waiting for the memory.
inline void prefetch([[maybe_unused]] std::string_view bytes)
{
#ifdef __GNUC__
    constexpr std::size_t cacheLine = 64;
    for (std::size_t offset = 0; offset < bytes.size(); offset += cacheLine)
        __builtin_prefetch(bytes.data() + offset);
    __builtin_prefetch(bytes.data() + bytes.size());
#endif
}

} // namespace orvela
