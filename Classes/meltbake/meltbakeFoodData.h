#pragma once
// The cheese-and-potato module's own store, apart from the game's dish state: the nodes its eating screen reads
// (the chosen drink), the id of the stove sound while it passes from one screen to the next, and the picture
// paths of the decoration categories. Static only, never made.

#include "core/Ref.h"
#include "scene/Node.h"

#include <string>
#include <unordered_map>
#include <vector>

class meltbakeFoodData
{
public:
    meltbakeFoodData() = delete;

    using Nodes = std::vector<qe::Ref<qe::Node>>;

    // Nodes kept for the eating screen, by name ("drinkDec", "cup", "cupUp"); the store holds each one.
    static std::unordered_map<std::string, Nodes> decorations;
    // The looping stove sound on its way from one screen to the next; -1 when none is.
    static int fireSoundIndex;

    static void addDecoration(const std::string& name, qe::Node* node);
    // Nothing happens for a name without an entry.
    static void eraseDecoration(const std::string& name);
    // A copy of the list, or an empty one.
    static Nodes getDecoration(const std::string& name);
    static void clearDecoration();

    // "ui/decorate/no.png", then the category's icons.
    static std::vector<std::string> getIconPath(const std::string& category);
    // The pictures of decoration k of a category: three for a drink (the drink, the cup, the cup's rim), one else.
    static std::vector<std::string> getDecorationPath(const std::string& category, int k);

    static constexpr const char* kDrink = "drink";
    static constexpr int kDrinkCups = 3;
    static constexpr int kDrinkVariants = 5;
};
