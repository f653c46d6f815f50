#pragma once

#include <cstdint>

namespace view {

// Where the board canvas puts its pixels. Every shape it rasterises ends as solid boxes of
// device pixels, so a target only has to fill boxes; the board's pixel buffer is one, and a
// test or a benchmark can put another in its place to see what the canvas does.
class DeviceTarget {
  public:
    virtual double DevicePixelRatio() const = 0;
    // Device pixels left..right-1 by top..bottom-1 take the colour, a 0xffRRGGBB word.
    virtual void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) = 0;

  protected:
    DeviceTarget() = default;
    DeviceTarget(const DeviceTarget&) = default;
    DeviceTarget& operator=(const DeviceTarget&) = default;
    ~DeviceTarget() = default;
};

}  // namespace view
