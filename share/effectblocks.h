#pragma once

// Where the effect module's echo and reverb blocks lie in
// ChannelRecord::effectParams. The echo block's nine bytes travel, in a
// request and in the full dump, in the order EchoByteOrder gives; the reverb
// block's thirteen follow in place.
constexpr int EchoByteOrder[9] = {0, 2, 4, 5, 6, 7, 1, 3, 8};
constexpr int ReverbFirstByte = 9;
constexpr int ReverbByteCount = 13;
