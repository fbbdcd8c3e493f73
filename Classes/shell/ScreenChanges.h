#pragma once
// Every change from one screen to another, by name. A screen asks for its change and knows nothing of the screen
// that follows: which screen that is, its transition, its scene, whether the advert interlude comes first and
// whether the scene stack is emptied, is one row of the table in ScreenChanges.cpp.
//
//     ScreenChanges::request("ChooseLayer.corn");
//
// A change is named after the screen it leaves and what leads away: "Launch", "LoadingLayer.done",
// "ChooseLayer.<dish key>", "<step screen>.done" (the nugget, corn and cheese-and-potato steps), "<screen>.btn_next",
// "<screen>.reset" (a reset confirmed: DecNugLayer, meltbakeDecorationLayer, SelectMilkLayer, SelectBoxLayer),
// "meltbakeDecorationLayer.btn_pre", "AddFoodToBox.more" (dishes still to pack), "AddFoodToBox.allPacked",
// "EatLayer.eat_again", "EatLayer.btn_pre" (ends the run), "StartOver" and "MenuStartOver".

#include <string>

class ScreenChanges
{
public:
    // Carries out the named change as its row says, through the advert interlude where the row asks for it.
    // False when no row has that name, or when the change is made at once and the next screen cannot be built
    // (the present screen then stays, and a line is logged).
    static bool request(const std::string& name);
    // The same without the interlude: the change itself.
    static bool perform(const std::string& name);
    // Whether a row has that name (its screen exists in this build).
    static bool has(const std::string& name);
};
