/*
 * Gives the shared dish state its storage and its two kinds of lookup. Packed flags go through to
 * the stored settings under the dish key, while variant indices live in static members and are
 * lost with the run. Setter and getter of a variant share one name table, so they cannot disagree
 * about which member a part uses.
 */
#include "FoodData.h"

#include "core/Log.h"
#include "storage/UserDefault.h"

bool FoodData::_IsFirst = true;
std::string FoodData::_curentName = "milk";
int FoodData::_desserts = 1;
int FoodData::_plate = 1;
int FoodData::_salad = 0;
int FoodData::_bowl = 1;
// -1 stands for no choice; the home screen puts both indices back to it on leaving.
int FoodData::_cupIndex = -1;
int FoodData::_hamIndex = -1;
std::vector<std::string> FoodData::fileImages;

namespace {

// The member behind each part name; null for a name outside the table.
int* variantOf(const std::string& part)
{
    if (part == "milk") {
        return &FoodData::_desserts;
    }
    if (part == "milk_straw") {
        return &FoodData::_plate;
    }
    if (part == "sauce") {
        return &FoodData::_salad;
    }
    if (part == "box") {
        return &FoodData::_bowl;
    }
    return nullptr;
}

} // namespace

void FoodData::setNameState(const std::string& key, int value)
{
    qe::UserDefault* settings = qe::UserDefault::getInstance();
    settings->setIntegerForKey(key, value);
    if (!settings->flush()) {
        qe::log("the packed flag \"{}\" = {} holds for this run only: the settings could not be written", key, value);
    }
}

int FoodData::getNameState(const std::string& key)
{
    return qe::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

void FoodData::setNameIndex(const std::string& part, int index)
{
    // After setNameIndex("sauce", 2), _salad is 2 and getNameIndex("sauce") gives 2. The index
    // itself is not checked against any range.
    if (int* variant = variantOf(part)) {
        *variant = index;
    }
}

int FoodData::getNameIndex(const std::string& part)
{
    int* variant = variantOf(part);
    return variant ? *variant : -1;
}
