#pragma once
// Stored settings: typed values by key, kept in one file in the writable folder. Values set are kept in memory
// and written (atomically) by flush(). Unreadable or corrupt settings read as defaults; a folder that cannot be
// written costs a log line and the game plays on.

#include <map>
#include <string>
#include <variant>

namespace qe {

class UserDefault
{
public:
    static UserDefault* getInstance();
    // The settings file's name inside the writable folder.
    static constexpr const char* kFileName = "settings.json";

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the settings file; false when it could not be written.
    bool flush();
    // Forgets what is in memory, so the next access reads the file again (after the host moved the folder).
    void reload();

private:
    using Value = std::variant<bool, int, float, std::string>;
    UserDefault() = default;
    void ensureLoaded()
    {
        if (!loaded_) {
            load();
        }
    }
    void load();
    template <class T> T get(const std::string& key, T defaultValue);
    std::string filePath() const;

    bool loaded_ = false;
    std::map<std::string, Value> values_;
};

} // namespace qe
