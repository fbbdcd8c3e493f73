/*
 * Finds a promotion picture by its server path, first in the writable folder and then on the
 * picture server. show ties the steps together: fileFor turns the path into a cache file or
 * refuses to keep it, and pictureUrl builds the address or refuses it. The same file name is
 * passed to the download, which writes the picture there for the next call.
 */
#include "server/PictureCache.h"
#include "server/HttpConst.h"
#include "server/HttpManager.h"

#include "core/Log.h"
#include "render/TextureCache.h"
#include "storage/FileUtils.h"
#include "storage/UserDefault.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

constexpr size_t kLongestName = 128;
// Files the game itself keeps in the writable folder.
const std::array<std::string, 4> kOwnFiles = {"cron.png", "fileImage.png", "eatCorn.png", qe::UserDefault::kFileName};

// Case is ignored because on some file systems "Cron.PNG" and "cron.png" are one file. The
// unsigned parameters matter, as tolower is undefined for negative values.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// "scheme://authority" ends at the first "/", "?" or "#" after the scheme; npos when there is no scheme.
size_t authorityEnd(const std::string& url)
{
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return std::string::npos;
    }
    // The search starts behind the three characters of "://", whose own slashes would otherwise
    // end it at once.
    size_t end = url.find_first_of("/?#", scheme + 3);
    return end == std::string::npos ? url.size() : end;
}

} // namespace

std::string PictureCache::lastElement(const std::string& serverPath)
{
    std::vector<std::string> pieces;
    HttpConst::SplitString(serverPath, pieces, "/");
    // "/up/a.png" splits into "", "up" and "a.png", giving "a.png"; "up/" gives "up", because an
    // empty last piece is not appended.
    return pieces.empty() ? std::string() : pieces.back();
}

bool PictureCache::isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > kLongestName || name.front() == '.') {
        return false;
    }
    // With slashes ruled out, the name cannot lead out of the folder. "a-1.png" passes, while
    // "a.png?v=2" fails on its question mark and is not kept.
    bool plain = std::all_of(name.begin(), name.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
    return plain && std::none_of(kOwnFiles.begin(), kOwnFiles.end(),
                                 [&name](const std::string& own) { return sameIgnoringCase(name, own); });
}

std::string PictureCache::fileFor(const std::string& serverPath)
{
    std::string name = lastElement(serverPath);
    return isPlainName(name) ? qe::FileUtils::getInstance()->getWritablePath() + name : std::string();
}

std::string PictureCache::pictureUrl(const std::string& base, const std::string& separator, const std::string& path)
{
    std::string url = base + separator + path;
    size_t end = authorityEnd(base);
    // The host part must end at the same place and read the same as in the base. With host "h", an
    // empty separator and the path ".b/c", the host would become "h.b", two characters longer, and
    // the result is empty.
    if (end == std::string::npos || authorityEnd(url) != end || url.compare(0, end, base, 0, end) != 0) {
        return {};
    }
    return url;
}

void PictureCache::show(const std::string& path, const std::string& base, const std::string& separator, Shown shown,
                        Failed failed)
{
    std::string file = fileFor(path);
    if (!file.empty() && qe::FileUtils::getInstance()->isFileExist(file)) {
        // A file that exists but does not decode falls through to the download, which writes to
        // the same name again. On success the callback runs before show returns.
        if (qe::Texture2D* texture = qe::TextureCache::getInstance()->addImage(file)) {
            qe::log("本地图片{}", file);
            shown(texture);
            return;
        }
    }
    // An empty path has no cache file either, so it arrives here directly and fails at once,
    // without a request.
    if (path.empty()) {
        failed();
        return;
    }
    // An address refused here is refused by the client too, in a later frame, like any failed request.
    HttpManager::getInstance()->sendGetImage(pictureUrl(base, separator, path), "img", std::move(shown),
                                             std::move(failed), file);
}
