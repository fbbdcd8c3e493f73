#include "systemfunction/QMSystemFunction.h"

#include "pictures/FileUtility.h"

#include "render/Image.h"

void QMSystemFunction::saveToAlbum(qe::Image* image, std::function<void(bool)> done, std::string folder)
{
    // A caller that does not wait for the answer passes none.
    if (!done) {
        done = [](bool) {};
    }
    std::string root = getSDCardPath();
    std::string directory = root + "/" + folder;
    // Without a storage root the folder would land at the top of the file system.
    if (!image || root.empty() || !FileUtility::createDirectory(directory)) {
        done(false);
        return;
    }
    std::string file = directory + "/" + FileUtility::millisecondsName() + ".jpg";
    bool written = image->saveToFile(file);
    done(written);
    if (written) {
        refreshDCIM(file);
    }
}
