/*
 * Copies bytes out from a moving position and pads with zeros past the end.
 */
#include "framework/file_system/SaveReader.h"

#include <algorithm>
#include <utility>

std::vector<std::uint8_t> SaveReader::Take(std::int32_t count) {
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    std::vector<std::uint8_t> out(wanted, 0);
    // _at never passes the size, so the subtraction cannot wrap. With 3 bytes left, Take(4) copies
    // 3 and leaves one zero.
    const std::size_t got = std::min(wanted, _bytes.size() - _at);
    std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_at), got, out.begin());
    _at += got;
    _short = _short || got < wanted;
    return out;
}

void SaveReader::MarkDamaged(std::string reason) {
    if (_damage.empty()) {
        _damage = reason.empty() ? "damaged" : std::move(reason);
    }
}
