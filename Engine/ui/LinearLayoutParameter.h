#pragma once
// Where a widget sits inside a vertical or horizontal layout: its margins and which side it keeps to across
// the layout's direction.

namespace qe {

struct Margin
{
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct LinearLayoutParameter
{
    enum class Gravity
    {
        NONE,
        LEFT,
        TOP,
        RIGHT,
        BOTTOM,
        CENTER_VERTICAL,
        CENTER_HORIZONTAL
    };
    Gravity gravity = Gravity::NONE;
    Margin margin;
};

} // namespace qe
