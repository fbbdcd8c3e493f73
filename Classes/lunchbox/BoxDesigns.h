#pragma once
// The fifteen lunch box designs, written once for the three box screens: the five pictures of each design, the
// small model of a box that the list shows and a pick flies, and what a design changes on a scene-file layer
// holding the box: its pictures and where the corn plate and the milk glass stand in it.
//
//     BoxDesigns::changeImage(studioLayer, FoodData::getNameIndex("box"), BoxDesigns::Screen::Eating);

#include <string>
#include <vector>

class StudioLayer;

namespace qe {
class Sprite;
}

class BoxDesigns
{
public:
    BoxDesigns() = delete;

    static constexpr int kCount = 15;
    // Where "cron_bg" and "milk" stand in design 1; the other designs move them along x.
    static constexpr float kCornX = 430;
    static constexpr float kMilkX = 173;

    // The eating screen places the corn of design 9 five points further left than the box choice shows it.
    enum class Screen
    {
        Choice,
        Eating,
    };

    // A design outside 1 to 15 is design 1.
    static int clamp(int n);
    static std::string body(int n);
    static std::string front(int n);
    static std::string inside(int n);
    static std::string openLid(int n);
    static std::string closedLid(int n);
    // The pictures the list of designs shows: body, front, inside and open lid of each.
    static std::vector<std::string> listPictures();

    static float cornOffset(int n, Screen screen);
    static float milkOffset(int n);

    // The body with its front (z 10), inside (z 5) and open lid (z 15) at its centre, for the caller to add; with
    // `held` below 1 its pictures are reduced twins holding that share of their texels (the list's models).
    static qe::Sprite* createBox(int n, float held = 1);
    // Design n on "box", "box_open", "box_in", "box_up", "box_close", with "cron_bg" and "milk" at its offsets.
    static void changeImage(StudioLayer* layer, int n, Screen screen);
};
