#pragma once
// The game's one door to what only the platform side of the application can do: store pages, mail, the picture
// folder, device checks. Stateless: make one wherever it is needed. Without the platform side every call answers
// as a device would that can do nothing (true for the two checks, 0 for numbers, "" for the path).

#include <functional>
#include <string>

namespace qe {
class Image;
}

enum class NewsBlastMode
{
    Manual,
    Auto,
};

class QMSystemFunction
{
public:
    virtual ~QMSystemFunction() = default;

    virtual void sendEmail(const char* subject, const char* body);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    virtual void popAlertDialog(const char* text);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    // Writes the picture as a new ".jpg" below the storage root's `folder` and adds it to the gallery; `done` hears,
    // once, whether the file was written.
    virtual void saveToAlbum(qe::Image* image, std::function<void(bool)> done, std::string folder);
    // How many files the packaged asset folder holds.
    virtual int listAssetFiles(const std::string& folder);
    virtual void showMoreGame();
    virtual void cacheMoreGame();
    virtual void showPrivacy();
    virtual void showNewsBlast(NewsBlastMode mode);
    virtual void makeToast(const char* text);
    // Tells the gallery about a picture file.
    virtual void refreshDCIM(const std::string& file);
    virtual void rateUs();
    virtual void rating();
    virtual void go2MarketDetail(std::string id);
    virtual void contactUs();
    virtual float densityScale();
    virtual void openUrl(const std::string& url);

    // The device storage root below which the game keeps its pictures; "" when there is none.
    std::string getSDCardPath();
};
