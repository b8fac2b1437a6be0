// The size of a batch, which the layouts of every step from the cutting on share. Their parts are numbered from 1.
#pragma once

namespace lantern {

constexpr int cookieCount = 6;

} // namespace lantern
