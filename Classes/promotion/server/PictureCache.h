#pragma once
// Promotion pictures kept in the writable folder under the last element of their server path, and fetched from
// the picture server when not there. The server does not choose what is read or written: a name that is not a
// plain file name, starts with a dot or is one of the game's own files gets no cache file (the picture is
// fetched and shown, not kept), and a path that would move the request to another host is not requested.

#include <functional>
#include <string>

namespace qe {
class Texture2D;
}

class PictureCache
{
public:
    using Shown = std::function<void(qe::Texture2D* texture)>;
    using Failed = std::function<void()>;

    // The text after the last "/" (as split by HttpConst::SplitString), "" when there is none.
    static std::string lastElement(const std::string& serverPath);
    // The cache file for a server path, or "" when that picture is not kept.
    static std::string fileFor(const std::string& serverPath);
    // `base` + `separator` + `path` when that still names the base's host and port, else "".
    static std::string pictureUrl(const std::string& base, const std::string& separator, const std::string& path);

    // The picture from its cache file, at once, when that exists and decodes; else downloaded (tag "img") and kept.
    // Exactly one of the callbacks runs; `failed` also when there is nothing to fetch.
    static void show(const std::string& path, const std::string& base, const std::string& separator, Shown shown,
                     Failed failed);

private:
    static bool isPlainName(const std::string& name);
};
