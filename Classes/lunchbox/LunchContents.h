#pragma once
// What lies in the lunch box, written once for the packing, box-choice and eating screens: the pictures of the
// dishes the child made and chose, and the routine that shows every packed dish in the box of a scene-file layer.
//
// The child's own corn and decoration pictures live in the writable folder. One counts as there only when the
// file exists and decodes as a picture, so a cut-short or foreign file falls back as a missing one does.

#include <string>

class StudioLayer;

class LunchContents
{
public:
    LunchContents() = delete;

    // The dish keys, also the packed flags' keys.
    static constexpr const char* kCorn = "corn";
    static constexpr const char* kMilk = "milk";
    static constexpr const char* kChicken = "chicken";
    static constexpr const char* kCheesy = "cheesy";

    // Whether the file exists and decodes as a picture.
    static bool isPicture(const std::string& path);

    // The writable folder's "cron.png" when it is a picture, else the default corn plate.
    static std::string cornPicture();
    // The writable folder's "fileImage.png" when it is a picture, else "" (the dish is shown undecorated).
    static std::string decorationPicture();
    // The nugget sauce cup, milk cup and short straw of the indices in the dish state.
    static std::string saucePicture();
    static std::string cupPicture();
    static std::string shortStrawPicture();

    // Shows in the box every dish whose packed flag is 1, in the order corn, milk, nuggets with their sauce,
    // cheese-and-potato with its decoration, each fading in from opacity 0. Missing nodes are skipped.
    static void initState(StudioLayer* layer);
};
