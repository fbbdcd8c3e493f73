#pragma once
// The side of the visible rect a node enters from or leaves to. Any other value puts the start or end point at
// the world origin.

enum class ShowDirection : int
{
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};
