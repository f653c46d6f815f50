#pragma once

#include <vector>

#include "view/canvas.h"

// Records what each drawing operation was drawn with. Poison() sets a pen no painting code
// uses, so a drawing that relies on a pen left behind by someone else shows up.
class RecordingCanvas final : public view::Canvas {
  public:
    struct Stroke {
        char kind;  // 'l' line, 'r' rectangle, 'e' ellipse
        view::Rgb colour;
        int width;
    };

    static constexpr view::Rgb kPoison{255, 0, 255};
    static constexpr int kPoisonWidth = 9;

    void Poison() {
        colour_ = kPoison;
        width_ = kPoisonWidth;
        strokes.clear();
    }

    bool AnyPoisoned() const {
        for (const Stroke& s : strokes) {
            if (s.colour == kPoison || s.width == kPoisonWidth) {
                return true;
            }
        }
        return false;
    }

    void SetPenColour(view::Rgb colour) override { colour_ = colour; }
    void SetPenWidth(int width) override { width_ = width; }
    view::Rgb PenColour() const { return colour_; }
    int PenWidth() const { return width_; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override { strokes.push_back({'l', colour_, width_}); }
    void Rectangle(int, int, int, int) override { strokes.push_back({'r', colour_, width_}); }
    void Ellipse(int, int, int, int) override { strokes.push_back({'e', colour_, width_}); }

    std::vector<Stroke> strokes;

  private:
    view::Rgb colour_ = kPoison;
    int width_ = kPoisonWidth;
};
