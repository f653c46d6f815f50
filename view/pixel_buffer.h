#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "view/device_target.h"

namespace view {

// The board's pixel store, free of any toolkit: device pixels at a device pixel ratio, each
// a 32-bit 0xffRRGGBB word, rows top to bottom with no padding. The desktop shows it through
// a QImage (Format_RGB32) that wraps these words without copying them.
class PixelBuffer final : public DeviceTarget {
  public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, double devicePixelRatio);

    int Width() const { return width_; }
    int Height() const { return height_; }
    double DevicePixelRatio() const override { return devicePixelRatio_; }

    std::uint32_t* Row(int y) { return pixels_.data() + Offset(y); }
    std::uint32_t* Data() { return pixels_.data(); }
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * 4; }

    void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) override;

    static constexpr std::uint32_t Pack(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return 0xff000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
    }

  private:
    std::size_t Offset(int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    int width_ = 0;
    int height_ = 0;
    double devicePixelRatio_ = 1.0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace view
