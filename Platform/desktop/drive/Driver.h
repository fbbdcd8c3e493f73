#pragma once
// The game played from a script: commands in, one line of JSON out for each. No window, no sound device, and a
// clock that moves only with `step`. The quillaby-drive program and the in-process tests both use this class.

#include "drive/NodeJson.h"

#include "core/Ref.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class HeadlessView;

struct DriveOptions
{
    int width = 640;
    int height = 960;
    unsigned seed = 1;
    // Holds writable/ and storage/; a temporary folder when empty.
    std::string data;
    // The baked resources; found as the window program finds them when empty.
    std::string resources;
    std::string promoUrl;
    std::string pictureUrl;
};

class Driver
{
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Launches the game as the window program does. False with one sentence in `error` when it cannot.
    bool launch(const DriveOptions& options, std::string& error);
    // Carries out one command line and answers it (one JSON object, no line break).
    std::string run(const std::string& line);
    // Shuts the game down in good order; also done by the destructor.
    void shutdown();

private:
    struct Frame;
    std::string step(int frames);
    std::string state(const std::vector<Frame>* frames);
    std::string tree(const std::string& name);
    std::string shot(const std::string& file);
    std::string open(const std::string& screen);
    std::string stats();
    // The names of the scene list, for `open`.
    std::string screens();
    std::string await(int milliseconds);
    std::string ads(const std::string& mode);
    void addEvent(const char* type, const std::function<void(JsonWriter&)>& members);

    qe::Ref<HeadlessView> view_;
    bool launched_ = false;
    bool draw_ = false;
    unsigned frame_ = 0;
    double clock_ = 0;
    std::string temporaryData_;
    std::set<int> fingersDown_;
    // Each a JSON object, in order, since the last state.
    std::vector<std::string> events_;
};
