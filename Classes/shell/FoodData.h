#pragma once
// The dish state shared by the screens of one run: the first-choice flag, the dish just finished and the chosen
// variants, plus the packed flags, which outlive the run in the stored settings. Static only, never made.
//
// The drink recipe's members and operations at the end serve a recipe this game does not play; they are kept
// with what they give.

#include "core/Ref.h"
#include "scene/Node.h"

#include <map>
#include <string>
#include <vector>

class FoodData
{
public:
    FoodData() = delete;

    static bool _IsFirst;
    static std::string _curentName;
    static int _desserts;
    static int _plate;
    static int _salad;
    static int _bowl;
    static int _cupIndex;
    static int _hamIndex;
    static std::vector<std::string> fileImages;

    static void setIsFirst(bool first) { _IsFirst = first; }
    static bool getIsFirst() { return _IsFirst; }
    static void setCurrentName(const std::string& key) { _curentName = key; }
    static std::string getCurrentName() { return _curentName; }

    // The packed flag of a dish key: stored, and written to disk at once so that a kill cannot lose it. A store
    // that cannot be written costs a log line; the value still holds for this run.
    static void setNameState(const std::string& key, int value);
    // 0 when the key is absent or the settings cannot be read.
    static int getNameState(const std::string& key);

    // The variant index of "milk", "milk_straw", "sauce" or "box" (exact names); other names are ignored on
    // write and read as -1.
    static void setNameIndex(const std::string& part, int index);
    static int getNameIndex(const std::string& part);

    static void setCupIndex(int index) { _cupIndex = index; }
    static void setHamIndex(int index) { _hamIndex = index; }
    static int getCupIndex() { return _cupIndex; }
    static int getHamIndex() { return _hamIndex; }
    static void clearFileImage() { fileImages.clear(); }
    static std::vector<std::string> getFileImages() { return fileImages; }
    static void pushFileImage(const std::string& file) { fileImages.push_back(file); }

    // --- the drink recipe ---
    static std::string flavor;
    static std::string _cupName;
    static const std::string flavors[3];
    static std::vector<std::string> flavorNames;
    static int _step;
    static std::map<std::string, std::vector<qe::Ref<qe::Node>>> decorations;

    static std::vector<std::string> getAllFlavor() { return flavorNames; }
    static std::string getFlavor() { return flavor; }
    static void setFlavor(const std::string& name) { flavor = name; }
    static int getStep() { return _step; }
    static void setStep(int step) { _step = step; }

    // "png/dec/sprinkle/N.png" when it exists, then "png/dec/sprinkle/N_I.png" for I = 1.. 9 while they exist.
    static std::vector<std::string> getSprinklePath(int n);
    // The same below "png/dec/nut/".
    static std::vector<std::string> getNutPath(int n);
    // The pictures of decoration N of a category: sprinkles are frames of the frame cache, cups a pattern file,
    // every other category "PNG/6/CATEGORY/CATEGORYN.png".
    static std::vector<std::string> getDecorationPath(const std::string& category, int n);
    // The "none" icon, then one icon a file of the category's icon folder.
    static std::vector<std::string> getIconPath(const std::string& category);

    // Nodes listed under a name are held while listed.
    static void addDecoration(const std::string& name, qe::Node* node);
    static std::vector<qe::Node*> getDecoration(const std::string& name);
    static void eraseDecoration(const std::string& name);
    static void clearDecoration();
};
