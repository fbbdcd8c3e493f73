// Killed without warning at a seeded moment of a proper lunch, the game starts again with the dishes it had
// packed, and every picture it finds decodes whole. Seeds take turns: a kill at a seeded moment in time, the moment
// a seeded write of the settings has begun, and the moment a seeded picture (the corn's, the cheese-and-potato
// dish's, the eaten share, the photo) has begun to be written, in the middle of its writing. The lunch is played in
// a child process, which this one kills and then starts the game again over the same data. QUILLABY_KILL_SEEDS
// (default 3) makes a longer run.

#include "common/temp_folder.h"
#include "play/monkey/MonkeyPlay.h"

#include "render/Image.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The writes of one lunch that a seed may pick, counted from the first.
constexpr int kMostSettingsWrites = 12;
constexpr int kMostPictureWrites = 4;
constexpr int kMostSecondsBeforeAKill = 40;
// Longer than a whole lunch takes.
constexpr int kLunchMs = 600 * 1000;

// The lunch from launch, in a child: after each packing it tells the parent which dishes are packed, one line.
class LunchToBeKilled : public LunchRoad
{
public:
    LunchToBeKilled(std::string data, int tell) : data_(std::move(data)), tell_(tell) {}
    void TestBody() override {}
    void play()
    {
        SetUp();
        playOnToTheLunchsEnd();
    }

protected:
    DriveOptions options() const override
    {
        DriveOptions withData;
        withData.data = data_;
        return withData;
    }
    void finished(const std::string& screen) override
    {
        if (screen != "AddFoodToBox") {
            return;
        }
        std::string line;
        for (const char* dish : kDishes) {
            if (packed(dish)) {
                line += std::string(dish) + " ";
            }
        }
        line += "\n";
        [[maybe_unused]] ssize_t written = ::write(tell_, line.data(), line.size());
    }

private:
    std::string data_;
    int tell_;
};

std::vector<unsigned> seeds()
{
    std::vector<unsigned> all;
    for (int seed = 1; seed <= fromEnvironment("QUILLABY_KILL_SEEDS", 3); ++seed) {
        all.push_back(unsigned(seed));
    }
    return all;
}

// The temporary names that the settings and the pictures are written to before the rename.
constexpr const char* kSettingsWrite = ".tmp";
constexpr const char* kPictureWrite = ".part";

// Watches the data folders, and those made in them, for files being written.
class Writes
{
public:
    explicit Writes(const fs::path& data) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const char* folder : {"writable", "storage"}) {
            fs::create_directories(data / folder);
            add(data / folder);
        }
    }
    ~Writes() { ::close(fd_); }
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;

    // Waits at most `ms` for the next temporary file of that ending to be made; its name, or empty.
    std::string nextBegun(const std::string& ending, int ms)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) {
                continue;
            }
            alignas(inotify_event) char buffer[4096];
            ssize_t got = ::read(fd_, buffer, sizeof buffer);
            std::string begun;
            for (char* at = buffer; got > 0 && at < buffer + got;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                const std::string name = event->len ? event->name : "";
                if ((event->mask & IN_CREATE) && (event->mask & IN_ISDIR)) {
                    add(folders_[event->wd] / name);
                } else if ((event->mask & IN_CREATE) && name.ends_with(ending) && begun.empty()) {
                    begun = (folders_[event->wd] / name).string();
                }
                at += sizeof(inotify_event) + event->len;
            }
            if (!begun.empty()) {
                return begun;
            }
        }
        return "";
    }

private:
    void add(const fs::path& folder) { folders_[inotify_add_watch(fd_, folder.c_str(), IN_CREATE)] = folder; }

    int fd_;
    std::map<int, fs::path> folders_;
};

class KilledLunchTest : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(KilledLunchTest, StartsAgainWithItsPackedDishesAndWholePictures)
{
    TempFolder data("quillaby-killed-lunch");
    Writes writes(data.path());
    int tell[2];
    ASSERT_EQ(::pipe(tell), 0);
    const pid_t lunch = ::fork();
    ASSERT_GE(lunch, 0);
    if (lunch == 0) {
        ::close(tell[0]);
        LunchToBeKilled child(data.path().string(), tell[1]);
        child.play();
        ::_exit(0);
    }
    ::close(tell[1]);

    std::mt19937 random(GetParam());
    std::string killedWhile;
    if (GetParam() % 3 == 1) {
        ::usleep(useconds_t(std::uniform_int_distribution<int>(1000, kMostSecondsBeforeAKill * 1000)(random)) * 1000);
    } else {
        const bool picture = GetParam() % 3 == 0;
        const int most = picture ? kMostPictureWrites : kMostSettingsWrites;
        for (int k = std::uniform_int_distribution<int>(1, most)(random); k > 0; --k) {
            killedWhile = writes.nextBegun(picture ? kPictureWrite : kSettingsWrite, kLunchMs);
        }
    }
    ::kill(lunch, SIGKILL);
    int status = 0;
    ::waitpid(lunch, &status, 0);
    RecordProperty("killed", WIFSIGNALED(status) ? "yes" : "after the lunch's end");
    RecordProperty("writing", killedWhile);

    std::string told;
    char buffer[512];
    for (ssize_t got; (got = ::read(tell[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, size_t(got));
    }
    ::close(tell[0]);
    std::string lastLine;
    for (std::istringstream lines(told); std::getline(lines, lastLine);) {
    }

    // Started again over the same data: the dishes packed before the kill still are.
    Driver again;
    DriveOptions withData;
    withData.data = data.path().string();
    std::string error;
    ASSERT_TRUE(again.launch(withData, error)) << error;
    again.run("step 120");
    rapidjson::Document stats;
    stats.Parse(again.run("stats").c_str());
    std::istringstream packedBefore(lastLine);
    for (std::string dish; packedBefore >> dish;) {
        EXPECT_EQ(stats["packed"][dish.c_str()].GetInt(), 1) << dish << ", killed while writing " << killedWhile;
    }
    again.shutdown();

    // Every picture there is whole.
    qe::Image::readyDecoders();
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !(name.ends_with(".png") || name.ends_with(".jpg"))) {
            continue;
        }
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(qe::Image::decodeFile(entry.path().string(), width, height, pixels))
            << entry.path() << " is not whole, killed while writing " << killedWhile;
        ++pictures;
    }
    RecordProperty("pictures", pictures);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledLunchTest, ::testing::ValuesIn(seeds()));

} // namespace
