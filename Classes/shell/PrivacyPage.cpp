/*
 * Passes a setting that contains a scheme mark through unchanged, and otherwise looks it up as a
 * resource, giving an empty string when the lookup yields no path.
 */
#include "PrivacyPage.h"

#include "storage/FileUtils.h"

std::string PrivacyPage::address()
{
    const std::string setting = QUILLABY_PRIVACY_LINK;
    if (setting.find("://") != std::string::npos) {
        return setting;
    }
    std::string file = qe::FileUtils::getInstance()->fullPathForFilename(setting);
    return file.empty() ? std::string() : "file://" + file;
}
